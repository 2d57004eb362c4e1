/*
 * Simulates playback without producing sound, by storing for each effect channel the time at which
 * it falls silent. Starting a clip pushes that time back, and asking whether the channel is busy
 * compares it with the current time. Pausing freezes the time that now() reports, and resuming
 * shifts the stored ends to match. Effects and tracks are also logged until clearRecord empties
 * the lists.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"
#include "platform/audio/ClipLibrary.h"

namespace hexpop {
namespace {

bool validChannel(int channel) {
    if (channel >= 0 && channel < AudioBackend::kEffectChannels) return true;
    log::warning("audio: no effect channel " + std::to_string(channel));
    return false;
}

}  // namespace

NullAudioBackend::NullAudioBackend(Clock clock, Durations durations)
    : clock_(std::move(clock)), durations_(std::move(durations)) {
    // Minus infinity means idle whatever the clock reads, even if it starts at zero or below.
    endTimes_.fill(-std::numeric_limits<double>::infinity());
}

NullAudioBackend::NullAudioBackend(Clock clock, const ClipLibrary& library)
    : NullAudioBackend(std::move(clock),
                       [&library](const std::string& clip) { return library.duration(clip); }) {}

double NullAudioBackend::now() const {
    return paused_ ? pausedAt_ : clock_();
}

void NullAudioBackend::playEffect(int channel, const std::string& clip) {
    if (!validChannel(channel)) return;
    const double start = now();
    auto& end = endTimes_[static_cast<std::size_t>(channel)];
    // Clips on one channel overlap, so the latest end wins: a 0.2 s clip started during the last 1
    // s of another does not shorten it.
    end = std::max(end, start + durations_(clip));
    effects_.push_back({channel, clip, start});
}

bool NullAudioBackend::isEffectPlaying(int channel) const {
    return channel >= 0 && channel < kEffectChannels && now() < endTimes_[static_cast<std::size_t>(channel)];
}

void NullAudioBackend::stopEffects() {
    endTimes_.fill(-std::numeric_limits<double>::infinity());
}

void NullAudioBackend::setEffectVolume(int channel, float volume) {
    if (validChannel(channel)) volumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
}

float NullAudioBackend::effectVolume(int channel) const {
    return channel >= 0 && channel < kEffectChannels ? volumes_[static_cast<std::size_t>(channel)] : 0.0f;
}

void NullAudioBackend::playMusic(const std::string& track) {
    musicTracks_.push_back(track);
    currentMusic_ = track;
}

void NullAudioBackend::stopMusic() {
    currentMusic_.clear();
}

void NullAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::pauseAll() {
    if (paused_) return;
    pausedAt_ = clock_();
    paused_ = true;
}

void NullAudioBackend::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    // Paused clips resume where they stopped, so they end later by the length of the pause.
    const double pause = clock_() - pausedAt_;
    // Idle channels stay at minus infinity, since adding a finite pause leaves it unchanged.
    for (double& end : endTimes_)
        end += pause;
}

void NullAudioBackend::clearRecord() {
    effects_.clear();
    musicTracks_.clear();
}

}  // namespace hexpop
