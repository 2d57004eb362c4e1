#pragma once
// The bird a freed target becomes: it lives in the HUD, waits a moment, then steers towards the target
// counter (accelerating at 5 world units/s², between 0.2 and 0.6 world units/s, facing its way), shrinks
// away in 0.25 s when it is within 0.025 of it or after 6 s of flight, and then reports its arrival.
#include <functional>

#include "bubbles/CreatureSkin.h"
#include "platform/Node.h"
#include "platform/Scheduler.h"

namespace hexpop {

class TargetBird : public Node {
public:
    static constexpr const char* kTemplate = "Bird";
    static constexpr float kArriveDistance = 0.025f;  ///< world units
    static constexpr float kMaxFlightSeconds = 6;
    static constexpr float kShrinkSeconds = 0.25f;

    TargetBird();

    /// The picture, the bird's first child.
    CreatureSkin* skeleton() const { return skeleton_; }
    /// Flies to `icon` (a node of the same tree; null ends the flight where the bird is) and calls
    /// `arrived` once it has shrunk away. The icon pulses when the bird reaches it.
    void flyTo(Node* icon, std::function<void()> arrived);
    bool flying() const { return flight_.running(); }

private:
    Routine Flight(Node* icon, std::function<void()> arrived);

    CreatureSkin* skeleton_ = nullptr;
    RoutineHandle flight_;
};

}  // namespace hexpop
