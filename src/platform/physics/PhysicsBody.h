#pragma once
// The world's record of one node that takes part in physics: its Box2D body, its optional rigid body and
// its colliders. Internal to the physics files.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"

class b2Body;

namespace hexpop {

class Node;
class Rigidbody;
class Collider;
class ContactListener;

struct PhysicsBody {
    explicit PhysicsBody(Node& n);
    ~PhysicsBody();

    Node* node;
    b2Body* body = nullptr;
    /// Without one the body is static: a collider that game code moves by moving its node.
    std::unique_ptr<Rigidbody> rigidbody;
    std::vector<std::unique_ptr<Collider>> colliders;
    /// Set explicitly by `setContactListener`; otherwise the node itself when it is a listener.
    ContactListener* listener = nullptr;
    bool explicitListener = false;
    int layer = 0;
    /// The node's world transform when the body and the node last agreed; a difference means game code moved
    /// it.
    Vec2 syncedPosition;
    float syncedRotation = 0;
    /// Node::transformClock() when they last agreed: a node whose chain has not changed since has not
    /// moved, and its transform need not be computed.
    std::uint64_t syncedClock = 0;
    bool nodeActive = true;
    /// Creation order, which decides which of two moving bodies tests a report-only touch between them.
    std::uint64_t serial = 0;
    /// Where the body went during the current step: its start, every pose it touched something at, its end.
    std::vector<Vec2> path;
};

}  // namespace hexpop
