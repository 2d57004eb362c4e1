#pragma once
// Every named sound of the game as 16-bit PCM at 44.1 kHz: the effect clips, synthesized when the
// library is made, and the music loops, rendered the first time they are asked for (so: one thread).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hexpop {

struct Clip {
    int channels = 1;                   // 1 for effects, 2 (interleaved) for music
    std::vector<std::int16_t> samples;  // 44.1 kHz
    double duration() const;
};

class ClipLibrary {
public:
    static constexpr int kSampleRate = 44100;

    /// Knows every clip; each effect is synthesized the first time it is asked for (about a
    /// millisecond each), so start-up does not wait for sounds nobody has played yet.
    ClipLibrary();
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    bool has(const std::string& name) const;
    bool isMusic(const std::string& name) const;
    /// Seconds; 0 for an unknown name. Known for music without rendering it.
    double duration(const std::string& name) const;
    /// The clip's PCM (interleaved for stereo); renders a music loop on first use.
    /// Throws std::out_of_range for an unknown name.
    const Clip& clip(const std::string& name) const;
    const std::vector<std::int16_t>& samples(const std::string& name) const { return clip(name).samples; }
    /// Every name, effects and music, sorted.
    std::vector<std::string> names() const;
    /// How many clips "<arrayName>0".."<arrayName>N-1" exist (0 for a plain clip or an unknown name).
    int variants(const std::string& arrayName) const;
    /// Writes the clip as a 16-bit PCM WAV file; false (and a log line) when the file cannot be written.
    bool writeWav(const std::string& name, const std::filesystem::path& path) const;

    /// Synthesizes every effect clip now (tests and measurements; play never needs it).
    void synthesizeAll() const;
    /// Wall-clock seconds the effect clips synthesized so far took.
    double synthesisSeconds() const { return synthesisSeconds_; }

private:
    struct Effect;
    const Clip& effect(Effect& effect) const;

    std::map<std::string, std::unique_ptr<Effect>> effects_;
    struct Track;
    std::map<std::string, std::unique_ptr<Track>> music_;
    mutable double synthesisSeconds_ = 0;
};

}  // namespace hexpop
