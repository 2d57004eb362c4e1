/*
 * Renders voices sample by sample and post-processes whole buffers. A voice function turns its
 * settings into per-sample steps and hands mixInto() a generator, which mixInto() calls once per
 * frame, in order, while it places, pans and adds the results. Running state such as phases,
 * filters and noise lives in that one call; voices share only the constant sine table. Echo and
 * reverb rework what is already in the buffer, so they belong after the voices, and normalize()
 * after them, because both change length and peak.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hexpop::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr std::size_t kSineSize = 4096;

// Filled during static initialization, so static initializers in other source files cannot count
// on sine() being ready.
const std::vector<float> kSineTable = [] {
    std::vector<float> table(kSineSize + 2);  // one spare: a phase rounding up to 1 stays inside
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kSineSize));
    return table;
}();

std::size_t framesOf(double seconds) {
    // Rounds to the nearest frame, and negative times become 0: 0.012 seconds is 529.2, so 529
    // frames.
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

/// Mixes `frames` values from `next()` into the bus from `at` seconds on, with an equal-power pan.
template <class Next>
void mixInto(Bus bus, double at, std::size_t frames, Next&& next) {
    const std::size_t start = framesOf(at);
    // Only a mono buffer without wrap grows. A loop keeps its length, and stereo without wrap
    // drops what runs past the end.
    if (bus.channels == 1 && !bus.wrap && bus.samples.size() < start + frames)
        bus.samples.resize(start + frames, 0.0f);
    const std::size_t total = bus.samples.size() / static_cast<std::size_t>(bus.channels);
    if (total == 0) return;
    // Pan 0 gives both sides a gain of 1; pan -1 gives the left 1.414 and the right 0. The squares
    // add up to 2 throughout, so loudness holds across the field.
    const double angle = (bus.pan + 1.0) * std::numbers::pi / 4;
    const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    for (std::size_t i = 0; i < frames; ++i) {
        std::size_t index = start + i;
        if (index >= total) {
            if (!bus.wrap) return;
            // The modulo also handles a start beyond the loop or a sound longer than it: with 1000
            // frames, index 2003 lands on 3.
            index %= total;
        }
        // Taken once even for stereo, because every call advances the generator.
        const float value = next();
        if (bus.channels == 1) {
            bus.samples[index] += value;
        } else {
            bus.samples[2 * index] += value * left;
            bus.samples[2 * index + 1] += value * right;
        }
    }
}

/// Attack ramp, exponential fall towards the sustain level, and a linear fade at the end.
class Envelope {
public:
    // Attack and release last at least one frame, so next() never divides by zero. A `decay` of 0
    // keeps the level at full instead of dropping it to `sustain`.
    Envelope(double attack, double decay, double sustain, double release, double length)
        : attackFrames_(static_cast<float>(std::max<std::size_t>(1, framesOf(attack)))),
          sustain_(static_cast<float>(sustain)),
          fallStep_(decay > 0 ? static_cast<float>(std::exp(-1.0 / (decay * kRate))) : 1.0f),
          releaseFrames_(static_cast<float>(std::max<std::size_t>(1, framesOf(release)))),
          lengthFrames_(static_cast<float>(framesOf(length))) {}

    float next() {
        const float n = frame_;
        frame_ += 1;
        float value = sustain_ + (1 - sustain_) * fall_;
        // The fall waits until the attack is over, so a slow attack still reaches full level.
        if (n < attackFrames_)
            value *= n / attackFrames_;
        else
            fall_ *= fallStep_;
        // The release multiplies whatever level is left. If it is longer than the sound, the fade
        // is already under way at the first frame.
        const float left = lengthFrames_ - n;
        if (left < releaseFrames_) value *= std::max(0.0f, left / releaseFrames_);
        return value;
    }

private:
    float attackFrames_, sustain_, fallStep_, releaseFrames_, lengthFrames_;
    float fall_ = 1;
    // A float counts frames exactly up to 16777216, about 380 seconds.
    float frame_ = 0;
};

/// Smooths the corners of a naive step so square and saw waves do not alias harshly.
float polyBlep(double t, double dt) {
    // Corrects one sample's width on each side of the step: -1 just after it, +1 just before it,
    // shrinking to 0 at distance `dt`.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}

/// The fractional part, in [0, 1), without a call into libm.
double wrapUnit(double p) {
    // The cast truncates towards zero, so negative phases need the added 1: -0.25 becomes 0.75,
    // and 2.3 becomes 0.3.
    p -= static_cast<double>(static_cast<long long>(p));
    return p < 0 ? p + 1 : p;
}

float oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine:
            return sine(phase);
        case Wave::Triangle:
            return static_cast<float>(4 * std::abs(phase - 0.5) - 1);
        case Wave::Square: {
            // Moves the falling edge from 0.5 to 0, where polyBlep() expects a step. It is
            // subtracted there because that edge goes down.
            const double shifted = phase < 0.5 ? phase + 0.5 : phase - 0.5;
            return (phase < 0.5 ? 1.0f : -1.0f) + polyBlep(phase, dt) - polyBlep(shifted, dt);
        }
        case Wave::Saw:
            // At phase 0 this is -1 minus -1, so the jump from 1 to -1 passes through 0.
            return static_cast<float>(2 * phase - 1) - polyBlep(phase, dt);
    }
    return 0;
}

}  // namespace

void addTone(Bus bus, double at, const Tone& tone) {
    const std::size_t frames = framesOf(tone.length);
    const double glideFrames = std::max(1.0, (tone.glide > 0 ? tone.glide : tone.length) * kRate);
    // A constant ratio per sample makes equal musical intervals take equal time: 440 to 880 Hz in
    // 0.1 seconds is 4410 multiplications by about 1.000157.
    const double glideStep = tone.toFreq > 0 ? std::pow(tone.toFreq / tone.freq, 1.0 / glideFrames) : 1.0;
    const double indexStep = tone.fmDecay > 0 ? std::exp(-1.0 / (tone.fmDecay * kRate)) : 1.0;
    // A coefficient of 1 copies the oscillator straight through, which is how the filter is
    // switched off.
    const double lowpassCoef = tone.lowpass > 0 ? 1 - std::exp(-kTwoPi * tone.lowpass / kRate) : 1.0;
    // 2^(d/12) is close to 1 + d ln2 / 12 for the small vibrato depths used here.
    const double vibratoDepth = tone.vibratoDepth * 0.05776, vibratoStep = tone.vibratoHz / kRate;
    const bool vibrato = tone.vibratoDepth > 0, fm = tone.fmRatio > 0;
    Envelope envelope(tone.attack, tone.decay, tone.sustain, tone.release, tone.length);
    // Phases count cycles rather than radians, hence the division of the FM index by two pi.
    double step = tone.freq / kRate, phase = 0, modPhase = 0, vibPhase = 0, index = tone.fmIndex / kTwoPi;
    double smooth = 0;
    auto glideLeft = static_cast<std::size_t>(glideFrames);
    mixInto(bus, at, frames, [&] {
        double dt = step;
        if (vibrato) {
            dt *= 1 + vibratoDepth * sine(vibPhase);
            vibPhase = wrapUnit(vibPhase + vibratoStep);
        }
        double p = phase;
        if (fm) {
            // The modulation shifts only the phase being read, never the running `phase`, so the
            // carrier's pitch does not drift. The modulator advances by `dt` and thus follows
            // glide and vibrato.
            p = wrapUnit(p + index * sine(modPhase));
            modPhase = wrapUnit(modPhase + tone.fmRatio * dt);
            index *= indexStep;
        }
        smooth += lowpassCoef * (oscillator(tone.wave, p, dt) - smooth);
        phase = wrapUnit(phase + dt);
        // Stepping after use lets the first sample play at `freq`; once the count runs out, the
        // pitch holds.
        if (glideLeft > 0) {
            --glideLeft;
            step *= glideStep;
        }
        return static_cast<float>(smooth * tone.gain) * envelope.next();
    });
}

void addTone(Buffer& out, double at, const Tone& tone) {
    addTone(Bus{out}, at, tone);
}

void addHiss(Bus bus, double at, const Hiss& hiss) {
    const std::size_t frames = framesOf(hiss.length);
    const double sweep =
        hiss.toCutoff > 0 ? std::pow(hiss.toCutoff / hiss.cutoff, 1.0 / std::max<double>(1, frames)) : 1.0;
    Envelope envelope(hiss.attack, hiss.decay, hiss.sustain, hiss.release, hiss.length);
    Noise noise(hiss.seed);
    Svf filter;
    double cutoff = hiss.cutoff;
    std::size_t n = 0;
    // sweep^8 aims each filter setting at the middle of its 16-sample block. The counter starts at
    // 0, so the filter is set before its first sample.
    mixInto(bus, at, frames, [&] {
        // Moving the corner every 16 samples is smooth to the ear and saves most of the tan() calls.
        if (n % 16 == 0) filter.set(cutoff * std::pow(sweep, 8.0), hiss.q);
        cutoff *= sweep;
        ++n;
        return filter.run(hiss.filter, noise.next()) * static_cast<float>(hiss.gain) * envelope.next();
    });
}

void addHiss(Buffer& out, double at, const Hiss& hiss) {
    addHiss(Bus{out}, at, hiss);
}

void addCrackle(Buffer& out, double at, double length, double perSecond, double gain, std::uint32_t seed) {
    Noise noise(seed);
    const std::size_t frames = framesOf(length);
    const float chance = static_cast<float>(perSecond / kRate);
    float click = 0, fade = 1;
    const float fadeStep = 1.0f / static_cast<float>(std::max<std::size_t>(1, frames));
    Svf bright;
    bright.set(2500, 0.7);
    mixInto(Bus{out}, at, frames, [&] {
        // A new click replaces the one still sounding, even a louder one. At 90 per second the
        // chance per sample is about 0.002.
        if (noise.unit() < chance) click = (0.4f + 0.6f * noise.unit()) * fade;
        const float sample = bright.run(Filter::Highpass, click * noise.next());
        // Drops a click by 60 dB in about 95 samples, roughly 2 milliseconds.
        click *= 0.93f;
        fade = std::max(0.0f, fade - fadeStep);
        return sample * static_cast<float>(gain);
    });
}

void addSample(Bus bus, double at, const Buffer& sound, float gain) {
    std::size_t i = 0;
    // `sound` must not be the bus's own buffer: with a later start, it would read back samples
    // just mixed.
    mixInto(bus, at, sound.size(), [&] { return sound[i++] * gain; });
}

void addPluck(Buffer& out, double at, double freq, double length, double gain, double brightness,
              std::uint32_t seed) {
    Noise noise(seed);
    // The line holds one period of the note, so its length sets the pitch: 440 Hz gives 100
    // samples.
    std::vector<float> line(std::max<std::size_t>(2, static_cast<std::size_t>(kRate / freq)));
    float smooth = 0;
    for (float& v : line) {
        smooth += static_cast<float>(brightness) * (noise.next() - smooth);
        v = smooth;
    }
    std::size_t pos = 0;
    // Zero decay with sustain 1 holds the envelope flat, leaving the fading to the string; only
    // the ends are ramped against clicks.
    Envelope fadeOut(0.0005, 0, 1, 0.02, length);
    mixInto(Bus{out}, at, framesOf(length), [&] {
        const std::size_t nextPos = (pos + 1) % line.size();
        const float value = line[pos];
        // Averaging neighbours wears down high frequencies first. The loss comes once per trip
        // round the line, so higher notes, with shorter lines, die sooner.
        line[pos] = 0.996f * 0.5f * (line[pos] + line[nextPos]);
        pos = nextPos;
        return value * static_cast<float>(gain) * fadeOut.next();
    });
}

void addEcho(Buffer& sound, double delay, double feedback, int repeats) {
    // Echoes are taken from this copy so they do not echo each other. Feedback 0.5 gives levels
    // 0.5, 0.25, 0.125; `repeats` must not be negative.
    const Buffer dry = sound;
    const std::size_t step = framesOf(delay);
    sound.resize(dry.size() + step * static_cast<std::size_t>(repeats), 0.0f);
    float level = 1;
    for (int r = 1; r <= repeats; ++r) {
        level *= static_cast<float>(feedback);
        const std::size_t offset = step * static_cast<std::size_t>(r);
        for (std::size_t i = 0; i < dry.size(); ++i)
            sound[offset + i] += dry[i] * level;
    }
}

void addReverb(Buffer& sound, double size, double wet, double tail) {
    sound.resize(sound.size() + framesOf(tail), 0.0f);
    Reverb room(size);
    // Half of `wet` goes to each side, mixing in their average. At wet 0.4 the dry share is 0.8;
    // even at 1, half the dry sound stays.
    const auto dryShare = static_cast<float>(1 - wet * 0.5);
    const auto wetShare = static_cast<float>(wet * 0.5);
    for (float& v : sound) {
        float left, right;
        room.process(v, left, right);
        v = v * dryShare + (left + right) * wetShare;
    }
}

void normalize(Buffer& sound, double peak) {
    float highest = 0;
    for (float v : sound)
        highest = std::max(highest, std::abs(v));
    // A silent or empty buffer is left as it is, which also avoids dividing by zero.
    if (highest <= 0) return;
    // A tail quieter than -60 dB is silence: drop it so durations say what is heard.
    std::size_t end = sound.size();
    while (end > 0 && std::abs(sound[end - 1]) < highest * 1e-3f)
        --end;
    sound.resize(end);
    const auto scale = static_cast<float>(peak) / highest;
    const std::size_t fade = std::min(sound.size(), framesOf(0.004));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const std::size_t left = sound.size() - i;
        const float ramp = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
        sound[i] *= scale * ramp;
    }
}

Buffer finished(Buffer sound, double peak) {
    normalize(sound, peak);
    return sound;
}

void Svf::set(double cutoff, double q) {
    // tan() shoots up near half the sample rate, so the corner stops at 19845 Hz. The integrator
    // states are left alone, letting the corner move in mid-sound.
    const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, 0.45 * kRate) / kRate);
    const double k = 1 / std::max(0.1, q);
    const double a1 = 1 / (1 + g * (g + k));
    a1_ = static_cast<float>(a1);
    a2_ = static_cast<float>(g * a1);
    a3_ = static_cast<float>(g * g * a1);
    k_ = static_cast<float>(k);
}

void Svf::process(float in, float& low, float& band, float& high) {
    const float v3 = in - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The states may change only after both outputs are computed from the old ones.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low = v2;
    band = v1;
    high = in - k_ * v1 - v2;
}

float Svf::run(Filter filter, float in) {
    // Each call advances the filter by one sample, so every signal needs its own Svf.
    float low, band, high;
    process(in, low, band, high);
    switch (filter) {
        case Filter::Lowpass:
            return low;
        case Filter::Bandpass:
            return band;
        case Filter::Highpass:
            return high;
    }
    return low;
}

Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(damping)) {
    // Mutually prime lengths (in samples at 44.1 kHz) keep the echoes from stacking into a buzz.
    for (int length : {1116, 1277, 1422, 1557}) {
        combsL_.push_back({std::vector<float>(static_cast<std::size_t>(length))});
        // The right channel's lines are 23 samples longer, so the two sides differ and the room
        // sounds wide.
        combsR_.push_back({std::vector<float>(static_cast<std::size_t>(length + 23))});
    }
    for (int length : {556, 441}) {
        allpassL_.push_back({std::vector<float>(static_cast<std::size_t>(length))});
        allpassR_.push_back({std::vector<float>(static_cast<std::size_t>(length + 23))});
    }
}

void Reverb::process(float in, float& left, float& right) {
    // Makes up for the combs' build-up: at feedback 0.84 each multiplies a steady input by 6.25,
    // and four of them times 0.03 give 0.75.
    const float input = in * 0.03f;
    auto run = [&](std::vector<Comb>& combs, std::vector<Allpass>& allpasses) {
        float sum = 0;
        for (Comb& comb : combs) {
            const float out = comb.line[comb.pos];
            // A low-pass inside the loop, so treble fades faster than bass with each pass.
            comb.store = out * (1 - damping_) + comb.store * damping_;
            comb.line[comb.pos] = input + comb.store * feedback_;
            if (++comb.pos == comb.line.size()) comb.pos = 0;
            sum += out;
        }
        for (Allpass& pass : allpasses) {
            const float delayed = pass.line[pass.pos];
            // The line must take the old `sum` before the next statement replaces it.
            pass.line[pass.pos] = sum + delayed * 0.5f;
            sum = delayed - sum;
            if (++pass.pos == pass.line.size()) pass.pos = 0;
        }
        return sum;
    };
    left = run(combsL_, allpassL_);
    right = run(combsR_, allpassR_);
}

float sine(double phase) {
    const double x = phase * kSineSize;
    const auto i = static_cast<std::size_t>(x);
    const auto frac = static_cast<float>(x - static_cast<double>(i));
    // Interpolates between neighbouring entries. A phase of exactly 1 reads entries 4096 and 4097,
    // the last two; negative phases are not allowed.
    return kSineTable[i] + frac * (kSineTable[i + 1] - kSineTable[i]);
}

double noteHz(double midi) {
    // Twelve notes double the frequency: 81 gives 880 Hz. Fractions give pitches in between.
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

}  // namespace hexpop::synth
