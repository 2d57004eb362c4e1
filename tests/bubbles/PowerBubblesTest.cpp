/*
 * Plays small boards with one or two power bubbles and checks what each sets off: a row strike, a
 * blast, a climb up a column, extra balls with a combo, or a wipe of one colour. Rows builds the
 * tiles, Play loads them, and a shot or a direct activeExplode call starts the effect; the engine
 * is then stepped until a state shows or for a fixed time. Bubble pointers are saved before the
 * effect and still read after it, so isKilled tells the fate of a bubble and At the state of its
 * cell. board->_counter is above zero while the board is busy.
 */
#include <gtest/gtest.h>

#include <set>

#include "bubbles/BubbleBombH.h"
#include "bubbles/BubbleFire.h"
#include "bubbles/BubbleLightning.h"
#include "bubbles/BubblePlus3.h"
#include "bubbles/BubbleRainbowFlower.h"
#include "bubbles/PowerBubbleFixture.h"

namespace hexpop::testing {
namespace {

/// Rows 0 to `lastRow` full of blue bubbles (odd rows hold ten), with `special` put over them.
std::vector<LevelTile> Rows(int lastRow, std::vector<LevelTile> special) {
    std::vector<LevelTile> tiles;
    // Even rows take 11 tiles and odd rows 10, so Rows(3) starts from 11 + 10 + 11 + 10 = 42.
    for (int r = 0; r <= lastRow; ++r)
        for (int c = 0; c < (r % 2 == 0 ? 11 : 10); ++c)
            tiles.push_back({r, c, BubbleType::Color, BubbleColor::Blue});
    for (const LevelTile& s : special) {
        // A special tile replaces the blue one in its cell, so no cell is listed twice; if two
        // specials name the same cell, the later one wins.
        auto it = std::find_if(tiles.begin(), tiles.end(),
                               [&](const LevelTile& t) { return t.row == s.row && t.column == s.column; });
        if (it != tiles.end()) {
            *it = s;
        } else {
            // Cells below the filled rows have nothing to replace: Rows(0, {{1, 4,
            // BubbleType::Lightning}}) gives 11 blue tiles and one more under them.
            tiles.push_back(s);
        }
    }
    return tiles;
}

class PowerBubblesTest : public PowerBubbleFixture {};

TEST_F(PowerBubblesTest, ABallBesideALightningGoesAtOnceAndTheWholeRowHalfASecondLater) {
    // Columns 6 and 7 of row 1 stay empty, so the bubble at column 8 shows that the strike takes
    // the whole row and not just a connected run.
    Play(Rows(0, {{1, 2}, {1, 3}, {1, 4, BubbleType::Lightning}, {1, 5}, {1, 8}}));
    auto* lightning = KindAt<BubbleLightning>(1, 4);
    ASSERT_NE(lightning, nullptr);
    BaseBubble* ball = ShootUnder(BubbleColor::Red, 1, 4);
    // The ball's end marks the moment of set-off; the waits below are counted from here.
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_FALSE(lightning->IsHanging);
    EXPECT_GE(board->_counter, 1);

    // The lightning shakes for half a second; the row is still there.
    engine.runFor(0.45);
    for (int c : {2, 3, 5, 8})
        EXPECT_TRUE(Hangs(1, c)) << c;
    // 0.45 + 0.1 = 0.55 s, just past the half second of shaking.
    engine.runFor(0.1);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(At(1, c), nullptr) << c;
    EXPECT_TRUE(lightning->isKilled);
    for (int c = 0; c < 11; ++c)
        EXPECT_TRUE(Hangs(0, c)) << c;
    EXPECT_GE(Played(sfx->SfxLightning), 1);
    auto* bolt = spawnField->findChild(BubbleLightning::kEffectTemplate);
    ASSERT_NE(bolt, nullptr);
    // The bolt lies at the lightning's height but at x 0, not at the lightning's own column.
    EXPECT_FLOAT_EQ(bolt->localPosition().x, 0);
    EXPECT_FLOAT_EQ(bolt->localPosition().y, lightning->localPosition().y);

    // The board is held for another half second after the strike.
    engine.runFor(0.4);
    // About 0.95 s after set-off, just short of the full second; the next line allows 0.2 s more
    // for the release.
    EXPECT_GE(board->_counter, 1);
    ASSERT_TRUE(RunUntilSettled(0.2));
}

TEST_F(PowerBubblesTest, ALightningSetOffTwiceStrikesOnce) {
    Play(Rows(0, {{1, 4, BubbleType::Lightning}}));
    BaseBubble* lightning = At(1, 4);
    lightning->activeExplode(false);
    lightning->activeExplode(false);
    // An exact 1, since a second strike under way would hold the board twice.
    EXPECT_EQ(board->_counter, 1);
    ASSERT_TRUE(RunUntilSettled(1.5));
    EXPECT_EQ(At(1, 4), nullptr);
    // The extra wait gives a late second strike time to show; a hold left over or released twice
    // would put the counter off zero.
    engine.runFor(0.5);
    EXPECT_EQ(board->_counter, 0);
}

// One bomb size. The clip is the one that must sound; the test checks that the other size's clip
// stays silent.
struct BombCase {
    BubbleType kind;
    int range;
    // Cells around the bomb within range, its own cell left out: 6 for range 1, 6 + 12 = 18 for
    // range 2.
    std::size_t markers;
    const char* clip;
};

class BombTest : public PowerBubbleFixture, public ::testing::WithParamInterface<BombCase> {};

INSTANTIATE_TEST_SUITE_P(BothSizes, BombTest,
                         ::testing::Values(BombCase{BubbleType::BombH, 1, 6, "SfxExplosion1"},
                                           BombCase{BubbleType::BombH3, 2, 18, "SfxExplosion2"}));

TEST_P(BombTest, ABallBesideABombSetsItOffAndItsBlastClearsEveryCellInRange) {
    const BombCase c = GetParam();
    Play(Rows(3, {{3, 5, c.kind}}));
    auto* bomb = KindAt<BubbleBombH>(3, 5);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->GetDataType(), c.kind);
    EXPECT_EQ(bomb->range, c.range);
    // Taken before the shot, because the blast empties these cells and the matrix could no longer
    // name their bubbles.
    std::set<BaseBubble*> inRange;
    for (BaseBubble* b : board->Matrix->GetNeighbors(bomb->GetMatrixPos(), c.range))
        inRange.insert(b);
    // The rest of the board, without the bomb itself, which goes but belongs to neither group.
    BubbleList outside;
    for (BaseBubble* b : board->bubblesList)
        if (b != bomb && !inRange.count(b)) outside.push_back(b);

    BaseBubble* ball = ShootUnder(BubbleColor::Red, 3, 5);
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    // Set off: the cells of the blast are marked while the bomb shakes.
    EXPECT_FALSE(bomb->IsHanging);
    // Markers go by cell, not by bubble: the bomb sits in the lowest row, so range 1 marks 6 cells
    // around 4 bubbles and range 2 marks 18 around 11.
    EXPECT_EQ(pools->pool().spawnedCount(BubbleBombH::kCellTemplate), c.markers);
    EXPECT_EQ(bomb->Explosions.back(), "ExplosionFireballFire");
    // Marked but not yet hit: the blast comes only after the shaking.
    for (BaseBubble* b : inRange)
        EXPECT_TRUE(b->IsHanging);

    ASSERT_TRUE(RunUntilSettled(1.0));
    for (BaseBubble* b : inRange)
        EXPECT_TRUE(b->isKilled) << b->LocationKey();
    for (BaseBubble* b : outside)
        EXPECT_FALSE(b->isKilled) << b->LocationKey();
    EXPECT_TRUE(bomb->isKilled);
    EXPECT_EQ(At(3, 5), nullptr);
    EXPECT_GE(Played(c.clip), 1);
    const char* other = c.range == 1 ? "SfxExplosion2" : "SfxExplosion1";
    EXPECT_EQ(Played(other), 0);
    engine.runFor(0.5);
    // The markers must go back to the pool once the blast is over.
    EXPECT_EQ(pools->pool().spawnedCount(BubbleBombH::kCellTemplate), 0u);
}

TEST_F(PowerBubblesTest, AFireClimbsItsColumnSettingOffABombOnTheWay) {
    // The fire at (4, 5) climbs (3, 5), (2, 5) where a bomb waits, (1, 5) and (0, 5); the bomb's blast
    // takes (2, 4), (2, 6) and (3, 4), which the climb never reaches.
    Play(Rows(0, {{1, 4},
                  {1, 5},
                  {2, 4, BubbleType::Color, BubbleColor::Green},
                  {2, 5, BubbleType::BombH},
                  {2, 6, BubbleType::Color, BubbleColor::Green},
                  {3, 4, BubbleType::Color, BubbleColor::Green},
                  {3, 5},
                  {4, 5, BubbleType::Fire}}));
    auto* fire = KindAt<BubbleFire>(4, 5);
    auto* bomb = KindAt<BubbleBombH>(2, 5);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(bomb, nullptr);
    // Saved now, since these cells are empty by the time the climb is checked.
    BaseBubble* above = At(1, 5);
    BaseBubble* top = At(0, 5);
    BaseBubble* blasted = At(2, 6);
    BaseBubble* ball = ShootUnder(BubbleColor::Red, 4, 5);
    // Waits for the blade rather than the ball's end, as the loop below runs for as long as the
    // blade exists.
    ASSERT_TRUE(engine.runUntil([&] { return fire->Shuriken != nullptr; }, 2.0));
    EXPECT_TRUE(ball->isKilled);
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_FALSE(fire->Avatar->activeSelf());

    // The fire entity follows the blade from cell to cell.
    std::set<int> cellsX;
    // The blade pointer turns null when the climb ends; the time limit keeps a climb that never
    // ends from hanging the test.
    while (fire->Shuriken && engine.time() < 10) {
        // Rounding absorbs float noise and the set drops repeats. Column 5 lies at x 0 in even
        // rows and 30 in odd ones, so the climb gives 0, 30, 0, 30, 0; a fire gliding between
        // cells would add other values.
        cellsX.insert(static_cast<int>(std::lround(fire->localPosition().x)));
        EXPECT_GE(board->_counter, 1);
        engine.runFrames(1);
    }
    // Up-right from an even row, up-left from an odd one: the blade zig-zags on one vertical line.
    EXPECT_EQ(cellsX, (std::set<int>{0, 30}));
    EXPECT_TRUE(fire->isKilled);
    EXPECT_TRUE(bomb->isKilled);
    EXPECT_TRUE(blasted->isKilled);
    EXPECT_TRUE(above->isKilled);
    EXPECT_TRUE(top->isKilled);
    // The neighbours of the last cell stay: the blade takes only the cells on its path.
    EXPECT_TRUE(Hangs(0, 4));
    EXPECT_TRUE(Hangs(0, 6));
    // At least as many starts as there are cells climbed: (3, 5), (2, 5), (1, 5) and (0, 5).
    EXPECT_GE(Played(sfx->SfxShuriken), 4);
    EXPECT_GE(Played(sfx->SfxExplosion1), 1);
    ASSERT_TRUE(RunUntilSettled(1.0));
    EXPECT_EQ(pools->pool().spawnedCount(BubbleFire::kBladeTemplate), 0u);
}

TEST_F(PowerBubblesTest, AFireAlreadyAboveTheTopBorderGoesWithoutClimbing) {
    Play(Rows(0, {{1, 5, BubbleType::Fire}}));
    auto* fire = KindAt<BubbleFire>(1, 5);
    ASSERT_NE(fire, nullptr);
    // One unit below the fire, so the fire starts out above the border.
    board->anchor->setPosition({0, fire->position().y - 1, 0});
    fire->activeExplode(false);
    // The engine is not stepped between the call and these checks, so the fire must go, and leave
    // no hold on the board, within the call itself.
    EXPECT_TRUE(fire->isKilled);
    EXPECT_EQ(fire->Shuriken, nullptr);
    EXPECT_EQ(pools->pool().spawnedCount(BubbleFire::kBladeTemplate), 0u);
    EXPECT_EQ(board->_counter, 0);
    EXPECT_TRUE(Hangs(0, 5));
}

TEST_F(PowerBubblesTest, ABallBesideAPlus3GivesThreeBallsAndArmsTheCombo) {
    Play(Rows(0, {{1, 5, BubbleType::Plus3}}));
    auto* plus3 = KindAt<BubblePlus3>(1, 5);
    ASSERT_NE(plus3, nullptr);
    // Read before the shot; the total must end exactly three higher, so the test shot takes
    // nothing from this count.
    const int before = game().CurrentBallCount;
    BaseBubble* ball = ShootUnder(BubbleColor::Red, 1, 5);
    ASSERT_TRUE(engine.runUntil([&] { return plus3->isKilled; }, 2.0));
    EXPECT_EQ(game().CurrentBallCount, before + 3);
    EXPECT_TRUE(ball->isKilled);
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_EQ(At(1, 5), nullptr);
    // The red ball meets only blue bubbles and the Plus3, so the combo is armed without a popped
    // cluster.
    EXPECT_TRUE(board->isActiveCombo);
    EXPECT_EQ(board->comboScore, 1);
    EXPECT_NE(hud->last("showTextEffectCombo").find("Combo\nx1"), std::string::npos);
    EXPECT_GE(Played(sfx->SfxRainbow), 1);
}

TEST_F(PowerBubblesTest, APlus3ReachedByABlastStillGivesItsBallsOnce) {
    Play(Rows(0, {{1, 4, BubbleType::BombH}, {1, 5, BubbleType::Plus3}}));
    BaseBubble* plus3 = At(1, 5);
    const int before = game().CurrentBallCount;
    ShootUnder(BubbleColor::Red, 1, 4);
    ASSERT_TRUE(engine.runUntil([&] { return plus3->isKilled; }, 2.0));
    EXPECT_EQ(game().CurrentBallCount, before + 3);
    // Setting off a Plus3 that is already killed must add nothing: the count stays at before + 3,
    // not before + 6.
    plus3->activeExplode(false);
    EXPECT_EQ(game().CurrentBallCount, before + 3);
}

TEST_F(PowerBubblesTest, ARainbowFlowerTouchedByARedBallWipesOutEveryRedBubbleOnScreenAndTheBall) {
    // Row 0 hangs behind the top bar, above the anchor line: its red stays.
    Play(Rows(2, {{0, 3, BubbleType::Color, BubbleColor::Red},
                  {1, 0, BubbleType::Color, BubbleColor::Red},
                  {1, 2, BubbleType::Color, BubbleColor::Red},
                  {1, 8, BubbleType::Color, BubbleColor::Red},
                  {2, 3, BubbleType::Color, BubbleColor::Red},
                  {2, 5, BubbleType::RainbowFlower},
                  {2, 9, BubbleType::Color, BubbleColor::Red}}));
    auto* flower = KindAt<BubbleRainbowFlower>(2, 5);
    ASSERT_NE(flower, nullptr);
    BaseBubble* hidden = At(0, 3);
    // Without this the red in row 0 would be on screen, and its survival below would be the wrong
    // thing to expect.
    ASSERT_GT(hidden->position().y, board->getWorldTopBorderY());
    BubbleList reds, others;
    // The flower is left out because it goes whatever its colour, and the hidden red because it is
    // checked on its own.
    for (BaseBubble* b : board->bubblesList)
        if (b != hidden && b != flower) (b->GetColor() == BubbleColor::Red ? reds : others).push_back(b);
    // The reds at (1, 0), (1, 2), (1, 8), (2, 3) and (2, 9); an empty list would let the loop over
    // them pass without checking anything.
    ASSERT_EQ(reds.size(), 5u);

    BaseBubble* ball = ShootUnder(BubbleColor::Red, 2, 5);
    ASSERT_TRUE(engine.runUntil([&] { return flower->isKilled; }, 2.0));
    EXPECT_TRUE(ball->isKilled);
    EXPECT_FALSE(ball->IsHanging);
    // No further stepping: the wipe must be complete by the time the flower is killed.
    for (BaseBubble* b : reds)
        EXPECT_TRUE(b->isKilled) << b->LocationKey();
    for (BaseBubble* b : others)
        EXPECT_FALSE(b->isKilled) << b->LocationKey();
    EXPECT_FALSE(hidden->isKilled);
    EXPECT_EQ(Played(sfx->SfxRainbowFlower), 1);
}

TEST_F(PowerBubblesTest, AnAreaEffectDestroysARainbowFlowerWithoutAWipe) {
    // The red at (1, 0) is four columns from the bomb, outside its range of 1, so only a wipe
    // could take it.
    Play(Rows(0, {{1, 0, BubbleType::Color, BubbleColor::Red},
                  {1, 4, BubbleType::BombH},
                  {1, 5, BubbleType::RainbowFlower}}));
    BaseBubble* flower = At(1, 5);
    BaseBubble* red = At(1, 0);
    ShootUnder(BubbleColor::Red, 1, 4);
    ASSERT_TRUE(engine.runUntil([&] { return flower->isKilled; }, 2.0));
    // Settling first gives a delayed wipe the chance to show before the red is checked.
    ASSERT_TRUE(RunUntilSettled(1.0));
    EXPECT_FALSE(red->isKilled);
    EXPECT_EQ(Played(sfx->SfxRainbowFlower), 0);
}

}  // namespace
}  // namespace hexpop::testing
