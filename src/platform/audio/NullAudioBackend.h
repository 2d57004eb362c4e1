#pragma once
// Silent output for headless runs and tests. It follows a given clock, so "is the channel busy"
// turns false when the clip would have ended, and it records what was played.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hexpop {

class ClipLibrary;

class NullAudioBackend final : public AudioBackend {
public:
    using Clock = std::function<double()>;                        // seconds
    using Durations = std::function<double(const std::string&)>;  // a clip's length in seconds

    struct PlayedEffect {
        int channel;
        std::string clip;
        double time;
    };

    NullAudioBackend(Clock clock, Durations durations);
    /// Takes the clip lengths from `library`, which must outlive the backend.
    NullAudioBackend(Clock clock, const ClipLibrary& library);

    void playEffect(int channel, const std::string& clip) override;
    bool isEffectPlaying(int channel) const override;
    void stopEffects() override;
    void setEffectVolume(int channel, float volume) override;
    void playMusic(const std::string& track) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void pauseAll() override;
    void resumeAll() override;

    /// Every effect started, in order.
    const std::vector<PlayedEffect>& effects() const { return effects_; }
    /// Every `playMusic` track, in order.
    const std::vector<std::string>& musicTracks() const { return musicTracks_; }
    /// The track playing now; empty after `stopMusic`.
    const std::string& currentMusic() const { return currentMusic_; }
    float effectVolume(int channel) const;
    float musicVolume() const { return musicVolume_; }
    bool isPaused() const { return paused_; }
    void clearRecord();

private:
    double now() const;

    Clock clock_;
    Durations durations_;
    std::array<double, kEffectChannels> endTimes_{};
    std::array<float, kEffectChannels> volumes_{1, 1, 1};
    float musicVolume_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0;
    std::vector<PlayedEffect> effects_;
    std::vector<std::string> musicTracks_;
    std::string currentMusic_;
};

}  // namespace hexpop
