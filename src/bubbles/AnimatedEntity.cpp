/*
 * Names the node and records its picture's scale; without a picture InitAvatarScale stays 1, 1.
 */
#include "bubbles/AnimatedEntity.h"

namespace hexpop {

AnimatedEntity::AnimatedEntity(std::string name) : Node(std::move(name)) {}

void AnimatedEntity::Awake() {
    if (Avatar) InitAvatarScale = Avatar->localScale();
}

}  // namespace hexpop
