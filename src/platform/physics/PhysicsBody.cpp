/*
 * Destroys the record where Collider and Rigidbody are complete types, as its unique_ptrs require.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hexpop {

PhysicsBody::PhysicsBody(Node& n) : node(&n) {}

PhysicsBody::~PhysicsBody() = default;

}  // namespace hexpop
