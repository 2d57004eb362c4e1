/*
 * Builds each sound effect by adding a few tones and noise bursts, described as parameter structs,
 * into the caller's buffer from `at` seconds on. Layers sum with what the buffer already holds and
 * the buffer grows to fit, so shapes can overlap. Nothing clips here: stacked gains may pass full
 * scale, and normalize() can settle the level once everything is mixed. No state survives a call
 * and noise comes from seeds, so equal arguments add equal sound.
 */
#include "platform/audio/SoundShapes.h"

#include <cmath>

namespace hexpop::synth {

// The chirp takes the first 0.05 of 0.13 seconds, then the pitch holds: 400 Hz climbs to 840 Hz
// and rings there. `freq` must be above zero, since the glide is a ratio of two pitches.
void pop(Buffer& out, double at, double freq, double gain) {
    addTone(out, at,
            {.freq = freq,
             .toFreq = freq * 2.1,
             .glide = 0.05,
             .length = 0.13,
             .attack = 0.002,
             .decay = 0.035,
             .gain = gain});
    addTone(out, at,
            {.wave = Wave::Triangle,
             .freq = freq * 1.5,
             .toFreq = freq * 3,
             .glide = 0.04,
             .length = 0.06,
             .attack = 0.001,
             .decay = 0.015,
             .gain = gain * 0.2});
    // Seeding with the pitch cut to whole hertz varies the tick between pitches, yet repeats it
    // exactly for the same pitch.
    addHiss(out, at,
            {.filter = Filter::Highpass,
             .cutoff = 3500,
             .length = 0.012,
             .attack = 0.0005,
             .decay = 0.003,
             .gain = gain * 0.35,
             .seed = static_cast<std::uint32_t>(freq)});
}

void click(Buffer& out, double at, double freq, double gain) {
    // With no `glide` given, the pitch falls over the whole 0.05 seconds.
    addTone(
        out, at,
        {.freq = freq, .toFreq = freq * 0.8, .length = 0.05, .attack = 0.0008, .decay = 0.012, .gain = gain});
    addTone(out, at,
            {.wave = Wave::Triangle,
             .freq = freq * 2.02,
             .length = 0.02,
             .attack = 0.0005,
             .decay = 0.004,
             .gain = gain * 0.3});
    addHiss(out, at,
            {.filter = Filter::Bandpass,
             .cutoff = 4000,
             .q = 1.2,
             .length = 0.008,
             .attack = 0.0003,
             .decay = 0.002,
             .gain = gain * 0.5,
             .seed = 7});
}

void chime(Buffer& out, double at, double freq, double gain, double length) {
    // The FM fades in a fixed 0.06 seconds, so long and short chimes start equally bright. The
    // loudness scales instead: a 0.5 second chime has a time constant of 0.15 and is near 5% when
    // its release begins.
    addTone(out, at,
            {.freq = freq,
             .length = length,
             .attack = 0.002,
             .decay = length * 0.3,
             .release = 0.05,
             .gain = gain,
             .fmRatio = 1,
             .fmIndex = 1.6,
             .fmDecay = 0.06});
    addTone(out, at,
            {.freq = freq * 2,
             .length = length * 0.5,
             .attack = 0.001,
             .decay = length * 0.12,
             .release = 0.03,
             .gain = gain * 0.25});
}

void bell(Buffer& out, double at, double freq, double gain, double length) {
    addTone(out, at,
            {.freq = freq,
             .length = length,
             .attack = 0.001,
             .decay = length * 0.3,
             .release = 0.05,
             .gain = gain,
             .fmRatio = 3.5,
             .fmIndex = 1.8,
             .fmDecay = length * 0.2});
}

void clang(Buffer& out, double at, double freq, double gain, double length) {
    // Partials of a struck bar: far from harmonic, the highest dying first.
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const double decays[] = {0.35, 0.22, 0.12, 0.07};
    const double levels[] = {1.0, 0.6, 0.4, 0.25};
    // The three arrays run in parallel and must match the loop's count of 4. At length 0.6 the
    // time constants go from 0.21 down to 0.042 seconds.
    for (int i = 0; i < 4; ++i)
        addTone(out, at,
                {.freq = freq * ratios[i],
                 .length = length,
                 .attack = 0.0008,
                 .decay = length * decays[i],
                 .release = 0.05,
                 .gain = gain * levels[i]});
    addHiss(out, at,
            {.filter = Filter::Bandpass,
             .cutoff = freq * 6,
             .q = 2,
             .length = 0.03,
             .attack = 0.0005,
             .decay = 0.008,
             .gain = gain * 0.6,
             .seed = 11});
}

void boom(Buffer& out, double at, double size, std::uint32_t seed) {
    // `size` stretches times but not pitches or gains: 0.5 gives a 0.35 second thump. The release
    // stays at 0.1 seconds, so a very small boom starts already partly faded.
    addTone(out, at,
            {.freq = 120,
             .toFreq = 38,
             .glide = 0.3 * size,
             .length = 0.7 * size,
             .attack = 0.002,
             .decay = 0.22 * size,
             .release = 0.1,
             .gain = 0.9});
    addHiss(out, at,
            {.filter = Filter::Lowpass,
             .cutoff = 2500,
             .toCutoff = 120,
             .q = 0.9,
             .length = 1.1 * size,
             .attack = 0.003,
             .decay = 0.3 * size,
             .release = 0.15,
             .gain = 1.4,
             .seed = seed});
    // The next seed keeps the crackle from replaying the hiss's random sequence.
    addCrackle(out, at + 0.02, 0.6 * size, 90, 0.6, seed + 1);
}

void swish(Buffer& out, double at, double fromHz, double toHz, double length, double gain,
           std::uint32_t seed) {
    addHiss(out, at,
            {.filter = Filter::Bandpass,
             .cutoff = fromHz,
             .toCutoff = toHz,
             .q = 1.8,
             .length = length,
             .attack = length * 0.45,
             .decay = length * 0.35,
             .release = length * 0.3,
             .gain = gain * 2.5,
             .seed = seed});
}

void sparkle(Buffer& out, double at, double length, int baseMidi, int count, double gain,
             std::uint32_t seed) {
    static constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    Noise noise(seed);
    for (int i = 0; i < count; ++i) {
        // Each ping draws time, note and loudness in that order; another draw would change the
        // rest of the pattern. Pings start within `length`, but the last may ring 0.25 seconds
        // past it.
        const double when = at + length * noise.unit();
        // A draw of 0.57 picks entry 5, an octave up. Float rounding can lift unit() to exactly 1,
        // and the modulo turns the resulting 10 into 0.
        const int note = baseMidi + kPentatonic[static_cast<int>(noise.unit() * 10) % 10];
        bell(out, when, noteHz(note), gain * (0.5 + 0.5 * noise.unit()), 0.25);
    }
}

void arpeggio(Buffer& out, double at, const std::vector<int>& notes, double step, double gain,
              double noteLength) {
    for (std::size_t i = 0; i < notes.size(); ++i)
        chime(out, at + step * static_cast<double>(i), noteHz(notes[i]), gain, noteLength);
}

}  // namespace hexpop::synth
