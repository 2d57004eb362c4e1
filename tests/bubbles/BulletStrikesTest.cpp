/*
 * Plays generated levels in the headless scene, sends special bullets into them and compares the
 * cells left empty with a pattern worked out on the hex grid. Block fills the rows without
 * matching neighbours and without red, so a gap comes from the bullet and not from a colour match.
 * FireUpAndSettle shoots from below and waits until the board's effect and falling counters are
 * zero before Empty reads the grid. The last tests shoot through the cannon instead and check that
 * it is ready again afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/BulletShuriken.h"

namespace hexpop::testing {
namespace {

using CellSet = std::set<std::pair<int, int>>;

/// Steps between two cells of the grid, odd rows half a cell to the right.
int HexDistance(int r1, int c1, int r2, int c2) {
    // Takes the half-cell shift of the rows out of the column; subtracting r & 1 first keeps the
    // division exact. Cell (4, 5) becomes (3, 4) and (3, 5) becomes (4, 3), so dx = -1, dz = 1 and
    // the distance is 1, while (3, 6) becomes (5, 3) and is 2 away.
    auto cube = [](int r, int c) { return std::pair{c - (r - (r & 1)) / 2, r}; };
    const auto [x1, z1] = cube(r1, c1);
    const auto [x2, z2] = cube(r2, c2);
    const int dx = x1 - x2, dz = z1 - z2;
    return std::max({std::abs(dx), std::abs(dz), std::abs(dx + dz)});
}

/// Rows 0 … last of the board full; no two touching bubbles share a colour, and none is red.
std::vector<LevelTile> Block(int last, const CellSet& holes = {}) {
    constexpr BubbleColor kColours[] = {BubbleColor::Blue, BubbleColor::Orange, BubbleColor::Green,
                                        BubbleColor::Cyan, BubbleColor::Purple};
    std::vector<LevelTile> tiles;
    // Odd rows have 10 cells, even rows 11. The colour index moves by 1 along a row, and by 1 and
    // 2 (from an even row) or 2 and 3 (from an odd one) to the touching cells of the next row.
    // None of these is 0 modulo 5, so neighbours differ.
    for (int r = 0; r <= last; ++r)
        for (int c = 0; c < (r % 2 ? 10 : 11); ++c)
            if (!holes.count({r, c})) tiles.push_back({r, c, BubbleType::Color, kColours[(c + 2 * r) % 5]});
    return tiles;
}

// The centre counts too, at distance 0, and the pattern is cut off at the walls and below row
// `last`. Range 1 round (4, 5) with last = 4 gives five cells: (4, 4), (4, 5), (4, 6), (3, 4) and
// (3, 5).
CellSet Within(int row, int column, int range, int last) {
    CellSet cells;
    for (int r = 0; r <= last; ++r)
        for (int c = 0; c < (r % 2 ? 10 : 11); ++c)
            if (HexDistance(row, column, r, c) <= range) cells.insert({r, c});
    return cells;
}

class BulletStrikesTest : public BubbleSceneFixture {
protected:
    /// A bullet fired from below the board, straight up by default, at the cannon's speed.
    BaseBubble* FireBullet(BubbleType type, Vec3 at, float direction = 90) {
        BaseBubble* bullet = board->SpawnBubbleOfType(type, true);
        bullet->setPosition(at);
        bullet->Collider->setRadius(BaseBubble::kFlyingRadius);
        bullet->Move(Vec2{std::cos(direction * kDegToRad), std::sin(direction * kDegToRad)} *
                     cannon->shootingForce);
        return bullet;
    }
    /// Fires at the bottom of column `column` of an even row and waits for the board to be quiet.
    BaseBubble* FireUpAndSettle(BubbleType type, int column) {
        // Row 8 is even like the row it aims at, so the column centres line up and a straight shot
        // meets that column.
        BaseBubble* bullet = FireBullet(type, CellWorld(8, column));
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function returning a pointer. The bullet has to stop first: the counters may read zero
        // while it is still in flight.
        EXPECT_TRUE(engine.runUntil([&] { return !bullet->IsMoving; }, 2.0));
        EXPECT_TRUE(
            engine.runUntil([&] { return board->_counter == 0 && board->numBubbleFalling == 0; }, 5.0));
        engine.runFor(0.5);
        return bullet;
    }
    // Walks the same row widths as Block and Within, so the missing column 10 of an odd row is not
    // taken for a gap and the sets compare directly.
    CellSet Empty(int last) const {
        CellSet cells;
        for (int r = 0; r <= last; ++r)
            for (int c = 0; c < (r % 2 ? 10 : 11); ++c)
                if (!At(r, c)) cells.insert({r, c});
        return cells;
    }
};

// `column` is the bubble of row 4 that gets hit and `range` the radius in hex steps. Columns 0 and
// 10 clip the blast at a wall: range 1 at column 0 leaves only (4, 0), (4, 1) and (3, 0).
struct BlastCase {
    BubbleType bullet;
    int column;
    int range;
};

class BlastTest : public BulletStrikesTest, public ::testing::WithParamInterface<BlastCase> {};

INSTANTIATE_TEST_SUITE_P(BombAndDynamite, BlastTest,
                         ::testing::Values(BlastCase{BubbleType::Bomb, 5, 1},
                                           BlastCase{BubbleType::Bomb, 0, 1},
                                           BlastCase{BubbleType::Dynamite, 5, 2},
                                           BlastCase{BubbleType::Dynamite, 10, 2}));

TEST_P(BlastTest, TheHitBubbleAndEverythingWithinTheRangeBursts) {
    const BlastCase c = GetParam();
    Play(Block(4));
    const int score = game().Score;
    BaseBubble* bullet = FireUpAndSettle(c.bullet, c.column);
    // Set equality checks both ways: nothing in range survives and nothing outside it goes or
    // drops. Range 2 at column 5 means 5 cells of row 4, 4 of row 3 and 3 of row 2.
    EXPECT_EQ(Empty(4), Within(4, c.column, c.range, 4));
    EXPECT_TRUE(bullet->isKilled);
    EXPECT_GT(game().Score, score);  // they burst, so they scored
}

// Steps the time itself, since FireUpAndSettle would run past the swing. The strike must come
// between 0.5 s and 0.75 s after the hammer stops.
TEST_F(BulletStrikesTest, TheHammerStrikesAfterItsSwingAndKnocksTheBubblesLoose) {
    Play(Block(4));
    BaseBubble* hammer = FireBullet(BubbleType::Hammer, CellWorld(8, 5));
    ASSERT_TRUE(engine.runUntil([&] { return !hammer->IsMoving; }, 2.0));
    // Mid-swing nothing has gone yet, and the board counts the swing as a running effect.
    engine.runFor(0.5);
    EXPECT_TRUE(Empty(4).empty());
    EXPECT_GT(board->_counter, 0);
    engine.runFor(0.25);
    EXPECT_EQ(Empty(4), Within(4, 5, 2, 4));
    EXPECT_GT(board->numBubbleFalling, 0);  // knocked loose: they fall rather than burst
    // The swing gives its count back while bubbles are still falling; those are tracked apart, in
    // numBubbleFalling.
    EXPECT_EQ(board->_counter, 0);
    EXPECT_TRUE(hammer->isKilled);
}

// `lastRow` is the row that gets hit, and `holes` are cells already empty in the spinner's way.
struct SpinnerCase {
    int lastRow;
    CellSet holes;
};

class SpinnerTest : public BulletStrikesTest, public ::testing::WithParamInterface<SpinnerCase> {};

INSTANTIATE_TEST_SUITE_P(ThroughGapsAndPastTheTop, SpinnerTest,
                         ::testing::Values(SpinnerCase{4, {{2, 5}}}, SpinnerCase{2, {}}));

TEST_P(SpinnerTest, TheSpinnerCutsTheHitBubbleAndClimbsFourCells) {
    const SpinnerCase c = GetParam();
    Play(Block(c.lastRow, c.holes));
    auto* spinner = dynamic_cast<BulletShuriken*>(FireBullet(BubbleType::Shuriken, CellWorld(8, 5)));
    ASSERT_NE(spinner, nullptr);
    ASSERT_TRUE(engine.runUntil([&] { return !spinner->IsMoving; }, 2.0));
    // Four moves of 0.2 s; the count stays raised until the last one.
    engine.runFor(0.7);
    EXPECT_GT(board->_counter, 0);
    ASSERT_TRUE(engine.runUntil([&] { return spinner->isKilled; }, 0.3));
    EXPECT_EQ(board->_counter, 0);
    // The end point is four rows above the hit one: row 0 for lastRow 4, but row -2 for lastRow 2,
    // which is above the board.
    const Vec3 top = BubbleMatrixControllerHelper::PositionForCell({static_cast<float>(c.lastRow - 4), 5},
                                                                   board->Geometry());
    EXPECT_NEAR(spinner->localPosition().x, top.x, 0.5f);
    EXPECT_NEAR(spinner->localPosition().y, top.y, 0.5f);

    CellSet expected = c.holes;
    // The hit row and the four above it, stopped at row 0: rows 4 to 0 in the first case, 2 to 0
    // in the second. The hole at (2, 5) does not end the climb.
    for (int r = c.lastRow; r > c.lastRow - 5 && r >= 0; --r)
        expected.insert({r, 5});
    engine.runFor(0.5);
    EXPECT_EQ(Empty(c.lastRow), expected);
}

TEST_F(BulletStrikesTest, TheLightningBulletClearsTheHitRow) {
    Play(Block(4));
    FireUpAndSettle(BubbleType::LightBullet, 5);
    CellSet row4;
    for (int c = 0; c < 11; ++c)
        row4.insert({4, c});
    EXPECT_EQ(Empty(4), row4);
}

TEST_F(BulletStrikesTest, TheLightningBulletClearsTheTopRowFromTheCeiling) {
    // Column 9 is empty, so the bullet flies on to the ceiling. The bubble at (1, 0) hangs from
    // (0, 0) and (0, 1) and loses both with the row.
    Play({{0, 0}, {0, 1}, {0, 2, BubbleType::Color, BubbleColor::Blue}, {1, 0}});
    BaseBubble* bullet = FireUpAndSettle(BubbleType::LightBullet, 9);
    EXPECT_TRUE(bullet->isKilled);
    EXPECT_TRUE(board->bubblesList.empty());  // the row went, and what hung from it fell
}

TEST_F(BulletStrikesTest, TheRainbowBurstsTwoSeparateGroupsItJoinsIntoThree) {
    // The reds at columns 4 and 6 do not touch; the rainbow stops between them at (4, 5) and makes
    // three. Rows 0 to 3 contain no red, so the burst cannot spread upwards.
    std::vector<LevelTile> tiles = Block(3);
    tiles.push_back({4, 4, BubbleType::Color, BubbleColor::Red});
    tiles.push_back({4, 6, BubbleType::Color, BubbleColor::Red});
    Play(tiles);
    BaseBubble* rainbow = FireUpAndSettle(BubbleType::Rainbow, 5);
    EXPECT_TRUE(rainbow->isKilled);
    EXPECT_EQ(
        Empty(4),
        (CellSet{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}}));
    EXPECT_EQ(At(4, 5), nullptr);
}

// At (4, 5) the rainbow touches a blue bubble at (3, 4) and an orange one at (3, 5). Each is
// single, so with the rainbow it makes only two, and the block stays whole.
TEST_F(BulletStrikesTest, ARainbowWithoutAGroupToJoinGoesAlone) {
    Play(Block(3));
    BaseBubble* rainbow = FireUpAndSettle(BubbleType::Rainbow, 5);
    EXPECT_TRUE(rainbow->isKilled);
    EXPECT_EQ(Empty(3), CellSet{});
    EXPECT_EQ(At(4, 5), nullptr);
}

// `power` lies inside the bullet's own pattern, while the `mustGo` cells lie outside it, so they
// show that the power bubble went off. Dynamite at (4, 5) reaches (2, 6) at distance 2, but not
// the row's ends (2, 0) and (2, 10).
struct ChainCase {
    BubbleType bullet;
    LevelTile power;
    CellSet mustGo;
};

class ChainTest : public BulletStrikesTest, public ::testing::WithParamInterface<ChainCase> {};

INSTANTIATE_TEST_SUITE_P(
    IntoPowerBubbles, ChainTest,
    ::testing::Values(ChainCase{BubbleType::Bomb, {3, 5, BubbleType::Lightning}, {{3, 0}, {3, 9}}},
                      ChainCase{BubbleType::Dynamite, {2, 6, BubbleType::Lightning}, {{2, 0}, {2, 10}}},
                      ChainCase{BubbleType::Shuriken, {2, 5, BubbleType::Lightning}, {{2, 0}, {2, 10}}},
                      ChainCase{BubbleType::LightBullet, {4, 1, BubbleType::BombH}, {{3, 0}, {3, 1}}}));

TEST_P(ChainTest, TheBulletSetsOffAPowerBubbleInItsPattern) {
    const ChainCase c = GetParam();
    // The power bubble's cell is left out of the block so that the level does not list two tiles
    // for it.
    std::vector<LevelTile> tiles = Block(4, {{c.power.row, c.power.column}});
    tiles.push_back(c.power);
    Play(tiles);
    ASSERT_EQ(At(c.power.row, c.power.column)->GetDataType(), c.power.type);
    FireUpAndSettle(c.bullet, 5);
    engine.runFor(1.5);
    for (auto [r, col] : c.mustGo)
        EXPECT_EQ(At(r, col), nullptr) << r << "," << col;
    EXPECT_EQ(board->_counter, 0);
}

class ThroughTheCannonTest : public BulletStrikesTest, public ::testing::WithParamInterface<BubbleType> {
protected:
    // The three flags must hold together before a test swaps or shoots the ball.
    bool Armed() const { return cannon->canShoot && !cannon->isSwitching && cannon->isPrepareBallDone; }
};

INSTANTIATE_TEST_SUITE_P(AllSeven, ThroughTheCannonTest,
                         ::testing::Values(BubbleType::Bomb, BubbleType::Bomb3, BubbleType::Dynamite,
                                           BubbleType::Hammer, BubbleType::Rainbow, BubbleType::Shuriken,
                                           BubbleType::LightBullet));

TEST_P(ThroughTheCannonTest, TheBulletResolvesAndTheCannonReArms) {
    Play(Block(4), 10);
    ASSERT_TRUE(engine.runUntil([&] { return Armed(); }, 3.0));
    cannon->SwitchToSpecialBall(GetParam());
    ASSERT_TRUE(engine.runUntil([&] { return Armed(); }, 2.0));
    ASSERT_EQ(cannon->currentBall()->GetDataType(), GetParam());
    // Read after the swap, so the difference below is the cost of the shot alone: one ball, for
    // the triple bomb as well.
    const int balls = game().CurrentBallCount;

    cannon->Shoot(cannon->position() + Vec3{0, 600, 0});
    EXPECT_EQ(game().CurrentBallCount, balls - 1);
    EXPECT_EQ(flow->numBallSpecUsed, 1);
    // The settle-and-decide wait runs, and ends with the cannon armed again with a colour ball.
    ASSERT_TRUE(engine.runUntil([&] { return cannon->coCheckWinLose.running(); }, 3.0));
    ASSERT_TRUE(engine.runUntil([&] { return !cannon->coCheckWinLose.running() && Armed(); }, 5.0));
    EXPECT_EQ(board->_counter, 0);
    EXPECT_EQ(cannon->currentBall()->GetDataType(), BubbleType::Color);
    EXPECT_EQ(game().State, GameState::Playing);
}

// A TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called here; the
// bullet type is written out.
TEST_F(ThroughTheCannonTest, TheTripleBombsThreeBallsBlastThreePlaces) {
    Play(Block(4), 10);
    ASSERT_TRUE(engine.runUntil([&] { return Armed(); }, 3.0));
    cannon->SwitchToSpecialBall(BubbleType::Bomb3);
    ASSERT_TRUE(engine.runUntil([&] { return Armed(); }, 2.0));
    cannon->ResetGuideLiners();  // as the power ball's arrival does
    cannon->Shoot(cannon->position() + Vec3{0, 600, 0});
    ASSERT_TRUE(engine.runUntil([&] { return !cannon->coCheckWinLose.running() && Armed(); }, 5.0));
    // The middle ball blasts the middle of the bottom row; the side ones, off the walls, its ends.
    int runs = 0;
    // Counts the starts of empty stretches: an empty cell at column 0 or with a bubble to its
    // left. With columns 0-1, 4-6 and 9-10 empty, the starts are 0, 4 and 9, so runs is 3.
    for (int c = 0; c < 11; ++c)
        if (!At(4, c) && (c == 0 || At(4, c - 1))) ++runs;
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(At(4, 5), nullptr);
}

}  // namespace
}  // namespace hexpop::testing
