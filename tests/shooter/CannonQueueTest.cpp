// The cannon's queue on a real board: filling, firing, switching, recolouring on arrival.
#include "shooter/CannonFixture.h"

namespace hexpop::testing {
namespace {

/// Four full rows of one kind; row 0 hides above the anchor line, rows 1 to 3 are in view.
std::vector<XMLTile> TopRows(BubbleType type = BubbleType::Color, BubbleColor color = BubbleColor::Red) {
    std::vector<XMLTile> tiles;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11 - (r & 1); ++c)
            tiles.push_back(Cell(r, c, type, color));
    return tiles;
}

using QueueCannon = CannonFixture;

// One row of the fill test: the balls left in the level and the queue length that must result.
struct FillCase {
    int ballsLeft;
    std::size_t queued;
};

class QueueFill : public CannonFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(QueueFill, TakesAtMostTwoAndNeverMoreThanTheBallsLeft) {
    StartLevel(10, TopRows());
    // StartLevel has already filled the queue. It is emptied so that PrepareBall starts from
    // nothing with the count set below.
    cannon->removeAllBallFromStoreCannon();
    // Switched on by hand, so that in the case with no balls the hidden guide line is
    // PrepareBall's doing and not just its earlier state.
    cannon->setActiveGuilines(true);
    game().CurrentBallCount = GetParam().ballsLeft;
    cannon->PrepareBall();
    engine.runFor(1.0);
    EXPECT_EQ(cannon->storeBalls.size(), GetParam().queued);
    const bool shown = GetParam().queued > 0;
    EXPECT_EQ(cannon->guideLiners[0]->activeSelf(), shown);
    if (shown) {
        EXPECT_TRUE(Armed());
    }
}

// The length is the smaller of two and the balls left: 5, 3 and 2 give two, 1 gives one, and 0
// leaves the queue empty.
INSTANTIATE_TEST_SUITE_P(BallsLeft, QueueFill,
                         ::testing::Values(FillCase{5, 2}, FillCase{3, 2}, FillCase{2, 2}, FillCase{1, 1},
                                           FillCase{0, 0}));

TEST_F(QueueCannon, TheLoadedBallSitsAtTheMuzzleAndTheNextOneInTheHand) {
    StartLevel(10, TopRows());
    ASSERT_EQ(cannon->storeBalls.size(), 2u);
    EXPECT_EQ(Loaded()->position(), cannon->BulletBase->position());
    EXPECT_EQ(cannon->storeBalls[1]->position(), cannon->posSecondStoreBall->position());
    // The board is red throughout, so the carried ball is red too, and the animation's name is
    // built from that colour.
    EXPECT_EQ(cannon->carryBallName, "red");
    // The waiting ball's own picture is hidden because the character's carry animation shows it in
    // the hand.
    EXPECT_FALSE(cannon->storeBalls[1]->Avatar->activeSelf());
    ASSERT_NE(character(), nullptr);
    EXPECT_EQ(cannon->nameCarryAnimBall, "carryball_red");
    EXPECT_EQ(character()->AnimController->currentAnim(), "carryball_red");
}

TEST_F(QueueCannon, FiringTheSecondToLastBallLeavesOneAndNoCarry) {
    StartLevel(2, TopRows());
    ASSERT_EQ(cannon->storeBalls.size(), 2u);
    BaseBubble* last = cannon->storeBalls[1];
    // Emptied before the shot, so a name found there afterwards would have been set by the cannon
    // reaching for a ball that doesn't exist.
    cannon->nameCarryAnimBall.clear();

    Tap(AboveMuzzle());
    EXPECT_EQ(game().CurrentBallCount, 1);
    // With one ball left nothing is added behind it: the old second ball moves to the front alone,
    // and the character goes back to idle.
    ASSERT_EQ(cannon->storeBalls.size(), 1u);
    EXPECT_EQ(cannon->storeBalls[0], last);
    engine.runFor(1.0);
    EXPECT_TRUE(cannon->carryBallName.empty());
    EXPECT_TRUE(cannon->nameCarryAnimBall.empty());
    EXPECT_EQ(character()->AnimController->currentAnim(), "idle");
    EXPECT_EQ(last->position(), cannon->BulletBase->position());
    EXPECT_FALSE(cannon->isSwitching);
}

TEST_F(QueueCannon, ATapFiresOnceAndTheNextBallComesUp) {
    StartLevel(10, TopRows());
    BaseBubble* first = Loaded();
    BaseBubble* second = cannon->storeBalls[1];
    // The effects checked up to isSwitching are immediate, with no time run: the shot is counted,
    // the ball flies, and the queue is back at two because nine balls remain.
    Tap(AboveMuzzle());
    EXPECT_EQ(cannon->shotIndex, 1);
    EXPECT_EQ(cannon->checkShotIndex, 1);
    EXPECT_TRUE(first->IsMoving);
    EXPECT_EQ(game().CurrentBallCount, 9);
    EXPECT_EQ(Played(sfx->SfxBallShot), 1);
    ASSERT_EQ(cannon->storeBalls.size(), 2u);
    EXPECT_EQ(cannon->storeBalls[0], second);
    EXPECT_TRUE(cannon->isSwitching);
    // Gives the next ball time to travel to the muzzle, after which the switching flag must be
    // clear again.
    engine.runFor(1.0);
    EXPECT_FALSE(cannon->isSwitching);
    EXPECT_TRUE(cannon->isPrepareBallDone);
}

TEST_F(QueueCannon, LiftingOutsideThePadTurnsTheBarrelButFiresNothing) {
    StartLevel(10, TopRows());
    BaseBubble* loaded = Loaded();
    // Left of the muzzle, which is at 360 in design space, so the angle comes out positive.
    const Vec2 upLeft{100, 900};
    pad->OnPointerDown(upLeft);
    // The exit comes before the release and no click follows. The barrel has already turned by
    // then, but no ball leaves the queue.
    pad->OnPointerExit();
    pad->OnPointerUp(upLeft);
    EXPECT_GT(cannon->Angle, 0);
    EXPECT_FLOAT_EQ(cannon->Avatar->localRotation(), cannon->Angle);
    EXPECT_EQ(Loaded(), loaded);
    EXPECT_FALSE(loaded->IsMoving);
    EXPECT_EQ(cannon->shotIndex, 0);
    EXPECT_EQ(game().CurrentBallCount, 10);
    // Outside the pad the booster buttons stay enabled.
    EXPECT_EQ(hud.last("enablePowrerBar"), "true");
}

TEST_F(QueueCannon, AimIsClampedToTheLimit) {
    StartLevel(10, TopRows());
    // An angle is cut to 75 degrees on either side with an ordinary ball loaded: 120 becomes 75
    // and -80 becomes -75.
    cannon->Rotate(120.f);
    EXPECT_FLOAT_EQ(cannon->Angle, 75);
    cannon->Rotate(-80.f);
    EXPECT_FLOAT_EQ(cannon->Angle, -75);
    // A point level with the pivot on the right is beyond -90 and clamps to the right-hand limit.
    cannon->Rotate(cannon->BulletBase->position() + Vec3{100, -10, 0});
    // Seen from BulletBase, 100 to the right and 10 down is about 95.7 degrees right of straight
    // up, far past the limit. It has to stay on the right and not jump to +75.
    EXPECT_FLOAT_EQ(cannon->Angle, -75);
}

TEST_F(QueueCannon, SwitchingWithOneBallOnlyPlaysTheSound) {
    StartLevel(1, TopRows());
    BaseBubble* only = Loaded();
    // With nothing to swap in, the loaded ball stays and no switching starts, so the cannon isn't
    // left waiting for a movement to end.
    cannon->clickSwitchBall();
    EXPECT_EQ(Loaded(), only);
    EXPECT_FALSE(cannon->isSwitching);
    EXPECT_EQ(Played(sfx->SfxSwitchBubble), 2);  // the switch's own and the click's
}

TEST_F(QueueCannon, SwitchingWithTwoSwapsThem) {
    StartLevel(10, TopRows());
    BaseBubble* a = cannon->storeBalls[0];
    BaseBubble* b = cannon->storeBalls[1];
    cannon->SwitchBall();
    // The order in the queue changes at once, but the balls still have to travel, so their
    // positions are checked after the run.
    EXPECT_EQ(cannon->storeBalls, (std::vector<BaseBubble*>{b, a}));
    EXPECT_TRUE(cannon->isSwitching);
    engine.runFor(1.0);
    EXPECT_TRUE(Armed());
    EXPECT_EQ(b->position(), cannon->BulletBase->position());
    EXPECT_EQ(a->position(), cannon->posSecondStoreBall->position());
}

TEST_F(QueueCannon, ASpecialBallIsLoadedAtOnceAndTheQueueRotatesThroughAllThree) {
    StartLevel(10, TopRows());
    BaseBubble* a = cannon->storeBalls[0];
    BaseBubble* b = cannon->storeBalls[1];
    cannon->SwitchToSpecialBall(BubbleType::Bomb);
    ASSERT_EQ(cannon->storeBalls.size(), 3u);
    BaseBubble* special = cannon->storeBalls[0];
    EXPECT_EQ(special->GetDataType(), BubbleType::Bomb);
    // The special ball goes to the front, b stays second in the hand, and a, which was loaded,
    // drops to the end.
    EXPECT_EQ(cannon->storeBalls, (std::vector<BaseBubble*>{special, b, a}));
    // The special ball is added on top of the ten, so that firing it takes the count back to 10
    // and costs the player no ordinary ball.
    EXPECT_EQ(game().CurrentBallCount, 11);
    EXPECT_EQ(special->position(), cannon->BulletBase->position());
    // It is already placed at the muzzle but stays hidden until the switch has finished.
    EXPECT_FALSE(special->activeSelf());
    engine.runFor(1.0);
    EXPECT_TRUE(special->activeSelf());
    EXPECT_TRUE(Armed());

    // Three balls: carried → loaded, pending → carried, loaded → last.
    cannon->SwitchBall();
    // The queue turns by one place: special, b, a becomes b, a, special. The ball now carried is
    // a, hence the red name below.
    EXPECT_EQ(cannon->storeBalls, (std::vector<BaseBubble*>{b, a, special}));
    engine.runFor(1.0);
    EXPECT_TRUE(Armed());
    EXPECT_EQ(cannon->carryBallName, "red");
}

TEST_F(QueueCannon, FiringTheSpecialBallLeavesTheCountAndNeedsNoNewBall) {
    StartLevel(10, TopRows());
    BaseBubble* a = cannon->storeBalls[0];
    BaseBubble* b = cannon->storeBalls[1];
    cannon->SwitchToSpecialBall(BubbleType::Bomb);
    engine.runFor(1.0);
    // The count goes from 11 to 10 and b moves up. With b and a the queue is already at its two,
    // so no new ball is made, and the power-up sound replaces the ordinary shot's.
    Tap(AboveMuzzle());
    EXPECT_EQ(game().CurrentBallCount, 10);
    EXPECT_EQ(flow->numBallSpecUsed, 1);
    EXPECT_EQ(Played(sfx->SfxPowerupShot), 1);
    EXPECT_EQ(cannon->storeBalls, (std::vector<BaseBubble*>{b, a}));
}

TEST_F(QueueCannon, ATripleBombIsAimedWithinTheNarrowerLimit) {
    StartLevel(10, TopRows());
    cannon->SwitchToSpecialBall(BubbleType::Bomb3);
    engine.runFor(1.0);
    cannon->Rotate(80.f);
    // With the triple bomb loaded the limit is 60 instead of 75, on both sides. An aim inside it,
    // such as 55, passes unchanged.
    EXPECT_FLOAT_EQ(cannon->Angle, 60);
    cannon->Rotate(-70.f);
    EXPECT_FLOAT_EQ(cannon->Angle, -60);
    cannon->Rotate(55.f);
    EXPECT_FLOAT_EQ(cannon->Angle, 55);
}

TEST_F(QueueCannon, ALoadedBallWhoseColourVanishedIsRecolouredOnArrival) {
    StartLevel(10, TopRows(BubbleType::Color, BubbleColor::Blue));
    BaseBubble* next = cannon->storeBalls[1];
    // The waiting ball is changed, not the loaded one, because the check is made when a ball
    // arrives at the muzzle. Blue is the only colour on the board, so the new colour is certain.
    next->SetColor(BubbleColor::Purple);  // no purple on the board
    Tap(AboveMuzzle());
    engine.runFor(1.0);
    EXPECT_EQ(Loaded(), next);
    EXPECT_EQ(next->GetColor(), BubbleColor::Blue);
}

TEST_F(QueueCannon, WithNoColourBubbleLeftTheLoadedBallKeepsItsColour) {
    // Iron bubbles offer no colour to choose from. The arriving ball then has to keep its purple
    // instead of taking some default.
    StartLevel(10, TopRows(BubbleType::Iron));
    BaseBubble* next = cannon->storeBalls[1];
    next->SetColor(BubbleColor::Purple);
    Tap(AboveMuzzle());
    engine.runFor(1.0);
    EXPECT_EQ(Loaded(), next);
    EXPECT_EQ(next->GetColor(), BubbleColor::Purple);
}

}  // namespace
}  // namespace hexpop::testing

namespace hexpop::testing {
namespace {

TEST_F(CannonFixture, OnTheFirstLevelASwitchHighlightsTheLoadedColour) {
    // Level 1 replaces the helper's default of 7, since this highlight belongs to the first level.
    StartLevel(10, TopRows(BubbleType::Color, BubbleColor::Green), 1);
    cannon->SwitchBall();
    // The cover is drawn over the board, and bubbles of the loaded colour are raised to draw order
    // 8 while the others stay at 2.
    EXPECT_TRUE(cannon->coverBGForTut->activeSelf());
    for (BaseBubble* bubble : board->bubblesList)
        EXPECT_EQ(bubble->Avatar->drawOrder(), bubble->GetColor() == cannon->getCurrentBubbleColor() ? 8 : 2);
    // Firing ends the highlight at once: without any time run the cover is gone and the first
    // bubble is back at 2.
    Tap(AboveMuzzle());
    EXPECT_FALSE(cannon->coverBGForTut->activeSelf());
    EXPECT_EQ(board->bubblesList.front()->Avatar->drawOrder(), 2);
}

}  // namespace
}  // namespace hexpop::testing
