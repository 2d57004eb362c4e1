#pragma once
// A line effect whose texture scrolls one texture height per second.
#include <string>

#include "platform/Node.h"

namespace hexpop {

class EffectLine : public Node {
public:
    explicit EffectLine(std::string name = "EffectLine") : Node(std::move(name)) {}

    /// The material's main texture offset, in texture sizes.
    Vec2 textureOffset;

    void update(float dt) override { textureOffset.y -= dt; }
};

}  // namespace hexpop
