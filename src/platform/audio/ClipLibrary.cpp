/*
 * Maps sound names to recipes and scores, and turns each into PCM when its samples are first
 * needed. The constructor just registers names; effect() and clip() do the costly work once and
 * keep the result, so later calls return the same Clip. Lookups are const yet fill these caches
 * without a lock, which is why one thread has to do them all. Returned references stay valid as
 * long as the library lives.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/audio/ClipRecipes.h"
#include "platform/audio/MusicScore.h"

namespace hexpop {
namespace {

std::vector<std::int16_t> toPcm(const synth::Buffer& sound) {
    std::vector<std::int16_t> pcm(sound.size());
    std::transform(sound.begin(), sound.end(), pcm.begin(), [](float v) {
        const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
        return static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
    });
    return pcm;
}

// Writes the lowest byte first whatever the machine's byte order: 44100 is 0xAC44, so four bytes
// come out as 44 AC 00 00.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

// `samples` counts the values of both stereo channels, so 88200 samples in two channels last one
// second.
double Clip::duration() const {
    return static_cast<double>(samples.size()) / channels / ClipLibrary::kSampleRate;
}

struct ClipLibrary::Effect {
    std::function<synth::Buffer()> make;
    std::optional<Clip> made;
};

struct ClipLibrary::Track {
    const MusicScore* score;
    std::optional<Clip> rendered;
};

ClipLibrary::ClipLibrary() {
    for (auto recipes : {gameClipRecipes(), screenClipRecipes()})
        for (ClipRecipe& recipe : recipes)
            effects_[recipe.name] = std::make_unique<Effect>(Effect{std::move(recipe.make), {}});
    // Each track keeps a pointer to its score, so the scores must outlive the library.
    for (const MusicScore& score : musicScores())
        music_[score.name] = std::make_unique<Track>(Track{&score, {}});
}

// Can fill `made` from a const method because constness does not reach through the map's
// unique_ptr. The time spent is added up for synthesisSeconds().
const Clip& ClipLibrary::effect(Effect& effect) const {
    if (!effect.made) {
        const auto start = std::chrono::steady_clock::now();
        effect.made = Clip{1, toPcm(effect.make())};
        synthesisSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return *effect.made;
}

void ClipLibrary::synthesizeAll() const {
    double seconds = 0;
    // Asking for the duration is what triggers the synthesis; clips already made are not made
    // again, but their earlier time is still part of the logged total.
    for (const auto& [name, e] : effects_)
        seconds += effect(*e).duration();
    char line[160];
    std::snprintf(line, sizeof line, "audio: synthesized %zu clips (%.1f s of sound) in %.0f ms",
                  effects_.size(), seconds, synthesisSeconds_ * 1000);
    log::info(line);
}

// Defined here because destroying the maps needs the complete Effect and Track types, which the
// header only declares.
ClipLibrary::~ClipLibrary() = default;

bool ClipLibrary::has(const std::string& name) const {
    return effects_.contains(name) || isMusic(name);
}

bool ClipLibrary::isMusic(const std::string& name) const {
    return music_.contains(name);
}

double ClipLibrary::duration(const std::string& name) const {
    // An effect has to be synthesized to learn its length, while a music loop's length follows
    // from its score.
    if (auto it = effects_.find(name); it != effects_.end()) return effect(*it->second).duration();
    if (auto it = music_.find(name); it != music_.end())
        return static_cast<double>(loopFrames(*it->second->score)) / kSampleRate;
    return 0;
}

const Clip& ClipLibrary::clip(const std::string& name) const {
    // Effects are searched first, so an effect would win over a track of the same name.
    if (auto it = effects_.find(name); it != effects_.end()) return effect(*it->second);
    auto it = music_.find(name);
    if (it == music_.end()) throw std::out_of_range("no sound named \"" + name + "\"");
    Track& track = *it->second;
    if (!track.rendered) {
        const auto start = std::chrono::steady_clock::now();
        track.rendered = Clip{2, toPcm(renderScore(*track.score))};
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        char line[120];
        std::snprintf(line, sizeof line, "audio: rendered %s (%.1f s loop) in %.0f ms", name.c_str(),
                      track.rendered->duration(), ms);
        log::info(line);
    }
    return *track.rendered;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> all;
    for (const auto& [name, e] : effects_)
        all.push_back(name);
    for (const auto& [name, track] : music_)
        all.push_back(name);
    std::sort(all.begin(), all.end());
    return all;
}

int ClipLibrary::variants(const std::string& arrayName) const {
    int count = 0;
    // Counts up from 0 and stops at the first gap: with clips 0, 1 and 3 the result is 2.
    while (effects_.contains(arrayName + std::to_string(count)))
        ++count;
    return count;
}

bool ClipLibrary::writeWav(const std::string& name, const std::filesystem::path& path) const {
    // Fetched before the file is opened, so an unknown name throws without creating or emptying a
    // file.
    const Clip& sound = clip(name);
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        log::warning("audio: cannot write " + path.string());
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36. One second
    // of mono has 88200 data bytes, giving 88236.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);  // the format block's size
    putLittleEndian(out, 1, 2);   // integer PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, kSampleRate, 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo, 88200 and 2 for mono.
    putLittleEndian(out, kSampleRate * channels * 2, 4);
    putLittleEndian(out, channels * 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t v : sound.samples)
        putLittleEndian(out, static_cast<std::uint16_t>(v), 2);
    if (!out) log::warning("audio: writing " + path.string() + " failed");
    return static_cast<bool>(out);
}

}  // namespace hexpop
