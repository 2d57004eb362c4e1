#pragma once
// Owns the current scene and switches scenes at the end of a frame: the old tree is destroyed first
// (its singletons cleared, its routines stopped), then the new one is created and built.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Scene.h"

namespace hexpop {

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager() = default;
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(std::string name, Factory factory);
    bool hasScene(std::string_view name) const;

    /// Asks for the switch to `name` at the end of this frame. While a switch is asked for, later
    /// requests are ignored, so two quick presses load one scene. An unknown name is logged and
    /// ignored. True when this request is the one that will be loaded.
    bool load(std::string_view name);
    bool hasPending() const { return pending_.has_value(); }
    /// Performs a requested switch now; the engine calls it at the end of each frame.
    void applyPending();
    /// Destroys the current scene, leaving none.
    void unload();

    Scene* current() const { return current_.get(); }
    const std::string& currentName() const { return currentName_; }

    /// Any scene may ask to end the program (a quit confirmation's yes); the driver that runs the
    /// frames sees it and closes down cleanly.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::unique_ptr<Scene> current_;
    std::string currentName_;
    std::optional<std::string> pending_;
    bool quitRequested_ = false;
};

}  // namespace hexpop
