#pragma once
// A creature's picture that wears one of several skins: the art key is a fixed prefix followed by the
// skin's name ("bird_" + "blue").
#include <string>

#include "platform/render/SpriteNode.h"

namespace hexpop {

class CreatureSkin : public SpriteNode {
public:
    CreatureSkin(std::string name, std::string prefix, Vec2 size, std::string skin);

    const std::string& skin() const { return skin_; }
    /// Wears `skin` from now on.
    void setSkin(std::string skin);

private:
    std::string prefix_;
    std::string skin_;
};

}  // namespace hexpop
