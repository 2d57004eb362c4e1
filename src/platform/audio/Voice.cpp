/*
 * Sings by filtering one buzzy source. Each frame a sawtooth plus noise is dulled by a one-pole
 * low-pass and fed to three formant filters side by side, whose weighted band outputs are summed.
 * Pitch, formants and level glide between the two points around the current time. Oscillator,
 * filter and noise state runs on through the whole line, so a corner restarts nothing.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace hexpop::synth {

void addVoice(Buffer& out, double at, const std::vector<VoicePoint>& points, double breath,
              std::uint32_t seed) {
    if (points.size() < 2) return;
    const auto start = static_cast<std::size_t>(at * kRate + 0.5);
    const auto frames = static_cast<std::size_t>(points.back().time * kRate);
    // The buffer grows but is not cleared, and the voice is added to what is already there.
    if (out.size() < start + frames) out.resize(start + frames, 0.0f);
    Noise noise(seed);
    Svf formants[3];
    const double formantGain[3] = {1.0, 0.55, 0.25};
    const double bandwidth[3] = {90, 110, 160};
    double phase = 0, vibrato = 0, jitter = 0, smooth = 0;
    std::size_t segment = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kRate;
        // Stops at the last pair, so `segment + 1` stays a valid index: with three points it ends
        // at 1. The index does not go back, hence the need for ascending times.
        while (segment + 2 < points.size() && t >= points[segment + 1].time)
            ++segment;
        const VoicePoint& a = points[segment];
        const VoicePoint& b = points[segment + 1];
        // The floor keeps two points at the same time from dividing by zero.
        const double u = std::clamp((t - a.time) / std::max(1e-6, b.time - a.time), 0.0, 1.0);
        const auto mix = [u](double x, double y) { return x + (y - x) * u; };
        // Retuning every 32 frames saves work; frame 0 is included, so the filters are set before
        // their first use.
        if (n % 32 == 0) {
            const double f[3] = {mix(a.vowel.f1, b.vowel.f1), mix(a.vowel.f2, b.vowel.f2),
                                 mix(a.vowel.f3, b.vowel.f3)};
            for (int i = 0; i < 3; ++i)
                formants[i].set(f[i], f[i] / bandwidth[i]);
            // A voice never holds a pitch exactly: a slow random wander keeps it from sounding like a buzzer.
            jitter += 0.2 * (noise.next() * 0.01 - jitter);
        }
        vibrato += 5.5 / kRate;
        if (vibrato >= 1) vibrato -= 1;
        const double pitch = mix(a.pitch, b.pitch) * (1 + 0.012 * sine(vibrato) + jitter);
        phase += pitch / kRate;
        if (phase >= 1) phase -= 1;
        const double source = (2 * phase - 1) + breath * noise.next();
        smooth += 0.35 * (source - smooth);  // the glottal buzz is duller than a raw saw
        double sample = 0;
        for (int i = 0; i < 3; ++i) {
            float low, band, high;
            formants[i].process(static_cast<float>(smooth), low, band, high);
            sample += band * formantGain[i];
        }
        out[start + n] += static_cast<float>(sample * mix(a.level, b.level));
    }
}

}  // namespace hexpop::synth
