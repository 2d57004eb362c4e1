#pragma once
// A creature in a shell that stops a ball: a ball landing next to it, or a cluster popping next to it,
// frees it (the ball goes). It also goes free when it drops or is destroyed; freed, it flies to the HUD's
// target counter as a bird, without the freed clip of the other targets.
#include <string>

#include "bubbles/BaseBubble.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BubbleTarget2 : public BaseBubble {
public:
    explicit BubbleTarget2(std::string name = "Target2");

    using BaseBubble::Kill;
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;
    void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject,
              bool dropByChecking) override;

    /// Frees the target while its picture still shows.
    void OnHit();

private:
    RoutineHandle pulse_;
};

}  // namespace hexpop
