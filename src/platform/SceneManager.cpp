/*
 * Holds a requested scene name until applyPending() destroys the old scene, then creates and
 * builds the new one. The name is checked when requested, so a bad one leaves the current scene
 * alone.
 */
#include "platform/SceneManager.h"

#include "platform/Log.h"

namespace hexpop {

SceneManager::~SceneManager() {
    unload();
}

void SceneManager::registerScene(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool SceneManager::hasScene(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

bool SceneManager::load(std::string_view name) {
    if (!hasScene(name)) {
        log::error("scene '" + std::string(name) + "' is not registered");
        return false;
    }
    if (pending_) {
        log::info("scene '" + std::string(name) + "' ignored: '" + *pending_ + "' is loading");
        return false;
    }
    pending_ = std::string(name);
    return true;
}

void SceneManager::applyPending() {
    if (!pending_) return;
    std::string name = std::move(*pending_);
    // Cleared before any scene code runs, so a load() made while the old tree dies or the new one
    // builds is kept for the next call.
    pending_.reset();
    unload();
    // load() admitted the name and no entry is ever removed, so find() succeeds.
    current_ = factories_.find(name)->second();
    if (!current_) {
        log::error("scene '" + name + "' could not be created");
        return;
    }
    currentName_ = std::move(name);
    current_->build();
}

void SceneManager::unload() {
    // reset() clears the pointer before the tree dies, so current() is null during its destruction.
    current_.reset();
    currentName_.clear();
}

}  // namespace hexpop
