#pragma once
// The one place that converts between the game's three spaces. Design space is the 720 x 1280 portrait
// layout (y up) where nodes live; world space is the screen two units tall, in which the small rule
// constants (flight speed 2.5, probe radii, margins) are written; physics space is Box2D's metres,
// chosen so a ball of radius 18 design units is a comfortable 0.18 m body.
#include "platform/Math.h"

namespace hexpop::units {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr float kDesignPerWorld = 640;
constexpr float kDesignPerMetre = 100;

constexpr float worldToDesign(float world) {
    return world * kDesignPerWorld;
}
constexpr float designToWorld(float design) {
    return design / kDesignPerWorld;
}
constexpr Vec2 worldToDesign(Vec2 world) {
    return world * kDesignPerWorld;
}
constexpr Vec2 designToWorld(Vec2 design) {
    return design / kDesignPerWorld;
}

constexpr float designToMetres(float design) {
    return design / kDesignPerMetre;
}
constexpr float metresToDesign(float metres) {
    return metres * kDesignPerMetre;
}
constexpr Vec2 designToMetres(Vec2 design) {
    return design / kDesignPerMetre;
}
constexpr Vec2 metresToDesign(Vec2 metres) {
    return metres * kDesignPerMetre;
}

}  // namespace hexpop::units
