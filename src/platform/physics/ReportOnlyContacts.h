#pragma once
// Touches between report-only colliders and solid ones, tested by us rather than by Box2D: its continuous
// collision stops three slops short of touching and so misses grazes, and a ball stopping at the first
// bubble it brushes must never pass one. Each moving body's path through a step (its start, the poses at
// which Box2D made it touch something, its end) is swept against the report-only shapes along the way.
// Internal to the physics files.
#include <memory>
#include <vector>

#include "platform/physics/ContactRecorder.h"

class b2World;
class b2Fixture;

namespace hexpop {

class Collider;
class PhysicsLayers;
struct PhysicsBody;

class ReportOnlyContacts {
public:
    ReportOnlyContacts(const PhysicsLayers& layers, std::vector<ContactEvent>& events)
        : layers_(layers), events_(events) {}

    /// Pairs this class tests, and Box2D must leave alone: no trigger, and one side report-only.
    static bool handles(const b2Fixture* a, const b2Fixture* b);

    /// Starts every moving body's path at its pose before the step.
    void beforeStep(const std::vector<PhysicsBody*>& bodies);
    /// Ends the paths, and records the touches that began along them (earliest first) or ended.
    void afterStep(const b2World& world, const std::vector<PhysicsBody*>& bodies);
    /// Ends every touch of a collider that is going away or stops taking part.
    void end(const Collider& collider);

private:
    struct Touch {
        Collider* mover;
        Collider* other;
        bool seen;
    };

    void record(bool begin, const Collider& mover, const Collider& other, Vec2 moverAt);

    const PhysicsLayers& layers_;
    std::vector<ContactEvent>& events_;
    std::vector<Touch> touching_;
};

}  // namespace hexpop
