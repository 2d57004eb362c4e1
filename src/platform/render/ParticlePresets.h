#pragma once
// Named particle effects ("SparkExplosion2D"), registered by game code at start-up and used by name.
#include <string>

#include "platform/render/ParticleSettings.h"

namespace hexpop {

namespace ParticlePresets {

/// Adds or replaces the preset of that name.
void add(const std::string& name, ParticleSettings settings);
/// The preset of that name, or null.
const ParticleSettings* find(const std::string& name);
void clear();

}  // namespace ParticlePresets

}  // namespace hexpop
