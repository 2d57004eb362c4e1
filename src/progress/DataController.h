#pragma once
// Owner of the player record for the whole run: loads it from the persistent store at start-up
// and saves the sound switches.
#include <map>
#include <string>

#include "platform/KeyValueStore.h"
#include "progress/PlayerData.h"
#include "progress/SoundSwitches.h"

namespace hexpop {

class DataController {
public:
    /// The live controller; set on creation, cleared when that controller goes.
    static inline DataController* Instance = nullptr;

    /// `store` must outlive the controller; `sound` may be null (its switches are then skipped).
    explicit DataController(KeyValueStore* store, SoundSwitches* sound = nullptr);
    ~DataController();
    DataController(const DataController&) = delete;
    DataController& operator=(const DataController&) = delete;

    /// Once before the first frame: a fresh record, then LoadLocal.
    void Start();
    /// Reads the progress keys into the record, keeps "levelpass" at least "currentlevel",
    /// zeroes the special bullets and hands the stored sound switches to the sound controller.
    void LoadLocal();
    /// Writes the sound controller's switches and flushes.
    void SaveLocal();
    void Save() { SaveLocal(); }

    void SetSoundSwitches(SoundSwitches* sound) { sound_ = sound; }
    KeyValueStore& Store() const { return *store_; }

    PlayerData Player;
    std::map<std::string, std::string> Data;

private:
    KeyValueStore* store_;
    SoundSwitches* sound_;
};

}  // namespace hexpop
