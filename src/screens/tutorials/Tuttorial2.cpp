/*
 * Begin gathers the board's active targets, lifts them, aims the hands and queues both fades;
 * finish, run when the last fade lands, undoes the lifting. listTarget holds plain pointers
 * between the two, so they are checked against the board before use. A new Begin stops the old
 * fades and gathers again.
 */
#include "screens/tutorials/Tuttorial2.h"

#include <algorithm>

#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

constexpr Vec2 kSmallHandSize{80, 96};
// Hand positions are measured from the middle of the screen.
constexpr Vec2 kScreenCentre{360, 640};

}  // namespace

Tuttorial2::Tuttorial2() : UiElement("Tuttorial2", {0, 0}) {
    stretch(0, 0, 0, 0);
    hand1 = createChild<Image>("Hand1", "tutorial_hand", kSmallHandSize);
    hand2 = createChild<Image>("Hand2", "tutorial_hand", kSmallHandSize);
    for (Image* hand : {hand1, hand2})
        hand->setRaycastTarget(false);
    setActive(false);
}

void Tuttorial2::Begin() {
    for (auto& m : motions_)
        m.kill();
    motions_.clear();
    listTarget.clear();
    if (BubbleController* board = BubbleController::Instance)
        for (BaseBubble* b : board->bubblesList)
            if (b && b->isActive() && b->GetDataType() == BubbleType::Target) {
                CannonController::LiftBubble(*b, true);
                listTarget.push_back(b);
            }
    placeHand(*hand1, 0, kHand1Offset);
    placeHand(*hand2, 1, kHand2Offset);
    setActive(true);
    setAlpha(0);
    motions_.push_back(fadeTo(*this, *this, 1, {kFadeIn}));
    // Waits 4 s, then fades for 0.8 s, so finish runs 4.8 s after Begin.
    motions_.push_back(fadeTo(*this, *this, 0, {kFadeOut, kShown}, [this] { finish(); }));
}

// With one target the second hand stays hidden; with none, both do.
void Tuttorial2::placeHand(Image& hand, std::size_t index, Vec2 offset) {
    hand.setActive(index < listTarget.size());
    if (index >= listTarget.size()) return;
    const Vec3 target = listTarget[index]->position();
    const Vec2 screen = toScreen ? toScreen(target) : target.xy();
    // World offsets scale by 640: {0.15, -0.05} is {96, -32} design units. Subtracting the centre
    // turns a screen point into one measured from the middle.
    hand.setAnchoredPosition(screen + offset * kDesignPerWorld - kScreenCentre);
}

void Tuttorial2::finish() {
    // A target popped meanwhile is no longer on the board and is left alone.
    if (BubbleController* board = BubbleController::Instance)
        for (BaseBubble* b : listTarget)
            if (std::find(board->bubblesList.begin(), board->bubblesList.end(), b) !=
                board->bubblesList.end())
                CannonController::LiftBubble(*b, false);
    listTarget.clear();
    setActive(false);
}

}  // namespace hexpop
