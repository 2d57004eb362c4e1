// The keyboard's and gamepads' controls aiming the cannon on the virtual clock.
#include "shooter/AimControls.h"

#include "shooter/CannonFixture.h"

namespace hexpop::testing {
namespace {

using KeyCannon = CannonFixture;

// Builds the event an input device would send. The amount matters for Turn, as a signed share of
// full speed, while Fire and Swap leave it at 0.
InputEvent Control(PlayControl control, float amount = 0) {
    InputEvent event;
    event.type = InputType::Control;
    event.control = control;
    event.amount = amount;
    return event;
}

TEST_F(KeyCannon, TurningFollowsTheHeldSpeedAndStopsAtTheLimit) {
    StartLevel(10, RedOverBlueRows());
    auto* aim = scene->createChild<AimControls>();
    aim->HandleInput(Control(PlayControl::Turn, 1));
    engine.runFor(0.2);
    // Positive turns left. The expected angle is speed times 0.2 seconds, with two degrees of
    // slack for the frame steps.
    EXPECT_NEAR(cannon->Angle, 0.2f * AimControls::kTurnSpeed, 2.0f) << "to the left";
    // A turn lasts until another amount arrives, so letting go has to be sent as an explicit 0.
    aim->HandleInput(Control(PlayControl::Turn, 0));
    const float held = cannon->Angle;
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(cannon->Angle, held);
    aim->HandleInput(Control(PlayControl::Turn, -1.f / 6));
    engine.runFor(0.3);
    // A sixth of the amount gives a sixth of the speed, and the minus sign turns to the right from
    // the held angle.
    EXPECT_NEAR(cannon->Angle, held - 0.3f * AimControls::kTurnSpeed / 6, 1.0f) << "fine steps to the right";
    // Held long enough the barrel stops where the touch pad's aim stops too.
    aim->HandleInput(Control(PlayControl::Turn, -1));
    engine.runFor(5);
    EXPECT_FLOAT_EQ(cannon->Angle, -cannon->GetRotationLimit());
}

TEST_F(KeyCannon, FireShootsAlongTheAimAndSwapSwapsOnlyDuringPlay) {
    StartLevel(10, RedOverBlueRows());
    auto* aim = scene->createChild<AimControls>();
    cannon->Rotate(30.f);
    // Kept because the queue moves on with the shot, after which Loaded() returns another ball.
    BaseBubble* loaded = Loaded();
    aim->HandleInput(Control(PlayControl::Fire));
    EXPECT_EQ(cannon->shotIndex, 1);
    EXPECT_NEAR(cannon->Angle, 30.f, 0.01f) << "the shot keeps the aim";
    EXPECT_EQ(game().CurrentBallCount, 9);
    // Long enough for the ball to land and the next one to be armed, which the swap below relies
    // on.
    engine.runFor(3.0);
    EXPECT_FALSE(loaded->IsMoving);
    ASSERT_TRUE(Armed());

    BaseBubble* before = Loaded();
    aim->HandleInput(Control(PlayControl::Swap));
    engine.runFor(1.0);
    EXPECT_NE(Loaded(), before);

    // Ends play by hand. The swap has left shotIndex at 1, so a shot that still got through would
    // make it 2.
    flow->isGameRunning = false;
    aim->HandleInput(Control(PlayControl::Fire));
    EXPECT_EQ(cannon->shotIndex, 1) << "no shot once the level is over";
}

}  // namespace
}  // namespace hexpop::testing
