#pragma once
// The player's display choices, which outlive a run: full screen and the colour-blind symbols. They
// are entries of the player's store like everything else kept; a settings file from an older
// version of the game is read once, moved into the store and removed.
#include <filesystem>

#include "platform/KeyValueStore.h"
#include "platform/render/WindowPlacement.h"

namespace hexpop {

struct PlayerSettings {
    bool fullscreen = false;
    bool colorBlind = false;  ///< every colour bubble also shows its colour's symbol
    WindowPlace window;       ///< where the window was when the game last closed in a window; empty: never

    /// The run's settings; defaults until `load`.
    static PlayerSettings& current();

    /// Reads the settings from `store`, which must outlive these settings, and remembers it for
    /// `save`. When the store holds none yet and `legacyFile` exists, its values are taken, saved
    /// into the store and the file is removed (kept when the store cannot take them).
    void load(KeyValueStore& store, const std::filesystem::path& legacyFile = {});
    /// Writes the settings into the store and flushes; false without a store.
    bool save() const;

private:
    KeyValueStore* store_ = nullptr;
};

}  // namespace hexpop
