#pragma once
// A cartoon voice for cheers and groans: a buzzy source at a gliding pitch, shaped into vowels by
// three formant filters.
#include <cstdint>
#include <vector>

#include "platform/audio/Synth.h"

namespace hexpop::synth {

/// The three formant frequencies (Hz) that make a vowel recognisable.
struct Vowel {
    double f1, f2, f3;
};

namespace vowels {
inline constexpr Vowel kA{800, 1200, 2600};   // "ah"
inline constexpr Vowel kAe{660, 1700, 2400};  // "a" as in "yay"
inline constexpr Vowel kE{480, 2000, 2600};   // "eh"
inline constexpr Vowel kI{300, 2300, 3000};   // "ee"
inline constexpr Vowel kO{450, 800, 2500};    // "oh"
inline constexpr Vowel kU{320, 750, 2300};    // "oo"
inline constexpr Vowel kAw{600, 950, 2500};   // "aw"
inline constexpr Vowel kUh{620, 1200, 2550};  // "uh"
inline constexpr Vowel kN{250, 1700, 2600};   // the nasal hum of "n" and "m"
}  // namespace vowels

/// One corner of a voice line: at `time` seconds the voice sings `pitch` Hz on `vowel` at `level`.
struct VoicePoint {
    double time;
    double pitch;
    Vowel vowel;
    double level;
};

/// Sings through `points` (times ascending, the last ends the line); `breath` mixes in noise.
void addVoice(Buffer& out, double at, const std::vector<VoicePoint>& points, double breath,
              std::uint32_t seed);

}  // namespace hexpop::synth
