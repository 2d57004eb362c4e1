/*
 * Defines the five background tracks as data and hands them out as one shared list. Each builder
 * starts from the MusicScore defaults, sets what differs, and leaves the loop at its default 16
 * bars, so the chord lists hold 16 degrees. Melodies are written relative to the tonic, so
 * changing the tonic or mode moves melody, chords and bass together.
 */
#include "platform/audio/MusicScore.h"

namespace hexpop {
namespace {

// Compared with the default major mode, the third, sixth and seventh degrees are a semitone lower.
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

/// Home: C major, an easy-going flute over electric piano.
MusicScore home() {
    MusicScore s;
    s.name = "bgm_home";
    s.bpm = 100;
    s.tonic = 72;
    s.chords = {1, 6, 4, 5, 1, 6, 2, 5, 1, 6, 4, 5, 4, 5, 1, 1};
    // Sixteen bars of eight tokens. The pieces join without a space, so the '|' ending a line is
    // also what keeps its last token apart from the next line's first.
    s.melody =
        "3 - 5 - 1' - 7 6 | 5 - 3 - 1 - . . | 4 - 6 - 1' - 6 5 | 5 - - - 2 - . . |"
        "3 - 5 - 1' - 2' 1' | 6 - 5 - 3 - 1 - | 2 - 4 - 6 - 5 4 | 7, - 2 - 5 - . . |"
        "5 5 6 5 1' - 5 - | 6 6 1' 6 5 - 3 - | 4 4 6 4 1' - 6 - | 5 - 4 - 3 - 2 - |"
        "1' - 6 - 4 - 6 - | 7 - 5 - 2 - 7 - | 1' - - - 5 - 3 - | 1 - - - . . . .";
    s.bass = "R-.RF-O.";
    // Three chords lasting 3, 3 and 2 eighths, which add up to the bar.
    s.comp = "X--X--X-";
    s.kick = "x.......x.x.....";
    s.snare = "....x.......x...";
    s.hat = "s.s.s.s.s.s.s.s.";
    s.lead = LeadSound::Flute;
    s.chordSound = ChordSound::ElectricPiano;
    return s;
}

/// The map: F major with a shuffle, a bouncing marimba over plucked off-beats.
MusicScore map() {
    MusicScore s;
    s.name = "bgm_map";
    s.bpm = 112;
    s.tonic = 65;
    // At 112 bpm an eighth is about 0.268 s, so off-beat eighths come some 0.08 s late.
    s.swing = 0.3;
    s.chords = {1, 4, 2, 5, 1, 4, 5, 1, 6, 4, 1, 5, 2, 5, 1, 1};
    // The closing "5, -" is a pickup that leads back into bar 1 when the loop restarts.
    s.melody =
        "1 3 5 3 1' 5 3 5 | 4 6 1' 6 4 - . . | 2 4 6 4 2 - 5 - | 5 - 7, - 2 - 5 - |"
        "1 3 5 3 1' 5 3 5 | 4 6 1' 6 2' - 1' - | 7 - 5 - 2 - 7, - | 1 - - - . . . . |"
        "6 - 5 6 1' - 6 - | 4 - 3 4 6 - 4 - | 3 - 2 3 5 - 3 - | 2 - 1 2 5 - . . |"
        "2 4 6 1' 2' - 1' 6 | 5 - 7 - 5 - 3 2 | 1 - 3 - 5 - 3 - | 1 - - - . . 5, -";
    s.bass = "R-F-O-F-";
    // Chords fall only on the swung off-beats. Each lasts about 0.19 s, below the pluck's 0.3 s
    // cap.
    s.comp = ".X.X.X.X";
    s.kick = "x.......x.......";
    s.snare = "....x.......x...";
    s.hat = "x.s.x.s.x.s.x.s.";
    s.lead = LeadSound::Marimba;
    s.chordSound = ChordSound::Pluck;
    return s;
}

/// First level track: G major pop, four on the floor, a soft square lead.
MusicScore game0() {
    MusicScore s;
    s.name = "bgm_game_0";
    s.bpm = 124;
    s.tonic = 67;
    s.chords = {1, 5, 6, 4, 1, 5, 6, 4, 4, 5, 3, 6, 4, 5, 1, 1};
    s.melody =
        "5 - 5 6 5 - 3 - | 2 - 2 3 2 - 7, - | 3 - 3 5 6 - 5 3 | 4 - 3 - 2 - . . |"
        "5 - 5 6 5 - 1' - | 7 - 6 - 5 - 2 - | 3 5 6 5 3 - 2 1 | 1 - - - . . . . |"
        "6 - 1' - 6 - 4 - | 7 - 2' - 7 - 5 - | 3' - 2' - 7 - 5 - | 6 - 5 - 3 - . . |"
        "4 - 6 - 1' - 6 - | 5 - 7 - 2' - 7 - | 1' - 7 - 1' - 5 - | 1' - - - . . . .";
    s.bass = "R.R.R.RO";
    s.comp = "X-.X-.X-";
    s.kick = "x...x...x...x...";
    s.snare = "....x.......x...";
    // Hits lie halfway between the kicks, on the off-beat eighths.
    s.hat = "..x...x...x...x.";
    s.lead = LeadSound::SoftSquare;
    s.chordSound = ChordSound::ElectricPiano;
    return s;
}

/// Second level track: A minor, slow and mellow, a glockenspiel over a warm pad.
MusicScore game1() {
    MusicScore s;
    s.name = "bgm_game_1";
    s.bpm = 96;
    s.tonic = 69;
    s.mode = kMinor;
    s.swing = 0.2;
    // Ends on degree 7 rather than 1, so the progression resolves only when the loop starts over.
    s.chords = {1, 6, 3, 7, 1, 6, 3, 7, 4, 6, 3, 7, 4, 5, 6, 7};
    s.melody =
        "5 - - - 3 - 1 - | 3 - - - 1 - 6, - | 5 - 3 - 5 - 1' - | 7 - - - 2' - 7 - |"
        "1' - 7 - 5 - 3 - | 1' - 6 - 3 - 1 - | 3 - 5 - 7 - 1' - | 2' - - - - - . . |"
        "4 - 6 - 1' - 6 - | 3 - 6 - 1' - 3' - | 3' - 2' - 1' - 7 - | 2' - 7 - 5 - . . |"
        "6 - 4 - 1 - 4 - | 5 - 2 - 7, - 5 - | 6 - 1' - 3' - 1' - | 7 - - - 2' - 7 -";
    s.bass = "R--R--F-";
    // One chord held for the full bar, 2.5 s at 96 bpm; the pad's longer tail then blends it into
    // the next.
    s.comp = "X-------";
    s.kick = "x.....x...x.....";
    s.snare = "....x.......x...";
    s.hat = "x.s.x.s.x.s.x.s.";
    s.lead = LeadSound::Glockenspiel;
    s.chordSound = ChordSound::Pad;
    return s;
}

/// Third level track: D major, quick and playful, arpeggiated piano under a square lead.
MusicScore game2() {
    MusicScore s;
    s.name = "bgm_game_2";
    s.bpm = 136;
    s.tonic = 62;
    s.chords = {1, 4, 1, 5, 6, 4, 5, 5, 1, 4, 1, 5, 6, 4, 5, 1};
    s.melody =
        "5 - 6 5 - 3 5 - | 6 - 1' 6 - 4 6 - | 5 - 3 1 - 3 5 - | 2 - - - 7, - . . |"
        "3 - 2 3 - 6 5 - | 4 - 3 4 - 1' 6 - | 5 - 7 - 2' - 1' 7 | 5 - - - . . . . |"
        "1' - 7 1' - 5 3 - | 2' - 1' 2' - 6 4 - | 1' - 5 3 - 5 1' - | 2' - - - 7 - . . |"
        "3' - 2' 1' - 6 3 - | 4 - 6 1' - 4 6 - | 5 - 7 2' - 7 5 - | 1' - - - . . . .";
    s.bass = "R.OR.OR.";
    // Eight steps make two full runs of the four-note arpeggio, so every bar starts on its chord's
    // lowest note.
    s.comp = "AAAAAAAA";
    s.kick = "x.....x...x.....";
    s.snare = "....x..x....x...";
    s.hat = "xsxsxsxsxsxsxsxs";
    s.lead = LeadSound::SoftSquare;
    s.chordSound = ChordSound::ElectricPiano;
    return s;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<MusicScore>& musicScores() {
    static const std::vector<MusicScore> scores = {home(), map(), game0(), game1(), game2()};
    return scores;
}

}  // namespace hexpop
