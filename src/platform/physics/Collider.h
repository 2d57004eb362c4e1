#pragma once
// A collision shape on a node. Sizes are in design units and ignore the node's scale. Colliders are made
// and owned by the PhysicsWorld (`addCircleCollider` …) and die with their node.
#include <memory>

#include "platform/Math.h"

class b2Shape;
class b2Fixture;

namespace hexpop {

class Node;
class PhysicsWorld;
struct PhysicsBody;

class Collider {
public:
    virtual ~Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    Node& node() const;

    /// A disabled collider touches nothing and is invisible to queries; its contacts end.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// A trigger reports enter and exit but never pushes.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    /// A report-only collider reports the touch as a collision but gives no physical response, with
    /// continuous detection against fast bodies: a flying ball can stop at the first one it touches.
    bool reportOnly() const { return reportOnly_; }
    void setReportOnly(bool reportOnly);

    /// The shape's centre relative to the node, in design units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    float friction() const { return friction_; }
    void setFriction(float friction);
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);

protected:
    Collider(PhysicsWorld& world, PhysicsBody& owner, Vec2 offset);
    /// Applies a size change to the live shape, keeping the contacts it has.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class ReportOnlyContacts;
    /// The shape in metres, relative to the body.
    virtual std::unique_ptr<b2Shape> makeShape() const = 0;

    PhysicsWorld* world_;
    PhysicsBody* owner_;
    b2Fixture* fixture_ = nullptr;
    bool enabled_ = true;
    bool trigger_ = false;
    bool reportOnly_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float restitution_ = 0;
};

/// The collider a Box2D fixture was made for.
Collider* colliderOf(const b2Fixture* fixture);

}  // namespace hexpop
