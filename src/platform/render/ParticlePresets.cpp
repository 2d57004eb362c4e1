/*
 * Keeps the named recipes in one map shared by all callers, made on first use so that add() also
 * works during static initialisation.
 */
#include "platform/render/ParticlePresets.h"

#include <map>

namespace hexpop::ParticlePresets {
namespace {

std::map<std::string, ParticleSettings, std::less<>>& registry() {
    static std::map<std::string, ParticleSettings, std::less<>> presets;
    return presets;
}

}  // namespace

void add(const std::string& name, ParticleSettings settings) {
    registry()[name] = std::move(settings);
}

// The pointer leads into the map: adding other names leaves it valid, clear() does not.
const ParticleSettings* find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

void clear() {
    registry().clear();
}

}  // namespace hexpop::ParticlePresets
