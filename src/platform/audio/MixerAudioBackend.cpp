#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/Log.h"
#include "platform/audio/AlsaCards.h"
#include "platform/audio/AlsaMessages.h"
#include "platform/audio/ClipLibrary.h"

namespace hexpop {
namespace {

constexpr int kMusicChannel = AudioBackend::kEffectChannels * MixerAudioBackend::kVoicesPerChannel;

int voiceOf(int channel, int voice) {
    return channel * MixerAudioBackend::kVoicesPerChannel + voice;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

struct MixerAudioBackend::Sound {
    std::vector<Uint8> bytes;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    ~Sound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

MixerAudioBackend::MixerAudioBackend(const ClipLibrary& library) : library_(library) {
    routeAlsaMessagesToLog();
    // Without a sound card ALSA has no device to open, yet SDL would choose it and keep a thread
    // that looks for new cards every few seconds for the whole game: only the sound servers are
    // tried then. A driver chosen by hand (SDL_AUDIODRIVER in the environment) still wins.
    if (!alsaHasSoundCard()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    // A machine without a sound card plays silently; that is no fault of the game, so it is told
    // at info level only.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(std::string("audio: no sound, SDL audio failed: ") + SDL_GetError());
    } else if (Mix_OpenAudio(ClipLibrary::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        log::info(std::string("audio: no sound, cannot open the device: ") + Mix_GetError());
        // Quitting the subsystem now would wait up to 0.1 s for its device-watching thread, in the
        // middle of start-up; the destructor does it instead.
        subsystemStarted_ = true;
    } else {
        Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
        Mix_AllocateChannels(kMusicChannel + 1);
        Mix_ReserveChannels(kMusicChannel + 1);
        log::info("audio: " + std::string(SDL_GetCurrentAudioDriver()) + " at " +
                  std::to_string(deviceRate_) + " Hz, " + std::to_string(deviceChannels_) + " channels");
        return;
    }
    silent_ = std::make_unique<NullAudioBackend>(wallSeconds, library);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (silent_) {
        if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HaltChannel(-1);
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& clip) {
    if (auto it = sounds_.find(clip); it != sounds_.end()) return it->second ? it->second->chunk : nullptr;
    std::unique_ptr<Sound>& sound = sounds_[clip];
    if (!library_.has(clip)) {
        log::warning("audio: no sound named \"" + clip + "\"");
        return nullptr;
    }
    const Clip& pcm = library_.clip(clip);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), ClipLibrary::kSampleRate,
                          deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        log::warning("audio: cannot convert \"" + clip + "\": " + SDL_GetError());
        return nullptr;
    }
    const auto bytes = static_cast<int>(pcm.samples.size() * sizeof(std::int16_t));
    auto made = std::make_unique<Sound>();
    made->bytes.resize(static_cast<std::size_t>(bytes) *
                       static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(made->bytes.data(), pcm.samples.data(), static_cast<std::size_t>(bytes));
    int length = bytes;
    if (convert.needed) {
        convert.buf = made->bytes.data();
        convert.len = bytes;
        if (SDL_ConvertAudio(&convert) != 0) {
            log::warning("audio: cannot convert \"" + clip + "\": " + SDL_GetError());
            return nullptr;
        }
        length = convert.len_cvt;
    }
    made->bytes.resize(static_cast<std::size_t>(length));
    made->chunk = Mix_QuickLoad_RAW(made->bytes.data(), static_cast<Uint32>(length));
    sound = std::move(made);
    return sound->chunk;
}

void MixerAudioBackend::playEffect(int channel, const std::string& clip) {
    if (silent_) return silent_->playEffect(channel, clip);
    if (channel < 0 || channel >= kEffectChannels) {
        log::warning("audio: no effect channel " + std::to_string(channel));
        return;
    }
    Mix_Chunk* sound = chunk(clip);
    if (!sound) return;
    // A free voice of the channel if there is one; otherwise the oldest gives way.
    auto& started = startedAt_[static_cast<std::size_t>(channel)];
    int chosen = 0;
    for (int voice = 0; voice < kVoicesPerChannel; ++voice) {
        if (!Mix_Playing(voiceOf(channel, voice))) {
            chosen = voice;
            break;
        }
        if (started[static_cast<std::size_t>(voice)] < started[static_cast<std::size_t>(chosen)])
            chosen = voice;
    }
    started[static_cast<std::size_t>(chosen)] = ++started_;
    Mix_PlayChannel(voiceOf(channel, chosen), sound, 0);
}

bool MixerAudioBackend::isEffectPlaying(int channel) const {
    if (silent_) return silent_->isEffectPlaying(channel);
    if (channel < 0 || channel >= kEffectChannels) return false;
    for (int voice = 0; voice < kVoicesPerChannel; ++voice)
        if (Mix_Playing(voiceOf(channel, voice))) return true;
    return false;
}

void MixerAudioBackend::stopEffects() {
    if (silent_) return silent_->stopEffects();
    for (int i = 0; i < kMusicChannel; ++i)
        Mix_HaltChannel(i);
}

void MixerAudioBackend::setEffectVolume(int channel, float volume) {
    if (silent_) return silent_->setEffectVolume(channel, volume);
    if (channel < 0 || channel >= kEffectChannels) return;
    for (int voice = 0; voice < kVoicesPerChannel; ++voice)
        Mix_Volume(voiceOf(channel, voice), mixerVolume(volume));
}

void MixerAudioBackend::playMusic(const std::string& track) {
    if (silent_) return silent_->playMusic(track);
    Mix_Chunk* sound = chunk(track);
    if (!sound) return;
    // A chunk looping on its own channel wraps sample-exactly, so the loop's seam is inaudible.
    Mix_PlayChannel(kMusicChannel, sound, -1);
}

void MixerAudioBackend::stopMusic() {
    if (silent_) return silent_->stopMusic();
    Mix_HaltChannel(kMusicChannel);
}

void MixerAudioBackend::setMusicVolume(float volume) {
    if (silent_) return silent_->setMusicVolume(volume);
    Mix_Volume(kMusicChannel, mixerVolume(volume));
}

void MixerAudioBackend::pauseAll() {
    if (silent_) return silent_->pauseAll();
    Mix_Pause(-1);
}

void MixerAudioBackend::resumeAll() {
    if (silent_) return silent_->resumeAll();
    Mix_Resume(-1);
}

}  // namespace hexpop
