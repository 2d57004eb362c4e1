/*
 * Checks the colour bubbles that do more than pop: ice and vine shells, ball-count badges, warps,
 * magic bricks and mirrors, plus the symbols shown in colour-blind mode. A test plays a small
 * level, picks out the bubble under test by its cell and class, then calls its pop method directly
 * or fires a ball at it. Much of the behaviour is timed, so the engine is stepped to just before
 * and just after a change. Bubbles are pooled, which is why a killed one can still be read through
 * its pointer.
 */
#include <gtest/gtest.h>

#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleIceColor.h"
#include "bubbles/BubbleMagicBrick.h"
#include "bubbles/BubbleMirror.h"
#include "bubbles/BubblePlusColor.h"
#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/BubbleVineColor.h"
#include "bubbles/BubbleWarp.h"
#include "bubbles/FallingBall.h"
#include "progress/PlayerSettings.h"

namespace hexpop::testing {
namespace {

/// Row 0 of red bubbles with the given kinds and colours in some columns.
std::vector<LevelTile> Row0(std::vector<LevelTile> special) {
    // Fills the 11 columns with the default red tile unless `special` names the cell; if it names
    // one twice, the later entry wins. Tiles of other rows are appended as they are.
    std::vector<LevelTile> tiles;
    for (int c = 0; c < 11; ++c) {
        LevelTile tile{0, c};
        for (const LevelTile& s : special)
            if (s.row == 0 && s.column == c) tile = s;
        tiles.push_back(tile);
    }
    for (const LevelTile& s : special)
        if (s.row != 0) tiles.push_back(s);
    return tiles;
}

class ColorVariantsTest : public BubbleSceneFixture {};

/// The colour-blind symbol a bubble's picture shows, or "" when it shows none.
std::string SymbolOf(const BaseBubble& bubble) {
    // A missing picture, a missing child, a child that is not a sprite and a hidden symbol all
    // give "", so an empty result does not tell these apart.
    auto* symbol = bubble.Avatar ? dynamic_cast<SpriteNode*>(bubble.Avatar->findChild("Symbol")) : nullptr;
    return symbol && symbol->activeSelf() ? symbol->artKey() : "";
}

// The setting is shared by the whole process. It is switched on before Play creates the bubbles,
// and the destructor switches it off so that later tests do not inherit it.
class ColorBlindTest : public BubbleSceneFixture {
protected:
    ColorBlindTest() { PlayerSettings::current().colorBlind = true; }
    ~ColorBlindTest() override { PlayerSettings::current().colorBlind = false; }
};

TEST_F(ColorVariantsTest, AnIceShellBreaksOnTheFirstPopAndTheBubbleGoesOnTheSecond) {
    Play(Row0({{0, 3, BubbleType::ColorIce}}));
    auto* ice = KindAt<BubbleIceColor>(0, 3);
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->GetDataType(), BubbleType::ColorIce);
    ASSERT_NE(ice->ice, nullptr);
    EXPECT_TRUE(ice->ice->activeSelf());

    // hp goes from 2 to 1 and only the shell goes; the bubble keeps its cell.
    ice->explodeIce(true, true, false, 0, 1, nullptr);
    EXPECT_EQ(ice->hp, 1);
    EXPECT_FALSE(ice->ice->activeSelf());
    EXPECT_EQ(At(0, 3), ice);
    EXPECT_FALSE(ice->isKilled);

    ice->explodeIce(true, true, false, 0, 1, nullptr);
    EXPECT_EQ(ice->hp, 0);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_TRUE(ice->isKilled);
    // A further pop on a killed bubble must leave hp at 0 and not take it below.
    ice->explodeIce(true, true, false, 0, 1, nullptr);
    EXPECT_EQ(ice->hp, 0);

    // Recycled, it comes back with its shell for its next life.
    engine.runFor(0.6);
    EXPECT_FALSE(ice->isActive());
    EXPECT_EQ(ice->hp, 2);
    EXPECT_TRUE(ice->ice->activeSelf());
}

TEST_F(ColorVariantsTest, AShotPoppingAClusterOnlyCracksTheIceBubbleInIt) {
    // Row 0: blue, with red at 4 and an icy red at 5; a red ball resting at (1, 4) completes the three.
    std::vector<LevelTile> tiles;
    for (int c = 0; c < 11; ++c)
        tiles.push_back({0, c, BubbleType::Color, BubbleColor::Blue});
    tiles[4].color = BubbleColor::Red;
    tiles[5] = {0, 5, BubbleType::ColorIce, BubbleColor::Red};
    Play(tiles);
    auto* ice = KindAt<BubbleIceColor>(0, 5);
    ASSERT_NE(ice, nullptr);
    // Column 5 of row 6 is straight below column 5 of row 0. Starting 15 units to its left makes
    // the ball settle in (1, 4), which touches both (0, 4) and (0, 5).
    BaseBubble* ball = Fire(BubbleColor::Red, CellWorld(6, 5) + Vec3{-15, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    engine.runFor(0.5);
    // One pop treats the members of the group differently: the plain red leaves its cell, while
    // the icy one loses its shell and still hangs from the ceiling.
    EXPECT_EQ(At(0, 4), nullptr);
    EXPECT_EQ(At(0, 5), ice);
    EXPECT_EQ(ice->hp, 1);
    EXPECT_FALSE(ice->ice->activeSelf());
    EXPECT_TRUE(ice->IsHanging);
}

TEST_F(ColorVariantsTest, AVineIsCutOnTheFirstPopAndTheBubbleGoesOnTheSecond) {
    Play(Row0({{0, 3, BubbleType::ColorVine}}));
    auto* vine = KindAt<BubbleVineColor>(0, 3);
    ASSERT_NE(vine, nullptr);
    EXPECT_EQ(vine->GetDataType(), BubbleType::ColorVine);
    // Puts an extra effect in the list to show that cutting the vine leaves only the plain spark
    // for the second pop.
    vine->Explosions.push_back("effect_flower_blow");

    vine->explodeVine(true, true, false, 0, 1, nullptr);
    EXPECT_EQ(vine->hp, 1);
    EXPECT_FALSE(vine->vine->activeSelf());
    EXPECT_EQ(vine->Explosions, std::vector<std::string>{"SparkExplosion2D"});
    EXPECT_EQ(At(0, 3), vine);

    vine->explodeVine(true, true, false, 0, 1, nullptr);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_TRUE(vine->isKilled);
}

TEST_F(ColorVariantsTest, AnIceBubbleThatDropsGoesAtOnce) {
    // With (0, 1) empty, (0, 0) is the only bubble holding (1, 0), so destroying it lets the ice
    // bubble drop.
    Play({{0, 0}, {1, 0, BubbleType::ColorIce, BubbleColor::Blue}});
    auto* ice = KindAt<BubbleIceColor>(1, 0);
    ASSERT_NE(ice, nullptr);
    Destroy(At(0, 0));
    ASSERT_TRUE(engine.runUntil([&] { return !ice->IsHanging; }, 1.0));
    EXPECT_EQ(At(1, 0), nullptr);
    // Falling does not go through the two-step pop, so the bubble leaves the board with hp still
    // at 2.
    EXPECT_EQ(ice->hp, 2);  // the shell never cracked
}

// `tile` is the kind in the level file and `onBoard` the kind the bubble reports once loaded: the
// five-ball badges report the same kind as the three-ball ones. `balls` is the signed change of
// the ball count.
struct BadgeCase {
    BubbleType tile;
    BubbleType onBoard;
    const char* hudEffect;
    int balls;
};

class BadgeTest : public BubbleSceneFixture, public ::testing::WithParamInterface<BadgeCase> {};

INSTANTIATE_TEST_SUITE_P(
    AllFour, BadgeTest,
    ::testing::Values(BadgeCase{BubbleType::ColorPlus, BubbleType::ColorPlus, "showEffectPlus3Bubble", 3},
                      BadgeCase{BubbleType::ColorMinus, BubbleType::ColorMinus, "showEffectMinus3Bubble", -3},
                      BadgeCase{BubbleType::ColorPlus5, BubbleType::ColorPlus, "showEffectPlus5Bubble", 5},
                      BadgeCase{BubbleType::ColorMinus5, BubbleType::ColorMinus, "showEffectMinus5Bubble",
                                -5}));

TEST_P(BadgeTest, APoppedBadgeChangesTheBallCountWhenItsTokenArrives) {
    const BadgeCase c = GetParam();
    Play(Row0({{0, 3, c.tile}}));
    auto* badge = KindAt<BubblePlusColor>(0, 3);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetDataType(), c.onBoard);
    ASSERT_NE(badge->Badge(), nullptr);
    EXPECT_TRUE(badge->Badge()->activeSelf());
    const int before = game().CurrentBallCount;

    // The HUD effect starts and the badge disappears at once, but the count follows only when the
    // token has arrived, hence the 1.1 s before the comparison.
    badge->actionWhenCombo(true, true, false, 0, 1, nullptr);
    EXPECT_EQ(hud->count(c.hudEffect), 1);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_FALSE(badge->Badge()->activeSelf());
    engine.runFor(1.1);
    EXPECT_EQ(game().CurrentBallCount - before, c.balls);
}

TEST_P(BadgeTest, ADroppedBadgeLeavesTheBallCountAlone) {
    const BadgeCase c = GetParam();
    // The bubble at (0, 6) stays, so the board is not left empty when (0, 0) is destroyed and the
    // badge drops.
    Play({{0, 0}, {0, 6}, {1, 0, c.tile, BubbleColor::Blue}});
    const int before = game().CurrentBallCount;
    Destroy(At(0, 0));
    engine.runFor(1.5);
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_EQ(hud->count(c.hudEffect), 0);
    EXPECT_EQ(game().CurrentBallCount, before);
}

TEST_F(ColorVariantsTest, AWarpTakesAnotherColourOfTheBoardAndKeepsItWhileFalling) {
    Play({{0, 0, BubbleType::Color, BubbleColor::Red},
          {0, 1, BubbleType::Color, BubbleColor::Blue},
          {0, 2, BubbleType::Color, BubbleColor::Green},
          {1, 1, BubbleType::Warp}});
    auto* warp = KindAt<BubbleWarp>(1, 1);
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->GetDataType(), BubbleType::Color);
    // The cannon recolours every warp once the board has settled after it loads (and after each shot).
    const BubbleColor atStart = warp->GetColor();
    engine.runFor(1.5);
    EXPECT_NE(warp->GetColor(), atStart);
    for (int shot = 0; shot < 5; ++shot) {
        const BubbleColor before = warp->GetColor();
        // The colour changes at once, while the picture follows in two steps: it fades out with
        // the old look, then returns with the new sprite. After 0.2 s and one frame alpha is below
        // 0.1, and 0.25 s later it is 1 again.
        warp->setRandomColor_WithFadeIOEffect();
        const BubbleColor after = warp->GetColor();
        EXPECT_NE(after, before);
        EXPECT_TRUE(after == BubbleColor::Red || after == BubbleColor::Blue || after == BubbleColor::Green);
        EXPECT_EQ(warp->rndColor, BubbleNormalColor::TintColor(after));
        engine.runFor(0.2 + Clock::kFrameSeconds);
        EXPECT_LT(warp->Avatar->alpha(), 0.1f);
        engine.runFor(0.25);
        EXPECT_EQ(warp->Avatar->artKey(), BubbleArt::WarpSprite(after));
        EXPECT_FLOAT_EQ(warp->Avatar->alpha(), 1);
    }

    const BubbleColor colour = warp->GetColor();
    // Passing false for `explodes` makes the warp fall instead of burst, so a FallingBall takes
    // over its look. Exactly one is spawned, so the child found by template name must be the
    // warp's.
    board->DestroyBubble(warp, false, true, true, 0, 1, nullptr);
    ASSERT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 1u);
    auto* ball = dynamic_cast<FallingBall*>(spawnField->findChild(FallingBall::kTemplate));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->color, BubbleNormalColor::TintColor(colour));
    EXPECT_EQ(ball->picture->artKey(), BubbleArt::WarpSprite(colour));
    // The warp has to leave this list as well as its cell, or later recolouring would still reach
    // it.
    EXPECT_FALSE(ListExtension::Contains(board->listWarpBalls, warp));
}

// With red as the only colour on the board there is no other to change to, so the recolour keeps
// the current one.
TEST_F(ColorVariantsTest, AWarpOnABoardOfItsOwnColourKeepsIt) {
    Play({{0, 0}, {0, 1}, {1, 0, BubbleType::Warp}});
    auto* warp = KindAt<BubbleWarp>(1, 0);
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->GetColor(), BubbleColor::Red);
    warp->setRandomColor_WithFadeIOEffect();
    EXPECT_EQ(warp->GetColor(), BubbleColor::Red);
    // A warp's colour is its own: setting one changes nothing.
    warp->SetColor(BubbleColor::Blue);
    EXPECT_EQ(warp->GetColor(), BubbleColor::Red);
}

TEST_F(ColorVariantsTest, AShotRevealsAMagicBrickAndTheBallHangsHalfASecondLater) {
    Play(Row0({{0, 5, BubbleType::MagicBrick}}));
    auto* brick = KindAt<BubbleMagicBrick>(0, 5);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->GetDataType(), BubbleType::MagicBrick);
    EXPECT_EQ(brick->GetColor(), BubbleColor::Red);  // the only colour of the level
    EXPECT_EQ(brick->Avatar->artKey(), "magic_brick");
    EXPECT_EQ(brick->Explosions, (std::vector<std::string>{"SparkExplosion2D", "effect_magic_brick"}));

    // Starting 15 units to the right of column 5 leads the ball to (1, 5), below the brick. Blue
    // matches neither the brick's red nor the rest of the row, so nothing pops and both can be
    // looked at afterwards.
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 5) + Vec3{15, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return brick->GetDataType() == BubbleType::Color; }, 2.0));
    EXPECT_EQ(brick->Avatar->artKey(), BubbleArt::ColorSprite(BubbleColor::Red));
    EXPECT_EQ(brick->Explosions, std::vector<std::string>{"SparkExplosion2D"});
    EXPECT_EQ(At(0, 5), brick);
    // The hit reveals the brick at once but holds the ball back: it is still not hanging after
    // 0.45 s and is by 0.55 s.
    EXPECT_FALSE(ball->IsHanging);
    engine.runFor(0.45);
    EXPECT_FALSE(ball->IsHanging);
    engine.runFor(0.1);
    EXPECT_TRUE(ball->IsHanging);
    EXPECT_EQ(At(1, 5), ball);
}

// Unlike a shot, a pop reveals the brick with a delay, between 0.4 s and 0.5 s, and the revealed
// bubble is gone by 0.75 s.
TEST_F(ColorVariantsTest, APopReachingAMagicBrickRevealsItThenDestroysIt) {
    Play(Row0({{0, 5, BubbleType::MagicBrick}}));
    auto* brick = KindAt<BubbleMagicBrick>(0, 5);
    ASSERT_NE(brick, nullptr);
    brick->explodeCloudMagic(true, true, false, 0, 1, nullptr);
    engine.runFor(0.4);
    EXPECT_EQ(brick->Avatar->artKey(), "magic_brick");
    engine.runFor(0.1);
    EXPECT_EQ(brick->Avatar->artKey(), BubbleArt::ColorSprite(BubbleColor::Red));
    EXPECT_EQ(At(0, 5), brick);
    engine.runFor(0.25);
    EXPECT_EQ(At(0, 5), nullptr);
    EXPECT_TRUE(brick->isKilled);
}

TEST_F(ColorVariantsTest, AMirrorRepaintsItselfAndItsNeighbourhoodThroughTouchingMirrors) {
    // Row 0: R R R R G M M B R R R; a green ball lands at (1, 4), next to the first mirror.
    Play(Row0({{0, 4, BubbleType::Color, BubbleColor::Green},
               {0, 5, BubbleType::Mirror},
               {0, 6, BubbleType::Mirror},
               {0, 7, BubbleType::Color, BubbleColor::Blue}}));
    auto* mirror = KindAt<BubbleMirror>(0, 5);
    ASSERT_NE(mirror, nullptr);
    // Without a colour of its own the mirror cannot count towards a colour group.
    EXPECT_EQ(mirror->GetColor(), BubbleColor::None);
    EXPECT_FALSE(mirror->willGiveScore);
    BaseBubble* sameColour = At(0, 4);
    BaseBubble* red = At(0, 3);

    // The ball comes to rest at (1, 4), touching the green (0, 4) and the mirror at (0, 5). Two
    // greens are too few to pop, so only the mirror reacts.
    BaseBubble* ball = Fire(BubbleColor::Green, CellWorld(6, 5) + Vec3{-15, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return mirror->isExploded; }, 2.0));
    EXPECT_TRUE(ball->IsHanging);
    EXPECT_EQ(At(1, 4), ball);
    // Shooting is blocked while the repaint runs and allowed again within 0.5 s.
    EXPECT_FALSE(cannon->canShoot);
    engine.runFor(0.5);
    EXPECT_TRUE(cannon->canShoot);
    // The colour passes from the mirror at 5 to the touching mirror at 6 and on to the blue at 7.
    // The cells are read again because the bubbles in them may have been replaced.
    for (int column : {5, 6, 7}) {
        SCOPED_TRACE(column);
        BaseBubble* b = At(0, column);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetDataType(), BubbleType::Color);
        EXPECT_EQ(b->GetColor(), BubbleColor::Green);
    }
    // The neighbour that was green already is still the same object, and the red at column 3 is
    // out of reach because it touches no mirror.
    EXPECT_EQ(At(0, 4), sameColour);
    EXPECT_EQ(At(0, 3), red);
    EXPECT_EQ(red->GetColor(), BubbleColor::Red);
    // The repaint pops nothing: the green group of five stays.
    EXPECT_EQ(At(1, 4), ball);
}

TEST_F(ColorBlindTest, AWarpShowsTheSymbolOfItsCurrentColour) {
    Play({{0, 0, BubbleType::Color, BubbleColor::Red},
          {0, 1, BubbleType::Color, BubbleColor::Blue},
          {1, 0, BubbleType::Warp}});
    auto* warp = KindAt<BubbleWarp>(1, 0);
    ASSERT_NE(warp, nullptr);
    // The cannon recolours the warp once the board has settled after loading.
    engine.runFor(1.5);
    // The symbol matches the colour only when no fade is running, so this is checked before the
    // two are compared.
    ASSERT_FALSE(engine.tweens().isTweening(*warp->Avatar));
    EXPECT_EQ(SymbolOf(*warp), "symbol_" + BubbleArt::ColorName(warp->GetColor()));
    const BubbleColor before = warp->GetColor();
    // With just red and blue on the board the warp must switch to the other one. GetColor() gives
    // the new colour straight away, so the old one is kept in `before` for the symbol that is
    // still showing.
    warp->setRandomColor_WithFadeIOEffect();
    // The old symbol fades out with the old colour, the new one comes in with the new picture.
    EXPECT_EQ(SymbolOf(*warp), "symbol_" + BubbleArt::ColorName(before));
    engine.runFor(0.45);
    EXPECT_NE(warp->GetColor(), before);
    EXPECT_EQ(SymbolOf(*warp), "symbol_" + BubbleArt::ColorName(warp->GetColor()));
}

TEST_F(ColorBlindTest, AMagicBrickShowsItsSymbolOnlyOnceRevealed) {
    // The plain bubble at column 6 keeps the bricks apart: the ball settles at (1, 5), touching
    // columns 5 and 6 but not the brick at 7, which stays covered for the second half.
    Play(Row0({{0, 5, BubbleType::MagicBrick}, {0, 7, BubbleType::MagicBrick}}));
    auto* shot = KindAt<BubbleMagicBrick>(0, 5);
    auto* popped = KindAt<BubbleMagicBrick>(0, 7);
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(SymbolOf(*shot), "");
    EXPECT_EQ(SymbolOf(*At(0, 4)), "symbol_red");

    Fire(BubbleColor::Blue, CellWorld(6, 5) + Vec3{15, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return shot->GetDataType() == BubbleType::Color; }, 2.0));
    EXPECT_EQ(SymbolOf(*shot), "symbol_red");

    popped->explodeCloudMagic(true, true, false, 0, 1, nullptr);
    // The symbol keeps to the delayed reveal of a pop: still none at 0.4 s, shown at 0.5 s.
    engine.runFor(0.4);
    EXPECT_EQ(SymbolOf(*popped), "");
    engine.runFor(0.1);
    EXPECT_EQ(SymbolOf(*popped), "symbol_red");
}

}  // namespace
}  // namespace hexpop::testing
