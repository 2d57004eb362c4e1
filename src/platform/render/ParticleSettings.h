#pragma once
// The recipe of a particle effect: how particles are emitted, move, and change over their life.
#include <string>

#include "platform/Math.h"

namespace hexpop {

struct FloatRange {
    float min = 0, max = 0;
};

struct ParticleSettings {
    std::string artKey;        ///< image of each particle; empty draws a disc
    float duration = 1;        ///< seconds of emission per cycle
    bool loop = false;         ///< start a new cycle (and burst) when one ends
    bool playOnEnable = true;  ///< start on the first update after the node becomes active
    bool worldSpace = false;   ///< particles stay where they were born when the emitter moves
    int burst = 0;             ///< particles emitted at the start of each cycle
    float rate = 0;            ///< particles per second during a cycle
    int maxParticles = 256;
    FloatRange lifetime{1, 1};  ///< seconds
    FloatRange speed{0, 0};     ///< units per second
    float direction = 90;       ///< degrees counter-clockwise from +x, in the emitter's space
    float spread = 360;         ///< full cone angle around the direction, degrees
    float spawnRadius = 0;      ///< particles start anywhere in a disc of this radius
    Vec2 gravity{};             ///< units per second squared, in world space
    float drag = 0;             ///< fraction of velocity lost per second
    FloatRange startSize{20, 20};
    float endSizeFactor = 1;  ///< size at the end of life, relative to the start size
    FloatRange spin{0, 0};    ///< degrees per second
    Color startColor = Color::white();
    Color endColor = Color::white();
};

}  // namespace hexpop
