/*
 * Routes effects to three backend channels, starts and stops music, and stores the player's sound
 * and music switches. PlaySingle, PlaySecond and PlayThird differ in which channels they try
 * first; PlaySoundEffect puts a short guard against repeats before PlaySingle. The toggles write
 * the setting, flush it and then change the backend's volume.
 */
#include "services/SoundController.h"

#include "platform/Engine.h"
#include "progress/PersistedKeys.h"
#include "services/UISfxController.h"

namespace hexpop {
namespace {

// Falls back to a fixed id when no UI clip holder exists, so a toggle can still click.
std::string buttonClip() {
    return UISfxController::Instance ? UISfxController::Instance->SfxButton : "SfxButton";
}

}  // namespace

SoundController::SoundController(AudioBackend* backend, KeyValueStore* store)
    : Node("SoundController"), backend_(backend), store_(store) {
    if (!Instance) Instance = this;
    // A missing key counts as on.
    isSoundOn_ = store_->GetInt(PersistedKeys::SoundOn, 1) != 0;
    isMusicOn_ = store_->GetInt(PersistedKeys::MusicOn, 1) != 0;
}

SoundController::~SoundController() {
    if (Instance == this) Instance = nullptr;
}

void SoundController::PlaySingle(const std::string& clip) {
    // A playing effect is never cut: the last channel takes the overflow layered.
    int channel = efxSource3;
    if (!backend_->isEffectPlaying(efxSource1))
        channel = efxSource1;
    else if (!backend_->isEffectPlaying(efxSource2))
        channel = efxSource2;
    backend_->playEffect(channel, clip);
}

void SoundController::PlaySoundEffect(const std::string& clip) {
    // Drops any call within 0.3 seconds of the last accepted one, whatever its clip: after one at
    // 0, a call at 0.2 is silent. Without an engine there is no timer, so the guard is released at
    // once.
    if (isPlaying) return;
    isPlaying = true;
    if (Engine* engine = Engine::current())
        engine->scheduler().delay(
            this, 0.3, [this] { isPlaying = false; }, "soundGuard");
    else
        isPlaying = false;
    PlaySingle(clip);
}

void SoundController::PlaySecond(const std::string& clip) {
    backend_->playEffect(backend_->isEffectPlaying(efxSource2) ? efxSource3 : efxSource2, clip);
}

void SoundController::PlayThird(const std::string& clip) {
    backend_->playEffect(efxSource3, clip);
}

void SoundController::PlayMusic(const std::string& clip) {
    musicClip_ = clip;
    backend_->playMusic(clip);
}

void SoundController::StopMusic() {
    backend_->stopMusic();
}

void SoundController::StopSoundEffect() {
    backend_->stopEffects();
}

void SoundController::ToggleSound(bool isOn, bool withSound) {
    isSoundOn_ = isOn;
    store_->SetInt(PersistedKeys::SoundOn, isOn ? 1 : 0);
    store_->Flush();
    // Effects are muted by volume, not stopped.
    for (int channel = 0; channel < AudioBackend::kEffectChannels; ++channel)
        backend_->setEffectVolume(channel, isOn ? 1.0f : 0.0f);
    // Played after the volume change, so switching on is audible and switching off is not.
    if (withSound) PlaySingle(buttonClip());
}

void SoundController::ToggleMusic(bool isOn, bool withSound) {
    isMusicOn_ = isOn;
    store_->SetInt(PersistedKeys::MusicOn, isOn ? 1 : 0);
    store_->Flush();
    backend_->setMusicVolume(isOn ? 1.0f : 0.0f);
    if (withSound) PlaySingle(buttonClip());
}

void SoundController::SetMusicVolume(float volume) {
    // Ignored while music is off, so a volume change cannot bring it back.
    if (store_->GetInt(PersistedKeys::MusicOn, 1) != 0) backend_->setMusicVolume(volume);
}

void SoundController::OnApplicationPause(bool paused) {
    if (paused)
        backend_->pauseAll();
    else
        backend_->resumeAll();
}

}  // namespace hexpop
