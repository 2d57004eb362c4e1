#pragma once
// A fairy released from a fairy bubble: after 0.2 s it homes in on its target bubble (pulled at 2.8 world
// units/s², between 0.5 and 0.85 world units/s, straight at it after 0.5 s) and destroys it as its kind
// says: a jelly creature bursts whole, a power bubble goes off, a shell breaks. A target that has left
// the board meanwhile is spared and the fairy just vanishes. It is a running board effect while it flies.
#include "platform/Node.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BaseBubble;

class FairyFly : public Node {
public:
    static constexpr const char* kTemplate = "FairyFly";
    static constexpr float kArriveDistance = 0.05f;  ///< world units

    FairyFly();

    /// Flies to `target` and destroys it; the fairy then returns to the pool.
    void flyToTarget(BaseBubble* target);

    Vec2 velocity;  ///< world units per second

private:
    Routine Flight(BaseBubble* target, Vec2 cell);

    RoutineHandle flight_;
};

}  // namespace hexpop
