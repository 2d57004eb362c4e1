#pragma once
// Box2D's callbacks during a step only record what happened; the world tells the nodes after the step,
// when the game may change the world again. Internal to the physics files.
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "platform/Math.h"

namespace hexpop {

class Node;
class Collider;
class PhysicsLayers;

struct ContactEvent {
    bool begin = true;
    bool trigger = false;
    /// A side whose collider has been removed since is not told; the other side then sees no other node.
    Collider* a = nullptr;
    Collider* b = nullptr;
    Node* nodeA = nullptr;
    Node* nodeB = nullptr;
    Vec2 normal;  // from a towards b
    Vec2 point;
    Vec2 touchA, touchB;
};

class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    ContactRecorder(const PhysicsLayers& layers, std::vector<ContactEvent>& events)
        : layers_(layers), events_(events) {}

    /// Box2D never pairs a report-only collider with a solid one: ReportOnlyContacts tests those pairs.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Remembers where moving bodies touch things, the corners of their path through the step.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    void record(b2Contact* contact, bool begin);

    const PhysicsLayers& layers_;
    std::vector<ContactEvent>& events_;
};

}  // namespace hexpop
