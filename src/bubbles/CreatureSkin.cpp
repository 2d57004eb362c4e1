/*
 * Keeps the art key in step with the skin: the constructor also goes through setSkin, once prefix_
 * is set.
 */
#include "bubbles/CreatureSkin.h"

namespace hexpop {

CreatureSkin::CreatureSkin(std::string name, std::string prefix, Vec2 size, std::string skin)
    : SpriteNode(std::move(name), "", size), prefix_(std::move(prefix)) {
    setSkin(std::move(skin));
}

void CreatureSkin::setSkin(std::string skin) {
    skin_ = std::move(skin);
    setArtKey(prefix_ + skin_);
}

}  // namespace hexpop
