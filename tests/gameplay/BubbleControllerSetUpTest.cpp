/*
 * Checks what a board holds right after it is built from a level: where row 0, the ceiling and the
 * walls sit, which bubble a tile turns into, which colours count as on stage and which bubbles are
 * anchors. The tests hand a tile list to SetUp and read the result through At, the board's lists
 * and the matrix. Some go on to use the finished board, for example with a connection check or a
 * ball hung past the last row, because the outcome depends on how the set-up marked anchors and
 * rows.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "board/BubbleLayer.h"
#include "bubbles/BubblePlus5Color.h"
#include "bubbles/BubbleWarp.h"
#include "gameplay/BubbleControllerFixture.h"

namespace hexpop::testing {
namespace {

class BubbleControllerSetUpTest : public BubbleControllerFixture {};

// One expected layout. The walls mirror each other around x = 0, so a single wallX serves both
// sides, while containerX is the sideways shift of the bubble container.
struct WallCase {
    int columns;
    float wallX;
    float containerX;
};

class BubbleControllerWallsTest : public BubbleControllerFixture,
                                  public ::testing::WithParamInterface<WallCase> {};

TEST_P(BubbleControllerWallsTest, WallsAndContainerFollowTheColumnCount) {
    const WallCase c = GetParam();
    SetUp(Level(4, c.columns, FullRows(0, 3, c.columns)));
    EXPECT_FLOAT_EQ(borderLeft->localPosition().x, -c.wallX);
    EXPECT_FLOAT_EQ(borderRight->localPosition().x, c.wallX);
    EXPECT_FLOAT_EQ(spawnField->localPosition().x, c.containerX);
}

// The two widths differ in kind: 12 columns shift the container 30 units to the right, while 11
// columns leave it at 0 and bring each wall 24 units closer.
INSTANTIATE_TEST_SUITE_P(Columns, BubbleControllerWallsTest,
                         ::testing::Values(WallCase{12, 360, 30}, WallCase{11, 336, 0}));

TEST_F(BubbleControllerSetUpTest, ShortLevelHangsRowZeroFromTheAnchorLine) {
    SetUp(Level(8, 11, FullRows(0, 7, 11)));
    // The anchor line sits under the 72-unit top bar: world y 568 with the camera at 0.
    EXPECT_FLOAT_EQ(board->getWorldTopBorderY(), 568);
    EXPECT_FLOAT_EQ(board->Geometry().AnchorPoint, 568);
    const float p = Pitch();
    // k = rowsOnScreen - rows = 4 pitches.
    EXPECT_FLOAT_EQ(spawnField->localPosition().y, 4 * p);
    // Row 0 centres half a pitch above the anchor line and lower rows follow one pitch apart,
    // which puts row 7 at 568 minus 6.5 pitches.
    EXPECT_FLOAT_EQ(At(0, 0)->position().y, 568 + 0.5f * p);
    // Row 11 (the lowest visible row position) of this short level would sit where a tall level puts
    // its lowest row.
    EXPECT_FLOAT_EQ(At(7, 0)->position().y, 568 + 0.5f * p - 7 * p);
    // Rows alternate between 11 and 10 bubbles, so 8 full rows give 44 + 40 = 84.
    EXPECT_EQ(board->bubblesList.size(), 4u * 11 + 4u * 10);
    EXPECT_EQ(borderTop->parent(), spawnField);
    EXPECT_EQ(spawnField->child(spawnField->childCount() - 1), borderTop);
    EXPECT_FLOAT_EQ(borderTop->position().y, board->SpawnFieldTopPosY + 30);
}

TEST_F(BubbleControllerSetUpTest, TallLevelPutsItsLowestRowOnTheLowestVisibleRow) {
    SetUp(Level(30, 11, FullRows(0, 29, 11)));
    const float p = Pitch();
    EXPECT_FLOAT_EQ(spawnField->localPosition().y, 0);
    // Row 29 sits 11 pitches below the place where row 0 of a short level hangs, so row 18 takes
    // that place and rows 0 to 17 start higher up.
    EXPECT_FLOAT_EQ(At(29, 0)->position().y, 568 + 0.5f * p - 11 * p);
    EXPECT_FLOAT_EQ(board->SpawnFieldTopPosY, At(0, 0)->localPosition().y);
}

// Where row 0 hangs, where the ceiling sits and where the camera starts follow from the board's
// geometry, not from which tile the file lists first.
class BubbleControllerTileOrderTest : public BubbleControllerFixture,
                                      public ::testing::WithParamInterface<int> {};

TEST_P(BubbleControllerTileOrderTest, ReversedTilesKeepRowZeroAndTheCeiling) {
    const int rows = GetParam();
    std::vector<XMLTile> tiles = FullRows(0, rows - 1, 11);
    // Reversing puts a tile of the last row first, so a top position taken from the first tile
    // would be off by rows - 1 pitches: 7 for the short board and 29 for the tall one.
    std::reverse(tiles.begin(), tiles.end());
    SetUp(Level(rows, 11, tiles));
    const float rowZero = spawnField->localPosition().y + At(0, 0)->localPosition().y;
    EXPECT_FLOAT_EQ(board->SpawnFieldTopPosY, rowZero);
    EXPECT_FLOAT_EQ(borderTop->position().y, board->SpawnFieldTopPosY + 30);
}

INSTANTIATE_TEST_SUITE_P(ShortAndTall, BubbleControllerTileOrderTest, ::testing::Values(8, 30));

TEST_F(BubbleControllerSetUpTest, SpawnedBubblesAreFreshAndLaidOutOnTheBoardLayer) {
    // A Tile given only its cell is a plain red bubble, which is why Red comes first in
    // listColorsOnStage below.
    SetUp(Level(3, 11, {Tile(0, 0), Tile(0, 1, BubbleType::ColorIce, BubbleColor::Blue)}));
    BaseBubble* b = At(0, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parent(), spawnField);
    EXPECT_EQ(b->layer(), static_cast<int>(BubbleLayer::Hanging));
    EXPECT_EQ(b->findChild("Avatar")->layer(), engine.physics().layers().layerOf("HangingChild"));
    EXPECT_TRUE(b->IsHanging);
    EXPECT_EQ(b->GetDataType(), BubbleType::ColorIce);
    EXPECT_EQ(b->GetColor(), BubbleColor::Blue);
    EXPECT_FLOAT_EQ(b->Radius, 60);
    // Colliders stay off until the camera has arrived.
    EXPECT_FALSE(b->Collider->enabled());
    EXPECT_EQ(board->listColorsOnStage, (std::vector<BubbleColor>{BubbleColor::Red, BubbleColor::Blue}));

    // A bubble spawned for the cannon goes to the cannon's storage and layer, hangs from nothing
    // and has no cell yet.
    BaseBubble* ball = board->SpawnBubbleOfType(BubbleType::Color, true);
    EXPECT_EQ(ball->parent(), cannon->Storage);
    EXPECT_EQ(ball->layer(), static_cast<int>(BubbleLayer::CannonBase));
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_EQ(ball->GetMatrixPos(), kUnplacedCell);
}

TEST_F(BubbleControllerSetUpTest, PlusFiveAndMinusFiveReportTheirPlainKindsButStillCountAsColour) {
    SetUp(Level(2, 11,
                {Tile(0, 0, BubbleType::ColorPlus5, BubbleColor::Green),
                 Tile(0, 1, BubbleType::ColorMinus5, BubbleColor::Cyan)}));
    EXPECT_EQ(At(0, 0)->GetDataType(), BubbleType::ColorPlus);
    EXPECT_EQ(At(0, 1)->GetDataType(), BubbleType::ColorMinus);
    EXPECT_TRUE(board->HasColorBubble());
    EXPECT_TRUE(board->HasColor(BubbleColor::Cyan));
    EXPECT_FALSE(board->HasColor(BubbleColor::Red));
}

TEST_F(BubbleControllerSetUpTest, PlusFiveKeepsItsOwnEntity) {
    SetUp(Level(2, 11, {Tile(0, 0, BubbleType::ColorPlus5, BubbleColor::Green)}));
    // GetDataType reports ColorPlus for this bubble, so only its C++ type tells it from a plain
    // plus.
    EXPECT_NE(dynamic_cast<BubblePlus5Color*>(At(0, 0)), nullptr);
}

TEST_F(BubbleControllerSetUpTest, WarpsEndTheSetUpWithAColourOfTheLevel) {
    // The first warp comes before any colour tile, so its first draw is from every colour.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Each seed gives a different but repeatable draw, so eight rounds make a warp that keeps
        // a colour from outside the level likely to show.
        Random::game().seed(seed);
        BubbleControllerFixture::SetUp(
            Level(2, 11,
                  {Tile(0, 0, BubbleType::Warp), Tile(0, 1, BubbleType::Color, BubbleColor::Green),
                   Tile(0, 2, BubbleType::Color, BubbleColor::Purple), Tile(0, 3, BubbleType::Warp)}));
        ASSERT_EQ(board->listWarpBalls.size(), 2u);
        for (BaseBubble* warp : board->listWarpBalls) {
            ASSERT_NE(dynamic_cast<BubbleWarp*>(warp), nullptr);
            EXPECT_EQ(warp->GetDataType(), BubbleType::Color);
            // Green and Purple are the only colours placed, so whatever the first warp drew before
            // they were known has to be replaced by the end of the set-up.
            EXPECT_TRUE(warp->GetColor() == BubbleColor::Green || warp->GetColor() == BubbleColor::Purple)
                << "seed " << seed << " colour " << static_cast<int>(warp->GetColor());
        }
        // DestroyBubble takes entries out of bubblesList, so the loop walks a copy; the board is
        // then empty for the next seed.
        for (BaseBubble* b : std::vector<BaseBubble*>(board->bubblesList))
            board->DestroyBubble(b, false, false, false, 0, 1, nullptr);
    }
}

TEST_F(BubbleControllerSetUpTest, ColourTargetBecomesAColourBubble) {
    SetUp(Level(2, 11, {Tile(0, 0, BubbleType::ColorTarget, BubbleColor::Orange)}));
    EXPECT_EQ(At(0, 0)->GetDataType(), BubbleType::Color);
    EXPECT_EQ(At(0, 0)->GetColor(), BubbleColor::Orange);
    EXPECT_EQ(board->listColorsOnStage, std::vector<BubbleColor>{BubbleColor::Orange});
}

TEST_F(BubbleControllerSetUpTest, FloatingBoardHangsOnlyFromGlassAndBalloon) {
    SetUp(Level(4, 11, {Tile(1, 0, BubbleType::Glass), Tile(2, 0), Tile(1, 5), Tile(2, 5)}));
    EXPECT_EQ(board->Matrix->AnchorRow, 0);
    EXPECT_TRUE(At(1, 0)->IsAnchor);
    EXPECT_FALSE(At(1, 5)->IsAnchor);
    EXPECT_FALSE(At(2, 0)->IsAnchor);
    // Row 0 holds nothing, yet the board's top is where it would hang, one row above row 1, and the
    // ceiling sits one extra cell higher.
    EXPECT_FLOAT_EQ(board->SpawnFieldTopPosY,
                    spawnField->localPosition().y + At(1, 0)->localPosition().y + Pitch());
    EXPECT_FLOAT_EQ(borderTop->position().y, board->SpawnFieldTopPosY + 30 + 60);

    // The first connection check drops what does not hang from the glass.
    board->CheckBubbleConnections({1, 4});
    // The check is given the empty cell (1,4) beside (1,5). That pair reaches no anchor and goes,
    // while (2,0) stays because it hangs from the glass at (1,0).
    EXPECT_EQ(At(1, 5), nullptr);
    EXPECT_EQ(At(2, 5), nullptr);
    EXPECT_NE(At(1, 0), nullptr);
    EXPECT_NE(At(2, 0), nullptr);
}

TEST_F(BubbleControllerSetUpTest, JailDinoBecomesBrick) {
    SetUp(Level(2, 11, {Tile(0, 0, BubbleType::JailDino), Tile(0, 1)}));
    EXPECT_EQ(At(0, 0)->GetDataType(), BubbleType::Brick);
}

TEST_F(BubbleControllerSetUpTest, LevelOneKeepsTheBubblesAsSetUp) {
    // Has to be set before SetUp, because the set-up itself decides by the level number whether to
    // keep the list.
    Global::Level = 1;
    SetUp(Level(2, 11, {Tile(0, 0), Tile(0, 1)}));
    EXPECT_EQ(board->listBubbleLevel1, board->bubblesList);
    Global::Level = 7;
    // A second set-up on the same board, now as level 7, also has to clear the list kept from
    // level 1.
    board->SetUpLevel(Level(2, 11, {Tile(0, 0)}));
    EXPECT_TRUE(board->listBubbleLevel1.empty());
}

TEST_F(BubbleControllerSetUpTest, ColourOnStageDrawsFromTheLevelsColours) {
    SetUp(Level(2, 11, {Tile(0, 0, BubbleType::Color, BubbleColor::Green)}));
    // With one colour in the level, 20 draws in a row must agree; once the list is empty, a draw
    // must still give a real colour.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(board->GetColorOnStage(), BubbleColor::Green);
    board->listColorsOnStage.clear();
    EXPECT_NE(board->GetColorOnStage(), BubbleColor::None);
}

// A sound 200-row board: a shot that comes to rest under the last row has no cell and bursts,
// leaving the board as it was.
TEST_F(BubbleControllerSetUpTest, ABallPastTheLastRowBurstsInsteadOfHanging) {
    SetUp(Level(200, 11, {Tile(0, 0), Tile(199, 0)}));
    BaseBubble* ball = Ball(BubbleColor::Blue);
    // Rows run from 0 to 199, so row 200 lies just outside the matrix.
    board->HangBubble(ball, {200, 0}, false);
    EXPECT_FALSE(ListExtension::Contains(board->bubblesList, ball));
    EXPECT_TRUE(ball->isKilled);
    EXPECT_EQ(board->bubblesList.size(), 2u);
    EXPECT_EQ(board->Matrix->FarthestRow, 199);
    EXPECT_EQ(At(199, 0)->GetColor(), BubbleColor::Red);
}

}  // namespace
}  // namespace hexpop::testing
