#pragma once
// The base of bubbles, the cannon and the character: a picture child that rules move, scale and fade
// without moving the entity, a circle collider, and a dynamic body only while the entity flies.
#include <string>

#include "platform/Node.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteNode.h"

namespace hexpop {

class AnimatedEntity : public Node {
public:
    explicit AnimatedEntity(std::string name);

    virtual void Move() {}
    virtual void Jump() {}
    /// Captures InitAvatarScale from the picture as authored; templates call it once they are built.
    virtual void Awake();

    /// The picture, a child named "Avatar"; null for an entity without one.
    SpriteNode* Avatar = nullptr;
    /// Present only while the entity flies.
    Rigidbody* Rigid2D = nullptr;
    /// Null when the entity was made without a physics world (board-model tests).
    CircleCollider* Collider = nullptr;
    Vec2 InitAvatarScale{1, 1};
};

}  // namespace hexpop
