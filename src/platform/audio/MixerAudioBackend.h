#pragma once
// The sound card through SDL_mixer. Each of the three effect channels owns a few mixer channels, so a
// clip started on a busy channel layers on top; the music loops on a channel of its own. Without a
// device it plays silently on the wall clock, so the game runs the same.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

struct Mix_Chunk;

namespace hexpop {

class ClipLibrary;

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kVoicesPerChannel = 4;

    /// Opens the default audio device; `library` must outlive the backend.
    explicit MixerAudioBackend(const ClipLibrary& library);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    /// False when no device could be opened and everything plays silently.
    bool isOpen() const { return !silent_; }

    void playEffect(int channel, const std::string& clip) override;
    bool isEffectPlaying(int channel) const override;
    void stopEffects() override;
    void setEffectVolume(int channel, float volume) override;
    void playMusic(const std::string& track) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void pauseAll() override;
    void resumeAll() override;

private:
    struct Sound;
    /// The clip converted to the device's format, made on first use; null for an unknown clip.
    Mix_Chunk* chunk(const std::string& clip);

    const ClipLibrary& library_;
    std::unique_ptr<NullAudioBackend> silent_;
    bool subsystemStarted_ = false;  ///< silent, but the audio subsystem waits to be shut down
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    std::array<std::array<unsigned, kVoicesPerChannel>, kEffectChannels> startedAt_{};
    unsigned started_ = 0;
    int deviceRate_ = 0;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 0;
};

}  // namespace hexpop
