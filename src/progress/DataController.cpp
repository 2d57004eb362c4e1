/*
 * Moves progress and sound switches between the store, the player record and the sound controller.
 * Start replaces the record and then loads it, so anything set in the record earlier is lost.
 * Switches go to the sound controller on load and come back on SaveLocal.
 */
#include "progress/DataController.h"

#include "platform/Log.h"
#include "progress/PersistedKeys.h"

namespace hexpop {

DataController::DataController(KeyValueStore* store, SoundSwitches* sound) : store_(store), sound_(sound) {
    Instance = this;
}

DataController::~DataController() {
    // A newer controller may have taken over Instance, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void DataController::Start() {
    Player = PlayerData{};
    LoadLocal();
}

void DataController::LoadLocal() {
    int levelPass = store_->GetInt(PersistedKeys::LevelPass, 1);
    Player.CurrentLevel = store_->GetInt(PersistedKeys::CurrentLevel, 1);
    // Raises the stored value but never lowers it: a current level of 7 lifts 5 to 7, while 5
    // leaves 7 alone.
    if (Player.CurrentLevel >= levelPass) {
        store_->SetInt(PersistedKeys::LevelPass, Player.CurrentLevel);
        store_->Flush();
    }
    log::info("current level " + std::to_string(Player.CurrentLevel));
    // A fresh record's list is empty, so it must be sized here before it can be indexed by kind.
    Player.SpecialBullets.assign(PlayerData::BubbleKindCount, 0);
    bool soundOn = store_->GetInt(PersistedKeys::SoundOn, 1) == 1;
    bool musicOn = store_->GetInt(PersistedKeys::MusicOn, 1) == 1;
    if (sound_) {
        sound_->SetSound(soundOn, false);
        sound_->SetMusic(musicOn, false);
    }
}

void DataController::SaveLocal() {
    if (sound_) {
        store_->SetInt(PersistedKeys::SoundOn, sound_->IsSoundOn() ? 1 : 0);
        store_->SetInt(PersistedKeys::MusicOn, sound_->IsMusicOn() ? 1 : 0);
    }
    store_->Flush();
}

}  // namespace hexpop
