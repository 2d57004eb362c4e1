#pragma once
// A colour bubble that holds a creature and is a level target: on the board it is a Color bubble of its
// tile's colour, joins colour clusters and pops with them, and scores like one. Popped, dropped or
// destroyed, its creature flies to the HUD's target counter as a bird wearing the bubble's colour.
#include <string>

#include "bubbles/BubbleNormalColor.h"
#include "bubbles/CreatureSkin.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BubbleTargetColor : public BubbleNormalColor {
public:
    explicit BubbleTargetColor(std::string name = "ColorTarget");

    using BaseBubble::Kill;
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void Kill(bool exploded, float delay, float dropForce, Node* dropFromObject,
              bool dropByChecking) override;
    /// The colour bubble's colour, and the creature's skin of that colour.
    void SetColor(BubbleColor c) override;

    /// The creature inside, the picture's first child.
    CreatureSkin* creature() const;

private:
    RoutineHandle pulse_;
};

}  // namespace hexpop
