#pragma once
// Where the sound controller's channels go: the SDL_mixer device in a window, silence when headless.
// Clips and music tracks are named ("SfxBallShot", "SfxBallPops2", "bgm_game_1"); see ClipLibrary.
#include <string>

namespace hexpop {

class AudioBackend {
public:
    static constexpr int kEffectChannels = 3;

    virtual ~AudioBackend() = default;
    /// Starts `clip` on effect channel 0..2; a clip already playing there keeps playing underneath.
    virtual void playEffect(int channel, const std::string& clip) = 0;
    /// True while any clip started on the channel is still sounding.
    virtual bool isEffectPlaying(int channel) const = 0;
    virtual void stopEffects() = 0;
    virtual void setEffectVolume(int channel, float volume) = 0;

    virtual void playMusic(const std::string& track) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// The application lost or regained focus.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace hexpop
