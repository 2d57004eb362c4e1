#pragma once
// A creature in a bubble that a flying ball frees by passing through it: its touch area is a trigger, so
// the ball flies on. It also goes free when it drops or is destroyed; freed, it flies to the HUD's target
// counter as a bird.
#include <string>

#include "bubbles/BaseBubble.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BubbleTarget : public BaseBubble {
public:
    explicit BubbleTarget(std::string name = "Target");

    using BaseBubble::Kill;
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// A flying ball (another physics layer, a kind from Color on) frees the target.
    void OnHit(BaseBubble* hitTarget) override;
    void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject,
              bool dropByChecking) override;

    /// Frees the target while its picture still shows.
    void OnHit();
    void onTriggerEnter(const Contact& contact) override;

private:
    RoutineHandle pulse_;
};

}  // namespace hexpop
