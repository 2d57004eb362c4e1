#pragma once
// An audio backend that remembers what was played where; a test says when a channel falls silent.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hexpop::testing {

class FakeAudioBackend : public AudioBackend {
public:
    struct Played {
        int channel;
        std::string clip;
        float volume;  ///< the channel's volume when it started: 0 is not heard
    };

    void playEffect(int channel, const std::string& clip) override {
        played.push_back({channel, clip, volume[channel]});
        sounding[channel] = true;
    }
    bool isEffectPlaying(int channel) const override { return sounding[channel]; }
    void stopEffects() override { sounding.fill(false); }
    void setEffectVolume(int channel, float v) override { volume[channel] = v; }

    void playMusic(const std::string& track) override {
        music = track;
        musicPlaying = true;
    }
    void stopMusic() override { musicPlaying = false; }
    void setMusicVolume(float v) override { musicVolume = v; }

    void pauseAll() override { paused = true; }
    void resumeAll() override { paused = false; }

    /// The clips started, in order.
    std::vector<std::string> clips() const {
        std::vector<std::string> out;
        for (const Played& p : played)
            out.push_back(p.clip);
        return out;
    }

    std::vector<Played> played;
    std::array<bool, kEffectChannels> sounding{};
    std::array<float, kEffectChannels> volume{1, 1, 1};
    std::string music;
    bool musicPlaying = false;
    float musicVolume = 1;
    bool paused = false;
};

}  // namespace hexpop::testing
