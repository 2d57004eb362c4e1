// Clouds and mines: obstacles that count the settled shots down and then punish the player.
#include <gtest/gtest.h>

#include "bubbles/BubbleCloud.h"
#include "bubbles/BubbleMine.h"
#include "bubbles/BubbleTargetColor.h"
#include "bubbles/ObstacleFixture.h"

namespace hexpop::testing {
namespace {

class CountdownObstaclesTest : public ObstacleFixture {
protected:
    /// A red or green ball that hangs under row 0 far left of the obstacles, one per call.
    void HarmlessShot() {
        const int column = shots_ % 3;
        BaseBubble* ball = FireUnder(1, column, shots_ % 2 == 0 ? BubbleColor::Red : BubbleColor::Green);
        ++shots_;
        Settle(ball);
        engine.runFor(1.0);
    }
    static std::string Number(const TextNode* label) { return label->activeSelf() ? label->text() : ""; }

private:
    int shots_ = 0;
};

TEST_F(CountdownObstaclesTest, ACloudSpreadsBelowAfterFiveShotsAndTheNewCloudCountsOn) {
    Play(Row0({{0, 8, BubbleType::Cloud},
               {1, 7, BubbleType::Color, BubbleColor::Purple},
               {1, 8, BubbleType::Color, BubbleColor::Purple}}));
    auto* cloud = KindAt<BubbleCloud>(0, 8);
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->willGiveScore);
    EXPECT_TRUE(ListExtension::Contains(board->listCloudBalls, cloud));
    EXPECT_EQ(Number(cloud->textMesh), "5");

    for (const char* left : {"4", "3", "2", "1"}) {
        HarmlessShot();
        EXPECT_EQ(Number(cloud->textMesh), left);
    }
    EXPECT_EQ(CountOf(BubbleType::Cloud), 1);
    HarmlessShot();
    // The old cloud rests with its number hidden; the new one took a purple bubble below it and shows 5.
    EXPECT_EQ(Number(cloud->textMesh), "");
    EXPECT_EQ(Played(sfx->SfxChangeMagic), 1);
    ASSERT_EQ(CountOf(BubbleType::Cloud), 2);
    const int took = KindAt<BubbleCloud>(1, 7) ? 7 : 8;
    auto* grown = KindAt<BubbleCloud>(1, took);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(Number(grown->textMesh), "5");
    EXPECT_EQ(board->listCloudBalls.size(), 2u);
    EXPECT_EQ(At(1, took == 7 ? 8 : 7)->GetColor(), BubbleColor::Purple);
    EXPECT_EQ(game().State, GameState::Playing);

    HarmlessShot();
    EXPECT_EQ(Number(cloud->textMesh), "");
    EXPECT_EQ(Number(grown->textMesh), "4");
    EXPECT_EQ(cloud->Avatar->localScale(), cloud->InitAvatarScale);
}

TEST_F(CountdownObstaclesTest, CloudsWaitForEveryEffectButTheBirdsAndMinesForTheBirdsToo) {
    // Row 0's centres sit above the anchor line of a short board: the mine hangs in row 1, on screen.
    Play(Row0({{0, 8, BubbleType::Cloud}, {1, 8, BubbleType::Mine}}));
    auto* cloud = KindAt<BubbleCloud>(0, 8);
    auto* mine = KindAt<BubbleMine>(1, 8);
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(mine, nullptr);
    board->_counter = 1;
    board->decCountDownCloudBalls();
    board->decCountDownMineBalls();
    engine.runFor(2.0);
    EXPECT_EQ(Number(cloud->textMesh), "5");
    EXPECT_EQ(Number(mine->textMesh), "3");

    // Only a bird is still flying: the cloud counts at once, the mine still waits.
    board->_counterFlyingBird = 1;
    engine.runFrames(2);
    EXPECT_EQ(Number(cloud->textMesh), "4");
    engine.runFor(2.0);
    EXPECT_EQ(Number(mine->textMesh), "3");
    board->_counter = 0;
    board->_counterFlyingBird = 0;
    engine.runFrames(2);
    EXPECT_EQ(Number(mine->textMesh), "3");  // a mine counts a second after the board is quiet
    engine.runFor(1.0);
    EXPECT_EQ(Number(mine->textMesh), "2");
}

TEST_F(CountdownObstaclesTest, ACloudWithNothingBelowButCloudsRestsAndNeverSpreadsUpOrSideways) {
    Play(Row0({{1, 5, BubbleType::Cloud}, {1, 4}, {1, 6}, {2, 5, BubbleType::Cloud}}));
    auto* cloud = KindAt<BubbleCloud>(1, 5);
    ASSERT_NE(cloud, nullptr);
    cloud->countDownValue = 1;
    const std::size_t bubbles = board->bubblesList.size();
    board->decCountDownCloudBalls();
    engine.runFor(1.0);
    EXPECT_EQ(board->bubblesList.size(), bubbles);
    EXPECT_EQ(CountOf(BubbleType::Cloud), 2);
    EXPECT_EQ(Number(cloud->textMesh), "");
    EXPECT_EQ(cloud->countDownValue, 5);
    board->decCountDownCloudBalls();
    engine.runFor(1.0);
    EXPECT_EQ(cloud->countDownValue, 5);
}

TEST_F(CountdownObstaclesTest, ACloudSpreadingOntoATargetLosesTheLevelAfterItsPulseWithoutAContinue) {
    Play(Row0({{0, 8, BubbleType::Cloud},
               {1, 7, BubbleType::ColorTarget, BubbleColor::Purple},
               {1, 8, BubbleType::ColorTarget, BubbleColor::Green}}));
    auto* cloud = KindAt<BubbleCloud>(0, 8);
    ASSERT_NE(cloud, nullptr);
    cloud->countDownValue = 1;
    FireUnder(1, 0);
    ASSERT_TRUE(engine.runUntil([&] { return CountOf(BubbleType::Cloud) == 2; }, 3.0));
    engine.runFor(2.9);
    EXPECT_EQ(game().State, GameState::Playing);
    ASSERT_TRUE(engine.runUntil([&] { return game().State == GameState::Lose; }, 0.2));
    EXPECT_FALSE(flow->willShowSaveMe);
    engine.runFor(2.0);
    EXPECT_EQ(hud->count("ShowSaveMe"), 0);
}

TEST_F(CountdownObstaclesTest, AMineCountsToZeroThenTakesThreeBallsAndStartsAgain) {
    Play(Row0({{1, 8, BubbleType::Mine}}));
    auto* mine = KindAt<BubbleMine>(1, 8);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->willGiveScore);
    EXPECT_EQ(Number(mine->textMesh), "3");
    for (const char* left : {"2", "1", "0"}) {
        HarmlessShot();
        EXPECT_EQ(Number(mine->textMesh), left);
    }
    EXPECT_EQ(hud->count("showEffectMinus3Bubble"), 0);
    const int balls = game().CurrentBallCount;
    HarmlessShot();
    EXPECT_EQ(Number(mine->textMesh), "3");
    EXPECT_EQ(hud->count("showEffectMinus3Bubble"), 1);
    engine.runFor(1.5);
    EXPECT_EQ(game().CurrentBallCount, balls - 3);
}

TEST_F(CountdownObstaclesTest, AMineAboveTheTopBorderKeepsItsNumber) {
    // A column twenty rows tall: row 0 is far above the screen, row 19 at the bottom of the view.
    std::vector<LevelTile> tiles{{0, 5, BubbleType::Mine}, {19, 1, BubbleType::Mine}};
    for (int r = 0; r < 20; ++r)
        tiles.push_back({r, 0, BubbleType::Color, r % 2 ? BubbleColor::Blue : BubbleColor::Red});
    Play(tiles, 30, 20);
    auto* hidden = KindAt<BubbleMine>(0, 5);
    auto* shown = KindAt<BubbleMine>(19, 1);
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(shown, nullptr);
    ASSERT_GT(hidden->position().y, board->getWorldTopBorderY());
    ASSERT_LT(shown->position().y, board->getWorldTopBorderY());
    board->decCountDownMineBalls();
    engine.runFor(2.0);
    EXPECT_EQ(Number(hidden->textMesh), "3");
    EXPECT_EQ(Number(shown->textMesh), "2");
}

}  // namespace
}  // namespace hexpop::testing
