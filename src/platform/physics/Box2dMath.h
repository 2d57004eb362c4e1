#pragma once
// Design-unit vectors to Box2D metres and back; used only inside the physics files.
#include <box2d/b2_math.h>

#include "platform/Units.h"

namespace hexpop::physics {

inline b2Vec2 toB2(Vec2 design) {
    Vec2 m = units::designToMetres(design);
    return {m.x, m.y};
}
inline Vec2 fromB2(b2Vec2 metres) {
    return units::metresToDesign(Vec2{metres.x, metres.y});
}

}  // namespace hexpop::physics
