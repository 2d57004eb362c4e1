#pragma once
// A small synthesizer kit for the game's sounds: oscillators with glides, FM and vibrato under an
// envelope, filtered noise, crackle, echo and a short reverb. Everything is deterministic.
#include <cstdint>
#include <vector>

namespace hexpop::synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

/// Where a voice is mixed: a mono buffer that grows to fit, or an interleaved stereo loop.
struct Bus {
    Buffer& samples;
    int channels = 1;
    float pan = 0;      // -1 left .. 1 right (stereo only)
    bool wrap = false;  // a sound past the end continues at the start, so loops join seamlessly
};

/// A deterministic noise source (xorshift): the same seed gives the same clip on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    /// Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
    }
    /// Uniform in [0, 1).
    float unit() { return 0.5f * (next() + 1.0f); }

private:
    std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

/// One pitched sound: an oscillator gliding exponentially from `freq` to `toFreq`, under an envelope
/// that rises over `attack`, falls towards `sustain` with time constant `decay`, and fades out over
/// the last `release` seconds of `length`.
struct Tone {
    Wave wave = Wave::Sine;
    double freq = 440;
    double toFreq = 0;  // 0 keeps the pitch
    double glide = 0;   // seconds the glide takes; 0 = the whole length
    double length = 0.2;
    double attack = 0.003;
    double decay = 0.1;
    double sustain = 0;
    double release = 0.01;
    double gain = 0.5;
    double fmRatio = 0;  // modulator frequency over carrier frequency; 0 = no FM
    double fmIndex = 0;  // modulation depth in radians at the start
    double fmDecay = 0;  // time constant of the index's fall; 0 = constant
    double vibratoHz = 0;
    double vibratoDepth = 0;  // semitones
    double lowpass = 0;       // one-pole low-pass corner in Hz that softens square and saw; 0 = off
};

enum class Filter { Lowpass, Bandpass, Highpass };

/// Filtered noise under the same envelope as a tone; the filter corner sweeps exponentially.
struct Hiss {
    Filter filter = Filter::Lowpass;
    double cutoff = 1000;
    double toCutoff = 0;  // 0 keeps the corner
    double q = 0.7;
    double length = 0.2;
    double attack = 0.002;
    double decay = 0.05;
    double sustain = 0;
    double release = 0.01;
    double gain = 0.5;
    std::uint32_t seed = 1;
};

void addTone(Bus bus, double at, const Tone& tone);
void addTone(Buffer& out, double at, const Tone& tone);
void addHiss(Bus bus, double at, const Hiss& hiss);
void addHiss(Buffer& out, double at, const Hiss& hiss);
/// Random sharp clicks, `perSecond` on average, fading over `length`: cracks, sparks, crackle.
void addCrackle(Buffer& out, double at, double length, double perSecond, double gain, std::uint32_t seed);
/// Mixes a rendered sound in at `at` seconds.
void addSample(Bus bus, double at, const Buffer& sound, float gain);
/// A plucked string (Karplus-Strong): twangs and snaps.
void addPluck(Buffer& out, double at, double freq, double length, double gain, double brightness,
              std::uint32_t seed);

/// Repeats the sound `repeats` times, each `delay` seconds later and `feedback` times softer.
void addEcho(Buffer& sound, double delay, double feedback, int repeats);
/// A small room (parallel combs into allpasses); `wet` is the reverb's share, `tail` extends the sound.
void addReverb(Buffer& sound, double size, double wet, double tail);
/// Scales the sound so its highest peak is `peak` (of full scale) and fades the last milliseconds.
void normalize(Buffer& sound, double peak);
/// The sound normalized to `peak`, ready to be kept as a clip.
Buffer finished(Buffer sound, double peak);

/// A state-variable filter (trapezoidal), stable while its corner moves.
class Svf {
public:
    void set(double cutoff, double q);
    /// Returns low, band and high pass of one input sample in `low`, `band`, `high`.
    void process(float in, float& low, float& band, float& high);
    float run(Filter filter, float in);

private:
    float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    float ic1_ = 0, ic2_ = 0;
};

/// A stereo Schroeder reverb used by clips and the music.
class Reverb {
public:
    explicit Reverb(double size, double damping = 0.3);
    /// Feeds one (mono) sample; writes the reverberated left and right.
    void process(float in, float& left, float& right);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combsL_, combsR_;
    std::vector<Allpass> allpassL_, allpassR_;
    float feedback_;
    float damping_;
};

/// sin(2 pi phase) for a phase in [0, 1), from a table: far cheaper than std::sin and within 1e-6 of it.
float sine(double phase);
/// The frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

}  // namespace hexpop::synth
