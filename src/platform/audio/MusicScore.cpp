/*
 * Turns one score into a finished stereo loop by synthesizing short notes and mixing them into
 * place. renderScore lays drums and bass into a dry buffer, chords and melody into a wet one, then
 * feeds the wet one through a reverb and scales the sum. Timing converts pattern steps into
 * seconds for the layers, so swing is decided in one place. Pitched layers fetch their notes from
 * a NoteCache shared within a single render, while drums reuse a kit built once. The random source
 * is shared too: drums draw from it first and the melody after them, so their order affects the
 * result.
 */
#include "platform/audio/MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace hexpop {
namespace {

using namespace synth;

/// Where eighths and sixteenths fall, with swing pushing every off-beat eighth later.
struct Timing {
    double beat, eighth, swing;
    explicit Timing(const MusicScore& s) : beat(60.0 / s.bpm), eighth(30.0 / s.bpm), swing(s.swing) {}
    // At 120 bpm with swing 0.2 a beat is 0.5 s and an eighth 0.25 s, so eighth 3 starts at 0.5 +
    // 0.25 * 1.2 = 0.8 s instead of 0.75 s. Even eighths stay on the beat.
    double eighthAt(int i) const { return (i / 2) * beat + (i % 2 ? eighth * (1 + swing) : 0); }
    // The on-beat eighth gains exactly what the off-beat one loses (0.3 s and 0.2 s in the same
    // example), so a pair still fills one beat and swing never changes the loop's length.
    double eighthLength(int i) const { return eighth * (i % 2 ? 1 - swing : 1 + swing); }
    // Sixteenths halve the swung eighth they lie in: sixteenth 3 starts at 0.3 + 0.2 / 2 = 0.4 s.
    double sixteenthAt(int s) const { return eighthAt(s / 2) + (s % 2) * eighthLength(s / 2) / 2; }
    // Measured between two start times because, with swing, the duration depends on where the note
    // begins as well as on how many eighths it covers.
    double span(int start, int length) const { return eighthAt(start + length) - eighthAt(start); }
};

// Gives the lowest pitch at or above `low` that has this pitch class. C++ keeps the sign of a
// remainder, hence the second + 12 and % 12: for class 0 and low 55, -55 % 12 is -7, which becomes
// 5 and yields 60.
int wrapInto(int pitchClass, int low) {
    return low + ((pitchClass - low) % 12 + 12) % 12;
}

/// The pitch class of the chord's `tone`-th note (0 root, 1 third, 2 fifth) on scale `degree`.
int chordPitchClass(const MusicScore& s, int degree, int tone) {
    // Triads stack every other scale degree, and the index may run past the seventh. Degree 5,
    // tone 2 gives index 8, which is mode entry 1 one octave up; with tonic 72 in major that is 86
    // % 12 = 2. The degree must be at least 1, or the index turns negative.
    const int index = degree - 1 + 2 * tone;
    return (s.tonic + s.mode[static_cast<std::size_t>(index % 7)] + 12 * (index / 7)) % 12;
}

/// How many eighths a pattern step lasts: itself plus the holds after it, within the bar.
int heldLength(const std::string& pattern, std::size_t step) {
    int length = 1;
    // The size check ends a hold at the bar line, so a '-' opening the next repetition does not
    // lengthen the last note. In "R-.RF-O." step 0 lasts 2 and step 3 lasts 1.
    while (step + static_cast<std::size_t>(length) < pattern.size() &&
           pattern[step + static_cast<std::size_t>(length)] == '-')
        ++length;
    return length;
}

// Renders at time 0 and full velocity because the result is cached and reused; position and
// loudness are applied later, when renderScore mixes the note.
void renderLead(Buffer& bus, double length, double f, LeadSound sound) {
    const double at = 0, velocity = 1;
    switch (sound) {
        case LeadSound::SoftSquare:
            addTone(bus, at,
                    {.wave = Wave::Square,
                     .freq = f,
                     .length = length,
                     .attack = 0.008,
                     .decay = 0.25,
                     .sustain = 0.55,
                     .release = 0.05,
                     .gain = 0.13 * velocity,
                     .vibratoHz = 5,
                     .vibratoDepth = 0.1,
                     .lowpass = 2200});
            addTone(bus, at,
                    {.freq = f,
                     .length = length,
                     .attack = 0.008,
                     .decay = 0.25,
                     .sustain = 0.55,
                     .release = 0.05,
                     .gain = 0.1 * velocity});
            break;
        case LeadSound::Flute:
            addTone(bus, at,
                    {.wave = Wave::Triangle,
                     .freq = f,
                     .length = length,
                     .attack = 0.03,
                     .decay = 0.4,
                     .sustain = 0.75,
                     .release = 0.06,
                     .gain = 0.3 * velocity,
                     .vibratoHz = 5,
                     .vibratoDepth = 0.15});
            addTone(bus, at,
                    {.freq = 2 * f,
                     .length = length,
                     .attack = 0.03,
                     .decay = 0.2,
                     .sustain = 0.4,
                     .release = 0.06,
                     .gain = 0.04 * velocity});
            break;
        case LeadSound::Marimba:
            // Struck bars ring on after a short note, so the length has a floor of 0.5 s. The
            // buffer may therefore outlast the note's written span and overlap the next one.
            addTone(bus, at,
                    {.freq = f,
                     .length = std::max(length, 0.5),
                     .attack = 0.002,
                     .decay = 0.18,
                     .release = 0.03,
                     .gain = 0.35 * velocity});
            addTone(bus, at,
                    {.freq = 4 * f, .length = 0.1, .attack = 0.001, .decay = 0.02, .gain = 0.07 * velocity});
            break;
        case LeadSound::Glockenspiel:
            addTone(bus, at,
                    {.freq = 2 * f,
                     .length = std::max(length, 0.9),
                     .attack = 0.001,
                     .decay = 0.4,
                     .release = 0.05,
                     .gain = 0.2 * velocity,
                     .fmRatio = 1,
                     .fmIndex = 0.8,
                     .fmDecay = 0.1});
            // The factor 2.76 is not a whole number, so this brief partial lies outside the
            // harmonic series and gives the attack its metallic edge.
            addTone(bus, at,
                    {.freq = 2 * 2.76 * f,
                     .length = 0.3,
                     .attack = 0.001,
                     .decay = 0.06,
                     .gain = 0.05 * velocity});
            break;
    }
}

// Like renderLead, it starts at time 0 for the cache. It renders one chord member; addComp calls
// for the three notes separately so that they can be panned apart.
void renderChordNote(Buffer& bus, double length, double f, ChordSound sound) {
    const double at = 0;
    switch (sound) {
        case ChordSound::ElectricPiano:
            addTone(bus, at,
                    {.freq = f,
                     .length = length,
                     .attack = 0.003,
                     .decay = 0.6,
                     .sustain = 0.25,
                     .release = 0.06,
                     .gain = 0.07,
                     .fmRatio = 1,
                     .fmIndex = 1.3,
                     .fmDecay = 0.2});
            break;
        case ChordSound::Pad:
            // Two saws 0.4 % below and above the pitch beat slowly against each other: at 440 Hz
            // they are about 3.5 Hz apart. The extra 0.2 s of length lets one chord overlap the
            // next.
            for (double detune : {0.996, 1.004})
                addTone(bus, at,
                        {.wave = Wave::Saw,
                         .freq = f * detune,
                         .length = length + 0.2,
                         .attack = 0.25,
                         .decay = 1.5,
                         .sustain = 0.7,
                         .release = 0.25,
                         .gain = 0.035,
                         .lowpass = 1300});
            break;
        case ChordSound::Pluck:
            // The cap keeps a pluck short even when the pattern holds it; shorter notes keep their
            // own length.
            addTone(bus, at,
                    {.wave = Wave::Triangle,
                     .freq = f,
                     .length = std::min(length, 0.3),
                     .attack = 0.002,
                     .decay = 0.1,
                     .release = 0.03,
                     .gain = 0.12});
            break;
    }
}

/// Rendered notes by instrument, pitch and length: a loop plays the same few notes over and over,
/// so each is synthesized once and then only mixed.
class NoteCache {
public:
    // The key does not include the lead or chord sound, so a cache must serve one score only, and
    // each layer needs its own instrument number: 0 for bass, 1 for chords, 2 for melody.
    template <class Render>
    const Buffer& get(int instrument, int pitch, double length, Render&& render) {
        // Lengths are compared in whole frames, since the same span computed at different bars can
        // differ by a tiny rounding error and would otherwise miss the cache.
        const auto key = std::make_tuple(instrument, pitch, static_cast<long>(std::lround(length * kRate)));
        // A new key gets an empty buffer that `render` then fills in place. Map nodes do not move
        // on insertion, so references returned earlier stay valid while the cache lives.
        auto [it, added] = notes_.try_emplace(key);
        if (added) render(it->second, length, noteHz(pitch));
        return it->second;
    }

private:
    std::map<std::tuple<int, int, long>, Buffer> notes_;
};

// The triangle carries the pitch; the much quieter filtered square adds overtones that help the
// low notes to be heard.
void renderBass(Buffer& out, double length, double f) {
    addTone(out, 0,
            {.wave = Wave::Triangle,
             .freq = f,
             .length = length,
             .attack = 0.004,
             .decay = 0.3,
             .sustain = 0.6,
             .release = 0.03,
             .gain = 0.38});
    addTone(out, 0,
            {.wave = Wave::Square,
             .freq = f,
             .length = length,
             .attack = 0.004,
             .decay = 0.2,
             .sustain = 0.4,
             .release = 0.03,
             .gain = 0.06,
             .lowpass = 700});
}

// Holds one rendered hit per drum. The kick is a falling tone with a very short noise click, the
// snare is noise over a short tone, and the hat is high-passed noise alone.
struct DrumKit {
    Buffer kick, snare, hat;
    DrumKit() {
        addTone(kick, 0,
                {.freq = 150,
                 .toFreq = 48,
                 .glide = 0.06,
                 .length = 0.28,
                 .attack = 0.001,
                 .decay = 0.1,
                 .gain = 0.9});
        addHiss(kick, 0,
                {.filter = Filter::Bandpass,
                 .cutoff = 3000,
                 .length = 0.006,
                 .attack = 0.0003,
                 .decay = 0.002,
                 .gain = 0.3,
                 .seed = 401});
        addHiss(snare, 0,
                {.filter = Filter::Bandpass,
                 .cutoff = 1800,
                 .q = 0.8,
                 .length = 0.2,
                 .attack = 0.001,
                 .decay = 0.06,
                 .gain = 1.2,
                 .seed = 409});
        addTone(snare, 0,
                {.wave = Wave::Triangle,
                 .freq = 190,
                 .length = 0.1,
                 .attack = 0.001,
                 .decay = 0.04,
                 .gain = 0.4});
        addHiss(hat, 0,
                {.filter = Filter::Highpass,
                 .cutoff = 8000,
                 .length = 0.05,
                 .attack = 0.0005,
                 .decay = 0.015,
                 .gain = 0.6,
                 .seed = 419});
    }
};

void addDrums(Bus bus, const MusicScore& s, const Timing& timing, Noise& humanize) {
    // Built on the first call and shared by later renders, as the hits do not depend on the score.
    static const DrumKit kit;
    struct Part {
        const std::string& pattern;
        const Buffer& sound;
        float gain;
        float pan;
    };
    const Part parts[] = {
        {s.kick, kit.kick, 0.55f, 0}, {s.snare, kit.snare, 0.3f, -0.05f}, {s.hat, kit.hat, 0.15f, 0.3f}};
    for (int bar = 0; bar < s.bars; ++bar)
        for (const Part& part : parts)
            for (std::size_t step = 0; step < part.pattern.size(); ++step) {
                const char hit = part.pattern[step];
                if (hit != 'x' && hit != 's') continue;
                // With a noise value of 0 a hard hit gets 0.92 and a soft one 0.46. A value is
                // drawn for sounding steps only, so adding a hit to a pattern also shifts the
                // variation of everything drawn after it.
                const float level = (hit == 'x' ? 1.0f : 0.5f) * (0.92f + 0.08f * humanize.next());
                bus.pan = part.pan;
                // Steps count sixteenths from the loop's start: step 8 of bar 1 is sixteenth 24. A
                // pattern longer than 16 would spill into the following bar.
                addSample(bus, timing.sixteenthAt(bar * 16 + static_cast<int>(step)), part.sound,
                          part.gain * level);
            }
}

void addBass(Bus bus, const MusicScore& s, const Timing& timing, NoteCache& cache) {
    for (int bar = 0; bar < s.bars; ++bar) {
        // A chord list shorter than the loop repeats. It must not be empty, because the remainder
        // would then divide by zero.
        const int degree = s.chords[static_cast<std::size_t>(bar) % s.chords.size()];
        // Places the root between 36 and 47, so the bass stays in one low octave whatever the key.
        const int root = wrapInto(chordPitchClass(s, degree, 0), 36);
        for (std::size_t step = 0; step < s.bass.size(); ++step) {
            int pitch;
            switch (s.bass[step]) {
                case 'R':
                    pitch = root;
                    break;
                case 'T':
                    // The mode decides whether the third is minor or major, so it is looked up and
                    // measured upwards from the root. Root 47 with third class 2 gives (2 - 11 +
                    // 12) % 12 = 3, hence pitch 50.
                    pitch = root + (chordPitchClass(s, degree, 1) - root % 12 + 12) % 12;
                    break;
                case 'F':
                    pitch = root + 7;
                    break;
                case 'O':
                    pitch = root + 12;
                    break;
                default:
                    // Continues the step loop, not just the switch. Rests and holds start no note;
                    // holds were already counted by heldLength at the note before them.
                    continue;
            }
            const int start = bar * 8 + static_cast<int>(step);
            // The 5 % cut leaves a small gap so that repeated notes are heard separately: two
            // straight eighths at 100 bpm span 0.6 s and sound for 0.57 s.
            const double length = timing.span(start, heldLength(s.bass, step)) * 0.95;
            addSample(bus, timing.eighthAt(start), cache.get(0, pitch, length, renderBass), 1);
        }
    }
}

void addComp(Bus bus, const MusicScore& s, const Timing& timing, NoteCache& cache) {
    const auto chordNote = [&](double at, double length, int pitch) {
        const auto render = [&s](Buffer& out, double l, double f) {
            renderChordNote(out, l, f, s.chordSound);
        };
        addSample(bus, at, cache.get(1, pitch, length, render), 1);
    };
    static constexpr float kPans[] = {-0.35f, 0.0f, 0.35f};
    // Declared outside the bar loop, so the arpeggio carries on across bar lines instead of
    // restarting with each chord.
    int arpeggioStep = 0;
    for (int bar = 0; bar < s.bars; ++bar) {
        const int degree = s.chords[static_cast<std::size_t>(bar) % s.chords.size()];
        int pitches[3];
        for (int tone = 0; tone < 3; ++tone)
            pitches[tone] = wrapInto(chordPitchClass(s, degree, tone), 55);
        // Wrapping into 55 to 66 puts the chord in whichever inversion fits, so its notes may come
        // out of order. F, A, C become 65, 57, 60 and sort to 57, 60, 65; panning and arpeggio
        // both rely on low to high.
        std::sort(pitches, pitches + 3);
        for (std::size_t step = 0; step < s.comp.size(); ++step) {
            const char event = s.comp[step];
            if (event != 'X' && event != 'A') continue;
            const int start = bar * 8 + static_cast<int>(step);
            const double at = timing.eighthAt(start), length = timing.span(start, heldLength(s.comp, step));
            if (event == 'X') {
                for (int tone = 0; tone < 3; ++tone) {
                    bus.pan = kPans[tone];
                    chordNote(at, length, pitches[tone]);
                }
            } else {
                // Up through the chord and its octave: 1 3 5 8 1 3 5 8 ...
                const int index = arpeggioStep++ % 4;
                // Index 3 is the lowest note an octave up, and the remainder gives it that note's
                // place on the left.
                bus.pan = kPans[index % 3];
                const int pitch = index == 3 ? pitches[0] + 12 : pitches[index];
                chordNote(at, length, pitch);
            }
        }
    }
}

}  // namespace

// Walks the tokens with a running position in eighths. Notes, holds and rests advance it by one
// each, so the notes come out in order of start, which renderScore relies on.
Melody parseMelody(const MusicScore& score) {
    Melody melody;
    std::vector<ScoreNote>& notes = melody.notes;
    std::string text = score.melody;
    // Bar lines become separators and are not checked against the count, so a bar with a missing
    // token shifts everything after it.
    std::replace(text.begin(), text.end(), '|', ' ');
    std::istringstream tokens(text);
    std::string token;
    int position = 0;
    while (tokens >> token) {
        if (token == ".") {
            ++position;
            continue;
        }
        if (token == "-") {
            // A hold lengthens the last note only if that note reaches right up to here. In "5 .
            // -" the note ends at 1 while the position is 2, so the hold counts as silence, as
            // does one at the very start.
            if (!notes.empty() && notes.back().start + notes.back().length == position) ++notes.back().length;
            ++position;
            continue;
        }
        std::size_t i = 0;
        int pitch = score.tonic;
        if (token[i] == '#' || token[i] == 'b') pitch += token[i++] == '#' ? 1 : -1;
        // The size test catches a lone "#" or "b" before the digit is read.
        if (i >= token.size() || token[i] < '1' || token[i] > '7')
            throw std::invalid_argument(score.name + ": bad melody note \"" + token + "\"");
        // For tonic 72 in major, "7," becomes 72 + 11 and then loses 12 for the comma, giving 71.
        pitch += score.mode[static_cast<std::size_t>(token[i++] - '1')];
        for (; i < token.size(); ++i) {
            if (token[i] == '\'')
                pitch += 12;
            else if (token[i] == ',')
                pitch -= 12;
            else
                throw std::invalid_argument(score.name + ": bad melody note \"" + token + "\"");
        }
        notes.push_back({pitch, position++, 1});
    }
    melody.eighths = position;
    return melody;
}

std::size_t loopFrames(const MusicScore& score) {
    // Four beats per bar: 16 bars at 100 bpm last 38.4 s. Rounding happens once for the whole
    // loop, so bar errors do not add up.
    return static_cast<std::size_t>(std::llround(score.bars * 4 * 60.0 / score.bpm * kRate));
}

Buffer renderScore(const MusicScore& score) {
    const std::size_t frames = loopFrames(score);
    const Timing timing(score);
    Noise humanize(0x5eed);
    // Two samples per frame, left then right. Only the wet buffer feeds the reverb, which keeps
    // drums and bass tight.
    Buffer dry(2 * frames, 0.0f), wet(2 * frames, 0.0f);

    addDrums({dry, 2, 0, true}, score, timing, humanize);
    NoteCache cache;
    addBass({dry, 2, 0, true}, score, timing, cache);
    addComp({wet, 2, 0, true}, score, timing, cache);
    const auto renderMelodyNote = [&score](Buffer& out, double l, double f) {
        renderLead(out, l, f, score.lead);
    };
    const int loopEighths = score.bars * 8;
    for (const ScoreNote& note : parseMelody(score).notes) {
        // Notes starting past the loop's end are dropped. Stopping at the first one is enough
        // because starts only increase.
        if (note.start >= loopEighths) break;
        // Notes on the first and third beat are accented, others get 0.85. This stays out of the
        // cache key, so one rendered note serves many loudnesses.
        const double velocity = (note.start % 4 == 0 ? 1.0 : 0.85) * (0.95 + 0.05 * humanize.next());
        const Buffer& sound =
            cache.get(2, note.pitch, timing.span(note.start, note.length) * 0.92, renderMelodyNote);
        addSample({wet, 2, 0.1f, true}, timing.eighthAt(note.start), sound, static_cast<float>(velocity));
    }

    // The room hears the loop's end before its start, so the reverb tail carries over the seam.
    Reverb room(0.55);
    // Two seconds of run-in, or the whole loop if it is shorter, which also keeps the start index
    // from going below zero.
    const std::size_t warmUp = std::min(frames, static_cast<std::size_t>(2 * kRate));
    float left, right;
    for (std::size_t i = frames - warmUp; i < frames; ++i)
        room.process(0.5f * (wet[2 * i] + wet[2 * i + 1]), left, right);
    Buffer mix(2 * frames);
    float peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        room.process(0.5f * (wet[2 * i] + wet[2 * i + 1]), left, right);
        mix[2 * i] = dry[2 * i] + wet[2 * i] + 0.6f * left;
        mix[2 * i + 1] = dry[2 * i + 1] + wet[2 * i + 1] + 0.6f * right;
        // Both channels share one peak so that scaling keeps the stereo balance. A peak of 0.9
        // halves every sample; a silent loop leaves it at 0 and skips the division.
        peak = std::max({peak, std::abs(mix[2 * i]), std::abs(mix[2 * i + 1])});
    }
    // Music sits under the effects: its loudest moment is well below theirs.
    if (peak > 0)
        for (float& v : mix)
            v *= 0.45f / peak;
    return mix;
}

}  // namespace hexpop
