#pragma once
// What a node is told about a touch, after the physics step in which it happened.
#include "platform/Math.h"

namespace hexpop {

class Node;
class Collider;

/// One side's view of a contact. Positions are in design units, in world space.
struct Contact {
    /// This node's collider that touched.
    Collider* collider = nullptr;
    /// The other node and its collider; null when the other node was destroyed before this was told.
    Node* other = nullptr;
    Collider* otherCollider = nullptr;
    /// Unit vector pointing from the other body towards this one (zero when it cannot be known).
    Vec2 normal;
    /// Where the shapes touch.
    Vec2 point;
    /// Where this node was at the instant the touch began. A fast body ends its step past the touch; a
    /// ball that must stop at the first thing it touches goes back here.
    Vec2 touchPosition;
};

/// Implemented by nodes (or helpers attached to them) that react to their colliders' contacts. A node that
/// derives from it is told without registering; `PhysicsWorld::setContactListener` attaches any other.
/// A collision is a touch with a physical response or with a report-only collider; a trigger is a touch
/// where either collider is a trigger.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void onContactBegin(const Contact& /*contact*/) {}
    virtual void onContactEnd(const Contact& /*contact*/) {}
    virtual void onTriggerEnter(const Contact& /*contact*/) {}
    virtual void onTriggerExit(const Contact& /*contact*/) {}
};

}  // namespace hexpop
