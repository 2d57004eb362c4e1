#pragma once
// A creature locked in a jail. On the board it reports the kind Brick, so it never joins a colour
// cluster; a ball that lands next to it simply joins the board. It goes free only when it drops or an
// area effect destroys it, and then flies to the HUD's target counter as a bird.
#include <string>

#include "bubbles/BaseBubble.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BubbleJailDino : public BaseBubble {
public:
    explicit BubbleJailDino(std::string name = "JailDino");

    using BaseBubble::Kill;
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// Hangs a live ball that landed next to it.
    void OnHit(BaseBubble* hitTarget) override;
    void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject,
              bool dropByChecking) override;

private:
    RoutineHandle pulse_;
};

}  // namespace hexpop
