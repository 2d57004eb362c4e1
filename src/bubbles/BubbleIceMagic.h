#pragma once
// An ice-magic bubble: when a colour cluster pops next to it, it turns into an ordinary colour bubble
// of the cluster's colour. A ball landing next to it does nothing; an area effect destroys it. It gives
// no score.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleIceMagic : public BaseBubble {
public:
    explicit BubbleIceMagic(std::string name = "IceMagic");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// Once per life: the bubble bursts in ice and, 0.05 s later, a colour bubble of `bbColor` takes
    /// its cell.
    void activeNewColorBall(BubbleColor bbColor);

    bool isExploded = false;  ///< it has already turned

private:
    RoutineHandle turn_;
};

}  // namespace hexpop
