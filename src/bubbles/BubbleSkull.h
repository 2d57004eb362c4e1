#pragma once
// A skull bubble: when a colour cluster pops next to it, it turns into a minus-three bubble of the
// cluster's colour. A ball landing next to it does nothing; an area effect destroys it.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleSkull : public BaseBubble {
public:
    explicit BubbleSkull(std::string name = "Skull");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// Once per life: the skull goes and, 0.05 s later, a minus bubble of `bbColor` takes its cell.
    virtual void activeNewMinusBall(BubbleColor bbColor);

    bool isExploded = false;  ///< it has already turned

private:
    RoutineHandle turn_;
};

}  // namespace hexpop
