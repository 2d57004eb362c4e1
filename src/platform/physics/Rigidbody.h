#pragma once
// The moving part of a physics node. Made by `PhysicsWorld::addRigidbody` and owned by the world; it
// lives until `removeRigidbody` or until its node is destroyed. Units: design units, seconds, mass in
// kilograms (1 by default, whatever the colliders' size, so an impulse of f gives a body at rest the
// velocity f).
#include "platform/Math.h"

namespace hexpop {

class Node;
class PhysicsWorld;
struct PhysicsBody;

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody {
public:
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;

    Node& node() const;

    BodyType type() const;
    void setType(BodyType type);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// An instantaneous push through the centre of mass: the velocity changes by impulse / mass.
    void addImpulse(Vec2 impulse);
    /// A force for the next step only.
    void addForce(Vec2 force);

    float gravityScale() const;
    void setGravityScale(float scale);
    float mass() const { return mass_; }
    void setMass(float mass);

    /// Continuous collision against other moving bodies too, for fast bodies such as a flying ball.
    bool isBullet() const;
    void setBullet(bool bullet);

    /// A frozen body never turns, and its node's rotation is left alone.
    bool freezeRotation() const;
    void setFreezeRotation(bool freeze);

    /// A disabled body takes no part in the simulation, contacts or queries.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    friend class PhysicsWorld;
    Rigidbody(PhysicsWorld& world, PhysicsBody& owner);

    PhysicsWorld* world_;
    PhysicsBody* owner_;
    float mass_ = 1;
    bool enabled_ = true;
};

}  // namespace hexpop
