#pragma once
// Everything that outlives a scene: the engine, the player's store and record, the sound, the
// shipped resources. Created once per run by a command; the drivers run scenes on top of it.
#include <memory>
#include <string>

#include "app/Commands.h"
#include "app/UiSoundPlayer.h"
#include "board/GeneralController.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Node.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLibrary.h"
#include "progress/DataController.h"
#include "progress/JsonlAnalytics.h"
#include "services/HouseVideoService.h"
#include "services/RewardedVideo.h"
#include "services/SoundController.h"

namespace hexpop::app {

enum class AudioMode { Device, Silent };

class AppContext {
public:
    /// Resolves the folders, opens the store and starts the sound; null with `error` set when the
    /// assets or the data folder cannot be used. Without a data folder option a headless run keeps
    /// its progress in memory, so it never touches the player's own.
    static std::unique_ptr<AppContext> create(const CommonOptions& options, AudioMode audio, bool persistent,
                                              std::string& error);
    ~AppContext();

    Engine& engine() { return engine_; }
    KeyValueStore& store() { return *store_; }
    SoundController& sound() { return *sound_; }
    DataController& data() { return *data_; }
    const ClipLibrary& clips() { return clips_; }
    /// The run's one rewarded-video front, started on first use; every scene shares it.
    AdManager& ads();
    AudioBackend& audio() { return *audio_; }

private:
    AppContext() = default;

    ClipLibrary clips_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<KeyValueStore> store_;
    GeneralController general_;
    Node persistentRoot_{"Persistent"};
    SoundController* sound_ = nullptr;
    std::unique_ptr<UiSoundPlayer> uiSound_;
    std::unique_ptr<DataController> data_;
    std::unique_ptr<JsonlAnalytics> analytics_;
    HouseVideoService* videoService_ = nullptr;
    AdManager* ads_ = nullptr;
    // Last member, so it goes first: the scene it runs is destroyed while the services still exist.
    Engine engine_;
};

}  // namespace hexpop::app
