#pragma once
// Music and sound effects: three effect channels and one music channel, with the player's two
// switches persisted in "SoundOn" and "MusicOn". Clips are named; the AudioBackend makes them heard.
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/Node.h"
#include "platform/audio/AudioBackend.h"
#include "progress/SoundSwitches.h"

namespace hexpop {

class SoundController : public Node, public SoundSwitches {
public:
    /// The process's controller; a second one created later does not take over.
    static inline SoundController* Instance = nullptr;

    /// Reads the switches from `store` (default on). Both must outlive the controller.
    SoundController(AudioBackend* backend, KeyValueStore* store);
    ~SoundController() override;

    /// Once on a free effect channel: 1, else 2, else layered on 3.
    void PlaySingle(const std::string& clip);
    /// As PlaySingle, but ignored while an earlier accepted call is less than 0.3 s old.
    void PlaySoundEffect(const std::string& clip);
    /// Channel 2, or 3 when 2 is busy.
    void PlaySecond(const std::string& clip);
    void PlayThird(const std::string& clip);
    void PlayMusic(const std::string& clip);
    void StopMusic();
    void StopSoundEffect();

    void ToggleSound(bool isOn, bool withSound);
    void ToggleMusic(bool isOn, bool withSound);
    /// Only while the stored "MusicOn" is not 0.
    void SetMusicVolume(float volume);
    /// The application lost (true) or regained focus.
    void OnApplicationPause(bool paused);

    // SoundSwitches, for the player record.
    void SetSound(bool on, bool click) override { ToggleSound(on, click); }
    void SetMusic(bool on, bool click) override { ToggleMusic(on, click); }
    bool IsSoundOn() const override { return isSoundOn_; }
    bool IsMusicOn() const override { return isMusicOn_; }

    const std::string& currentMusic() const { return musicClip_; }
    bool isGuarded() const { return isPlaying; }

    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

private:
    static constexpr int efxSource1 = 0;
    static constexpr int efxSource2 = 1;
    static constexpr int efxSource3 = 2;

    AudioBackend* backend_;
    KeyValueStore* store_;
    bool isSoundOn_ = true;
    bool isMusicOn_ = true;
    bool isPlaying = false;
    std::string musicClip_;
};

}  // namespace hexpop
