#pragma once
// The fairy's own picture, which flutters about its flying parent: it drifts at a small random velocity
// and, once farther than 0.3 from the parent, steps back and turns inwards. Its distances are those of the
// fairy template, drawn at a tenth of the world's scale (one unit is 64 design units).
#include <string>

#include "platform/render/SpriteNode.h"

namespace hexpop {

class Fairy : public SpriteNode {
public:
    static constexpr float kRadius = 0.3f;

    Fairy(std::string name, std::string artKey);

    void update(float dt) override;

    Vec3 velocity;  ///< template units per second

protected:
    void onEnable() override;
};

}  // namespace hexpop
