/*
 * Lets a sprite drift in straight lines around its parent's origin. Switching it on picks a random
 * velocity and a starting offset along it; update then moves the sprite and picks a new velocity
 * at the rim. The arithmetic is in template units, converted by kUnit on reading and writing the
 * position.
 */
#include "bubbles/Fairy.h"

#include "platform/Random.h"

namespace hexpop {
namespace {

constexpr float kUnit = 64;  // design units per template unit
constexpr Vec2 kFairySize{36, 36};

/// Each of x and y uniform in [-1, 1], normalised.
Vec3 RandomDirection(Random& random) {
    const Vec2 d{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
    return Vec3(d.normalized());
}

/// k × `step`, k a uniform integer from 1 to 5.
float RandomSpeed(Random& random, float step) {
    return step * static_cast<float>(random.range(1, 6));
}

}  // namespace

Fairy::Fairy(std::string name, std::string artKey)
    : SpriteNode(std::move(name), std::move(artKey), kFairySize) {
    Random& random = Random::game();
    velocity = RandomDirection(random) * RandomSpeed(random, 0.01f);
}

void Fairy::onEnable() {
    Random& random = Random::game();
    velocity = RandomDirection(random) * RandomSpeed(random, 0.1f);
    setLocalPosition(velocity * random.range(0.4f, 0.8f) * kUnit);
}

void Fairy::update(float dt) {
    Vec3 local = localPosition() / kUnit;
    local += velocity * dt;
    if (local.length() > kRadius) {
        // The step over the rim is undone, so the sprite stands still for this frame.
        local -= velocity * dt;
        Random& random = Random::game();
        // At 0.3 from the parent the inward term is only 0.015 long against a unit direction, so
        // the new heading stays mostly random.
        velocity = (RandomDirection(random) + local * -0.05f);
        // The floor of 1e-6 prevents a division by zero; the new speed is 0.1 to 0.5.
        velocity = velocity / std::max(velocity.length(), 1e-6f) * RandomSpeed(random, 0.1f);
    }
    setLocalPosition(local * kUnit);
}

}  // namespace hexpop
