/*
 * Runs one guided shot as a coroutine: StartEffect activates the node and starts targetStep, which
 * picks a bubble, switches the aiming pad off, turns the cannon and pulses the ring.
 * clickShootTarget ends it by hiding the ring, firing at the stored aim_ and switching the pad
 * back on. If there is no cannon or no bubble to mark, the step finishes at once. StartEffect
 * needs a current Engine, because its scheduler runs the step.
 */
#include "screens/tutorials/Tuttorial4.h"

#include <algorithm>

#include "board/BubbleKinds.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/UiMotion.h"
#include "shooter/CannonController.h"
#include "shooter/TouchPad.h"

namespace hexpop {
namespace {

constexpr Vec2 kRingSize{120, 120};

Scheduler& Routines() {
    return Engine::current()->scheduler();
}

}  // namespace

Tuttorial4::Tuttorial4() : UiElement("Tuttorial4", {0, 0}) {
    Instance = this;
    stretch(0, 0, 0, 0);
    buttonClickTarget = createChild<UIButtonSimple>("ButtonClickTarget", "tutorial_ring", kRingSize);
    buttonClickTarget->onPress.add([this] { clickShootTarget(); });
    buttonClickTarget->setActive(false);
}

Tuttorial4::~Tuttorial4() {
    // Clears the pointer only if it is still this one, so a newer lesson stays reachable.
    if (Instance == this) Instance = nullptr;
}

void Tuttorial4::StartEffect() {
    setActive(true);
    Routines().start(this, targetStep(), "tutorialTargetStep");
}

BaseBubble* Tuttorial4::ChooseBubble() {
    BubbleController* board = BubbleController::Instance;
    CannonController* cannon = CannonController::Instance;
    if (!board) return nullptr;
    std::vector<BaseBubble*> marks;
    for (BaseBubble* b : board->bubblesList)
        if (b && b->isActive() && b->GetDataType() == BubbleType::Target) marks.push_back(b);
    // A board without targets marks a bubble the loaded ball can pop.
    if (marks.empty() && cannon && cannon->currentBall()) {
        const BubbleColor color = cannon->currentBall()->GetColor();
        for (BaseBubble* b : board->bubblesList)
            if (b && b->isActive() && BubbleKinds::IsColorKind(b->GetDataType()) && b->GetColor() == color)
                marks.push_back(b);
    }
    if (marks.empty()) return nullptr;
    // Lowest means smallest y. Equal heights go to the bubble that comes first in bubblesList.
    return *std::min_element(marks.begin(), marks.end(), [](const BaseBubble* a, const BaseBubble* b) {
        return a->position().y < b->position().y;
    });
}

Routine Tuttorial4::targetStep() {
    CannonController* cannon = CannonController::Instance;
    marked_ = ChooseBubble();
    if (!cannon || !marked_) {
        finish();
        co_return;
    }
    setTouchInput(false);
    cannon->ShowTutorialCover();
    CannonController::LiftBubble(*marked_, true);
    // Stored as a point, so the later shot needs only the place and does not read the bubble
    // again.
    aim_ = marked_->position();
    // The ring's anchor is the middle of the screen.
    const Vec2 ring = toScreen ? toScreen(aim_) : aim_.xy();
    // A HUD point of {360, 900} becomes {0, 260}.
    buttonClickTarget->setAnchoredPosition(ring - Vec2{360, 640});
    buttonClickTarget->setActive(true);
    // The ring shows at once but takes taps only after the cannon has had a second to turn;
    // tapPoint gives nothing until then.
    buttonClickTarget->setInteractable(false);
    cannon->Rotate(aim_);
    co_await wait(1.0);
    buttonClickTarget->setInteractable(true);
    // The ring pulses until it is tapped.
    while (buttonClickTarget->activeSelf()) {
        // One pulse is half a second out and half a second back. Hiding the ring ends the loop at
        // its next check.
        pulse_ = scaleTo(*this, *buttonClickTarget, {1.15f, 1.15f}, {0.5f, 0, Ease::InOutQuad});
        co_await wait(0.5);
        pulse_ = scaleTo(*this, *buttonClickTarget, {1, 1}, {0.5f, 0, Ease::InOutQuad});
        co_await wait(0.5);
    }
}

std::optional<Vec2> Tuttorial4::tapPoint() const {
    if (!activeSelf() || !buttonClickTarget->activeSelf() || !buttonClickTarget->isInteractable()) return {};
    return buttonClickTarget->position().xy();
}

void Tuttorial4::clickShootTarget() {
    buttonClickTarget->setActive(false);
    pulse_.kill();
    CannonController* cannon = CannonController::Instance;
    if (cannon) {
        cannon->LockShoot(false);
        cannon->Shoot(aim_);
    }
    setTouchInput(true);
    // The bubbles that match the next ball stay lit until the player's own shot.
    if (cannon && cannon->showHighLightBalls) cannon->showHighLightBalls();
    finish();
}

void Tuttorial4::setTouchInput(bool on) {
    if (TouchPad::Instance) TouchPad::Instance->setActive(on);
}

void Tuttorial4::finish() {
    setTouchInput(true);
    setActive(false);
}

}  // namespace hexpop
