// The aiming pad fed with input events as the driver and the bot send them.
#include "shooter/CannonFixture.h"

namespace hexpop::testing {
namespace {

using PadCannon = CannonFixture;

// A move counts as pressed here, so it stands for a drag; only the release clears the flag.
InputEvent Pointer(InputType type, Vec2 design) {
    InputEvent event;
    event.type = type;
    event.design = design;
    event.pressed = type != InputType::PointerUp;
    return event;
}

TEST_F(PadCannon, DesignPointsBecomeScenePositionsThroughTheCamera) {
    StartLevel(10, RedOverBlueRows());
    // The middle of the 720 by 1280 screen is the scene's origin while the camera rests there.
    EXPECT_EQ(pad->ToWorld({360, 640}), (Vec3{0, 0, 0}));
    camera->setLocalPosition({0, 300, 0});
    // x is 0 - 360 = -360, and y is 1280 - 640 = 640 plus the camera's 300, which makes 940.
    EXPECT_EQ(pad->ToWorld({0, 1280}), (Vec3{-360, 940, 0}));
}

TEST_F(PadCannon, ATapInsideFiresOnceAndTheShotReArmsTheCannon) {
    StartLevel(10, RedOverBlueRows());
    // Kept from before the tap, since the cannon may hold another ball by the time the shot has
    // landed.
    BaseBubble* fired = Loaded();
    pad->HandleInput(Pointer(InputType::PointerDown, {360, 900}));
    pad->HandleInput(Pointer(InputType::PointerUp, {360, 900}));
    EXPECT_EQ(cannon->shotIndex, 1);
    EXPECT_EQ(game().CurrentBallCount, 9);
    EXPECT_FALSE(pad->isDragging);

    // The ball flies up, comes to rest on the board and the cannon is ready for the next shot.
    engine.runFor(3.0);
    EXPECT_FALSE(fired->IsMoving);
    EXPECT_TRUE(Armed());
    EXPECT_EQ(game().State, GameState::Playing);
}

TEST_F(PadCannon, DraggingOutOfThePadCancelsTheShot) {
    StartLevel(10, RedOverBlueRows());
    pad->HandleInput(Pointer(InputType::PointerDown, {300, 900}));
    EXPECT_TRUE(pad->isDragging);
    // The drag began on the pad, so this move below it still reaches the cannon and takes it out
    // of range.
    pad->HandleInput(Pointer(InputType::PointerMove, {200, 200}));
    EXPECT_FALSE(cannon->IsOnRange);
    pad->HandleInput(Pointer(InputType::PointerUp, {200, 200}));
    EXPECT_EQ(cannon->shotIndex, 0);
    // Only the shot is cancelled; the cannon keeps an aim.
    EXPECT_GT(cannon->Angle, 0);
    // Back over the pad the next tap fires.
    pad->HandleInput(Pointer(InputType::PointerMove, {360, 900}));
    // The move alone restores the range, before any new press.
    EXPECT_TRUE(cannon->IsOnRange);
    pad->HandleInput(Pointer(InputType::PointerDown, {360, 900}));
    pad->HandleInput(Pointer(InputType::PointerUp, {360, 900}));
    EXPECT_EQ(cannon->shotIndex, 1);
}

TEST_F(PadCannon, APressBelowThePadIsNotCaptured) {
    StartLevel(10, RedOverBlueRows());
    // The old angle is the reference, as a press that is not captured must not turn the cannon
    // either.
    const float angle = cannon->Angle;
    pad->HandleInput(Pointer(InputType::PointerDown, {100, 100}));
    pad->HandleInput(Pointer(InputType::PointerUp, {100, 100}));
    EXPECT_FALSE(pad->isDragging);
    EXPECT_EQ(cannon->Angle, angle);
    EXPECT_EQ(cannon->shotIndex, 0);
}

TEST_F(PadCannon, NothingAimsBeforeTheGameRuns) {
    StartLevel(10, RedOverBlueRows());
    // Switched off after the level has started, so the flag is the only thing that stops the aim.
    flow->isGameRunning = false;
    // The handlers are called directly, so it is they that must refuse, whatever HandleInput lets
    // through.
    pad->OnPointerDown({100, 900});
    pad->OnPointerUp({100, 900});
    EXPECT_EQ(cannon->Angle, 0);
    EXPECT_EQ(cannon->shotIndex, 0);
    EXPECT_FALSE(pad->isDragging);
}

}  // namespace
}  // namespace hexpop::testing
