/*
 * Builds the services of a run in the order they depend on each other: assets, store and settings,
 * audio and sound, player data, analytics, then the saved ball skin. Several are published through
 * process-wide globals, so two contexts alive at once would overwrite each other's. The destructor
 * withdraws those pointers and flushes the store, while the ad services wait until ads() is first
 * called.
 */
#include "app/AppContext.h"

#include "levels/AILevelManager.h"
#include "levels/AuthoringPaths.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/SqliteStore.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "progress/Global.h"
#include "progress/PersistedKeys.h"
#include "progress/PlayerSettings.h"
#include "screens/popups/ShopUI.h"

namespace hexpop::app {

std::unique_ptr<AppContext> AppContext::create(const CommonOptions& options, AudioMode audio, bool persistent,
                                               std::string& error) {
    paths::Folder assets = paths::assetsFolder(options.assets);
    // Missing assets are the one failure that returns null and fills `error`.
    if (!assets) {
        error = assets.error;
        return nullptr;
    }
    Resources::shared().setRoot(assets.path);
    log::info("assets: " + assets.path.string());

    std::unique_ptr<AppContext> app(new AppContext());
    std::filesystem::path dataPath;
    // Naming a data folder turns on saved progress even when `persistent` is false.
    if (persistent || !options.dataDir.empty()) {
        paths::Folder data = paths::dataFolder(options.dataDir);
        // A data folder that cannot be written still lets the player play: the store keeps the
        // progress in memory and says so on screen.
        if (!data) log::warning(data.error);
        dataPath = data.path;
        AuthoringPaths::SetDataFolder(dataPath);
        app->store_ =
            SqliteStore::open(dataPath.empty() ? std::filesystem::path() : paths::storeFile(dataPath));
        PlayerSettings::current().load(*app->store_,
                                       dataPath.empty() ? std::filesystem::path() : dataPath / "settings.txt");
    } else {
        app->store_ = std::make_unique<MemoryStore>();
        PlayerSettings::current().load(*app->store_);
    }

    if (audio == AudioMode::Device) {
        app->audio_ = std::make_unique<MixerAudioBackend>(app->clips_);
    } else {
        // The clock callback points into the heap-allocated context, so it stays valid when the
        // owning pointer is moved to the caller.
        Engine* engine = &app->engine_;
        app->audio_ = std::make_unique<NullAudioBackend>([engine] { return engine->time(); }, app->clips_);
    }
    // The sound controller is handed raw pointers to the backend and the store, so both must exist
    // by now.
    app->sound_ = app->persistentRoot_.createChild<SoundController>(app->audio_.get(), app->store_.get());
    app->general_.pauseAudio = [sound = app->sound_](bool paused) { sound->OnApplicationPause(paused); };
    app->uiSound_ = std::make_unique<UiSoundPlayer>(*app->sound_, app->clips_);
    UiSound::install(app->uiSound_.get());
    app->data_ = std::make_unique<DataController>(app->store_.get(), app->sound_);
    app->data_->Start();
    // The stored switch can only turn balancing on; a stored 0 leaves a flag that is already set
    // as it is.
    if (app->store_->GetInt(PersistedKeys::AdaptiveDifficultyOn, 0) != 0) Global::isUsingAIBalance = true;
    if (Global::isUsingAIBalance)
        AILevelManager::getParamLevelInit(*app->store_, app->data_->Player.CurrentLevel);
    // Recording is on unless the store holds 0, and it needs a data folder to write in.
    if (!dataPath.empty() && app->store_->GetInt(PersistedKeys::AnalyticsOn, 1) != 0) {
        app->analytics_ = std::make_unique<JsonlAnalytics>(dataPath / AnalyticsFileName);
        Analytics::Install(app->analytics_.get());
    }
    // The ball skin chosen in an earlier run, until the shop changes it.
    const std::vector<ListSpriteBall> skins = ShopUI::DefaultSets();
    const int skin = app->store_->GetInt(PersistedKeys::IndexBallSet, 0);
    // An index outside the current list, such as 5 with only four skins, leaves the ball sprites
    // as they were.
    if (skin >= 0 && skin < static_cast<int>(skins.size())) app->general_.spritesBallSet = skins[skin].sprite;
    return app;
}

AdManager& AppContext::ads() {
    // The video service is created first because the ad manager is built on a reference to it.
    // Later calls return the same manager.
    if (!ads_) {
        videoService_ = persistentRoot_.createChild<HouseVideoService>();
        ads_ = persistentRoot_.createChild<AdManager>(*videoService_);
        ads_->Start();
    }
    return *ads_;
}

AppContext::~AppContext() {
    // The globals hold raw pointers to objects this context owns, so they are cleared before its
    // members are destroyed, and only while they still point here, which leaves anything installed
    // since untouched.
    if (analytics_ && &Analytics::Get() == analytics_.get()) Analytics::Install(nullptr);
    if (UiSound::current() == uiSound_.get()) UiSound::install(nullptr);
    // The settings read from this run's store must not outlive it.
    PlayerSettings::current() = PlayerSettings{};
    // Unflushed writes of a clean exit are kept.
    if (store_) store_->Flush();
}

}  // namespace hexpop::app
