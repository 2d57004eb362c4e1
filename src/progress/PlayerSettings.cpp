/*
 * Keeps the display choices in one shared object and copies them to and from the store. Call load
 * first, because it remembers the store that save writes to; until then save returns false. An
 * older settings file is read only when the store holds neither switch, and is removed after its
 * values are saved.
 */
#include "progress/PlayerSettings.h"

#include <fstream>
#include <string>

#include "platform/Log.h"
#include "progress/PersistedKeys.h"

namespace hexpop {
namespace {

// The older game kept "key=1" lines in a file of its own.
void readLegacyFile(const std::filesystem::path& file, PlayerSettings& settings) {
    // A file that cannot be opened yields no lines, so the settings stay as they were.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        // Only an exact "1" after the first '=' means on; "true" or "1 " with a trailing space
        // means off.
        bool on = line.substr(eq + 1) == "1";
        if (key == "fullscreen") settings.fullscreen = on;
        if (key == "colorblind") settings.colorBlind = on;
    }
}

}  // namespace

PlayerSettings& PlayerSettings::current() {
    static PlayerSettings settings;
    return settings;
}

void PlayerSettings::load(KeyValueStore& store, const std::filesystem::path& legacyFile) {
    store_ = &store;
    // One stored switch is enough to make the store win over the older file.
    const bool stored = store.HasKey(PersistedKeys::Fullscreen) || store.HasKey(PersistedKeys::ColorBlind);
    std::error_code ec;
    // With the error code passed in, a failed lookup counts as an absent file instead of throwing.
    if (!stored && !legacyFile.empty() && std::filesystem::exists(legacyFile, ec)) {
        readLegacyFile(legacyFile, *this);
        if (save()) {
            std::filesystem::remove(legacyFile, ec);
            log::info("settings moved from " + legacyFile.string() + " into the store");
        }
        return;
    }
    // An absent switch reads as 0, which is off.
    fullscreen = store.GetInt(PersistedKeys::Fullscreen, 0) == 1;
    colorBlind = store.GetInt(PersistedKeys::ColorBlind, 0) == 1;
    window = {store.GetInt(PersistedKeys::WindowX, 0), store.GetInt(PersistedKeys::WindowY, 0),
              store.GetInt(PersistedKeys::WindowWidth, 0), store.GetInt(PersistedKeys::WindowHeight, 0)};
}

bool PlayerSettings::save() const {
    if (!store_) return false;
    store_->SetInt(PersistedKeys::Fullscreen, fullscreen ? 1 : 0);
    store_->SetInt(PersistedKeys::ColorBlind, colorBlind ? 1 : 0);
    // An empty window is not written, so the place stored earlier survives.
    if (!window.empty()) {
        store_->SetInt(PersistedKeys::WindowX, window.x);
        store_->SetInt(PersistedKeys::WindowY, window.y);
        store_->SetInt(PersistedKeys::WindowWidth, window.width);
        store_->SetInt(PersistedKeys::WindowHeight, window.height);
    }
    store_->Flush();
    return true;
}

}  // namespace hexpop
