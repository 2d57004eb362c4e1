/*
 * Checks when a row check moves the camera, and how far. A test builds a level, empties rows or
 * hangs a ball, asks the board for a check, and lets the engine run until board and cannon have
 * both stopped waiting. The camera's y is then compared with whole pitches: up as bottom rows
 * empty, down when a ball hangs below the view. The last test looks at which colliders are on
 * instead.
 */
#include <gtest/gtest.h>

#include "gameplay/BubbleControllerFixture.h"
#include "gameplay/GameController.h"

namespace hexpop::testing {
namespace {

class BubbleControllerScrollTest : public BubbleControllerFixture {
protected:
    void ClearRow(int row) {
        for (BaseBubble* b : board->Matrix->GetBubbleRow(row))
            board->DestroyBubble(b, false, false, false, 0, 1, nullptr);
    }
    /// Runs until the scroll has arrived; false when it never did.
    bool Settle() {
        // Both flags have to drop, since a scroll raises them together; the 5 second limit ends
        // the wait if it gets stuck.
        return engine.runUntil([this] { return !board->isMoving && !cannon->waitCamMoving; }, 5.0);
    }
};

TEST_F(BubbleControllerScrollTest, ClearingTheBottomRowOfATallLevelRaisesTheCameraOnePitch) {
    SetUp(Level(30, 11, FullRows(0, 29, 11)));
    ClearRow(29);
    board->CheckToMoveDownAllRow();
    EXPECT_TRUE(board->isMoving);
    EXPECT_TRUE(cannon->waitCamMoving);
    // 53 units at 300 units per second.
    engine.runFor(0.1);
    // After 0.1 s the camera has covered about 30 of the 53 units, so it must lie strictly between
    // start and goal.
    EXPECT_GT(camera->localPosition().y, 0);
    EXPECT_LT(camera->localPosition().y, Pitch());
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(camera->localPosition().y, Pitch(), 1e-3);
}

TEST_F(BubbleControllerScrollTest, ClearingTwoBottomRowsRaisesTheCameraTwoPitchesInOneScroll) {
    SetUp(Level(30, 11, FullRows(0, 29, 11)));
    ClearRow(29);
    ClearRow(28);
    board->CheckToMoveDownAllRow();
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(camera->localPosition().y, 2 * Pitch(), 1e-3);
    // The emptied rows stay below the view, so the next check scrolls again, to where it is.
    board->CheckToMoveDownAllRow();
    EXPECT_TRUE(board->isMoving);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(camera->localPosition().y, 2 * Pitch(), 1e-3);
}

TEST_F(BubbleControllerScrollTest, ShortLevelNeverScrolls) {
    SetUp(Level(8, 11, FullRows(0, 7, 11)));
    ClearRow(7);
    ClearRow(6);
    board->CheckToMoveDownAllRow();
    Settle();
    EXPECT_FLOAT_EQ(camera->localPosition().y, 0);
}

TEST_F(BubbleControllerScrollTest, AHangBelowTheVisibleRowsSinksTheCameraOnePitch) {
    // Twelve rows fill the view exactly, so a ball in row 12 is the first one out of sight.
    SetUp(Level(12, 11, FullRows(0, 11, 11)));
    BaseBubble* ball = Ball(BubbleColor::Red);
    board->CollectBubble(ball);
    board->ArrangeBubbleCell(ball, 12, 0, false);
    EXPECT_TRUE(cannon->waitCamMoving);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(camera->localPosition().y, -Pitch(), 1e-3);
    EXPECT_EQ(board->Matrix->FarthestRow, 12);
}

TEST_F(BubbleControllerScrollTest, OneRowCheckOfAFilledRowOnlyReleasesTheCannon) {
    SetUp(Level(30, 11, FullRows(0, 29, 11)));
    GameController flow;
    flow.isGameRunning = true;
    // Set by hand, so the false below shows that the check itself cleared the flag.
    board->isMoving = true;
    board->CheckToMoveDown(29);
    EXPECT_FALSE(board->isMoving);
    EXPECT_FALSE(cannon->waitCamMoving);
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(camera->localPosition().y, 0);

    ClearRow(29);
    board->CheckToMoveDown(29);
    EXPECT_TRUE(cannon->waitCamMoving);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(camera->localPosition().y, Pitch(), 1e-3);
}

TEST_F(BubbleControllerScrollTest, CollidersInViewAreOnOnlyBelowTheAnchorLine) {
    SetUp(Level(30, 11, FullRows(0, 29, 11)));
    board->enableBallCollidersInCamera();
    // With 30 rows, row 18 centres half a pitch above this line and row 19 half a pitch below it,
    // so rows 19 to 29 switch on.
    const float line = board->getWorldTopBorderY();
    for (BaseBubble* b : board->bubblesList)
        EXPECT_EQ(b->Collider->enabled(), b->position().y < line) << b->LocationKey();
    EXPECT_TRUE(At(29, 0)->Collider->enabled());
    EXPECT_FALSE(At(0, 0)->Collider->enabled());
}

}  // namespace
}  // namespace hexpop::testing
