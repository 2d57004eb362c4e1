/*
 * Builds numbered clip ids, draws one of them at random, and keeps the shared Instance pointer in
 * step with the controller's lifetime.
 */
#include "services/GameSfxController.h"

#include "platform/Random.h"

namespace hexpop {

std::vector<std::string> ClipVariants(const std::string& name, int count) {
    std::vector<std::string> clips;
    for (int i = 0; i < count; ++i)
        clips.push_back(name + std::to_string(i));
    return clips;
}

std::string PickClip(const std::vector<std::string>& clips) {
    if (clips.empty()) return {};
    return clips[Random::game().range(0, static_cast<int>(clips.size()))];
}

GameSfxController::GameSfxController() : Node("GameSfxController") {
    Instance = this;
}

GameSfxController::~GameSfxController() {
    // A newer controller may have taken over Instance; destroying the older one must not clear it.
    if (Instance == this) Instance = nullptr;
}

}  // namespace hexpop
