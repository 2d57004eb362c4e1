#pragma once
// Background music written as small scores (a key, a tempo, a chord per bar, a melody and one-bar
// patterns for bass, chords and drums) and rendered into a seamless stereo loop.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace hexpop {

enum class LeadSound { SoftSquare, Flute, Marimba, Glockenspiel };
enum class ChordSound { ElectricPiano, Pad, Pluck };

struct MusicScore {
    std::string name;
    double bpm = 120;
    int tonic = 72;  // MIDI note of the melody's degree 1; chords and bass follow the same key
    std::array<int, 7> mode = {0, 2, 4, 5, 7, 9, 11};  // semitones of the degrees above the tonic
    double swing = 0;         // 0 straight; 0.3 delays each off-beat eighth by 30 % of an eighth
    int bars = 16;            // the loop's length
    std::vector<int> chords;  // the degree (1..7) each bar's triad stands on
    std::string melody;       // one token per eighth: "5" degree, "5'" an octave up, "5," down,
                              // "#4"/"b7" altered, "-" holds, "." rests; "|" is only for the eye
    std::string bass;         // one bar of eighths: R root, T third, F fifth, O octave, - hold, . rest
    std::string comp;         // one bar of eighths: X the chord, A its next note (arpeggio), - hold, . rest
    std::string kick, snare, hat;  // one bar of sixteenths: x hit, s soft hit, . rest
    LeadSound lead = LeadSound::SoftSquare;
    ChordSound chordSound = ChordSound::ElectricPiano;
};

/// A melody note: MIDI pitch, start and length in eighths.
struct ScoreNote {
    int pitch;
    int start;
    int length;
};

struct Melody {
    std::vector<ScoreNote> notes;
    int eighths = 0;  // the written length, rests included
};

/// Reads the melody; throws std::invalid_argument on a token it does not understand.
Melody parseMelody(const MusicScore& score);
/// The loop's exact length in frames at synth::kRate.
std::size_t loopFrames(const MusicScore& score);
/// Renders the loop as interleaved stereo, its end flowing into its start.
synth::Buffer renderScore(const MusicScore& score);

/// The game's tracks: "bgm_home", "bgm_map", "bgm_game_0", "bgm_game_1", "bgm_game_2".
const std::vector<MusicScore>& musicScores();

}  // namespace hexpop
