/*
 * Synthesizes the clips for menus, popups, screen changes and the end of a level. Each function
 * layers tones, noise and voices at chosen start times into an empty mono-style working buffer,
 * adds reverb where wanted, and passes it through finished with a level as the last step. Nothing
 * is rendered when the list is built: screenClipRecipes only pairs clip names with functions to
 * call later. Sounds that differ only in direction or pitch share a parameterized function.
 */
#include <cstdint>

#include "platform/audio/ClipRecipes.h"
#include "platform/audio/SoundShapes.h"
#include "platform/audio/Voice.h"

namespace hexpop {
namespace {

using namespace synth;
using namespace synth::vowels;

Buffer ticktok() {
    Buffer b;
    // The second click comes half a second later and lower, which makes the tick and the tock
    // distinguishable.
    click(b, 0, 2200, 0.6);
    click(b, 0.5, 1500, 0.6);
    return finished(b, 0.5);
}

Buffer powerupChosen() {
    Buffer b;
    chime(b, 0, noteHz(88), 0.5, 0.3);
    chime(b, 0.08, noteHz(95), 0.5, 0.45);
    return finished(b, 0.6);
}

/// The sad "wah wah wah waaah": a muted horn sliding down by semitones, its last note wobbling.
Buffer failed() {
    Buffer b;
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Notes start every 0.36 s and last 0.32 s, leaving a short gap between the "wah"s; the
        // last one rings for 0.9 s.
        const double start = 0.36 * i, length = last ? 0.9 : 0.32;
        const double f = noteHz(notes[i] - 12);
        // Points give time, pitch, vowel and loudness, in order of time. Opening from kU to kA
        // within 0.16 s forms the "wah", and loudness 0 at the start avoids a click.
        std::vector<VoicePoint> line = {{0, f, kU, 0}, {0.04, f, kU, 1}, {0.16, f * 0.99, kA, 1}};
        if (last) {
            line.push_back({0.7, f * 0.97, kA, 0.8});
            // A factor of 0.94 is about one semitone down, twice the sag of the earlier notes,
            // whose 0.97 is roughly half a semitone.
            line.push_back({length, f * 0.94, kU, 0});
        } else {
            line.push_back({length, f * 0.97, kO, 0});
        }
        // A different seed per note keeps the four from sharing the same random detail.
        addVoice(b, start, line, 0.02, 223 + static_cast<std::uint32_t>(i));
    }
    addReverb(b, 0.4, 0.2, 0.3);
    return finished(b, 0.7);
}

/// A coin: a short high note jumping a fourth up.
Buffer shopButton() {
    Buffer b;
    addTone(b, 0,
            {.wave = Wave::Square,
             .freq = noteHz(83),
             .length = 0.07,
             .attack = 0.001,
             .decay = 0.1,
             .sustain = 0.8,
             .release = 0.01,
             .gain = 0.25,
             .lowpass = 4000});
    // Starts exactly where the first note's 0.07 s end, so the two read as one jump of five
    // semitones.
    addTone(b, 0.07,
            {.wave = Wave::Square,
             .freq = noteHz(88),
             .length = 0.35,
             .attack = 0.001,
             .decay = 0.12,
             .release = 0.05,
             .gain = 0.25,
             .lowpass = 4000});
    return finished(b, 0.45);
}

/// Cartoon gibberish: quick syllables hopping between vowels.
Buffer voiceCharacter(int variant) {
    // Rows and base pitches are indexed by the variant without a check, so it must be 0 to 2.
    // Adding a variant means extending both tables and the count passed to addVariants.
    static constexpr Vowel kSyllables[][4] = {{kA, kI, kO, kE}, {kE, kU, kA, kI}, {kO, kA, kE, kU}};
    static constexpr double kPitch[] = {420, 330, 520};
    std::vector<VoicePoint> line;
    const double p = kPitch[variant];
    for (int s = 0; s < 4; ++s) {
        const double t = 0.12 * s;
        // Every second syllable is raised by a fifth of the base frequency: with 420 Hz they
        // alternate between 420 and 504 Hz.
        const double f = p * (s % 2 ? 1.2 : 1.0);
        // A quiet kN at the start closes the mouth between syllables. Syllable 1 begins at 0.12 s,
        // is fully open at 0.15 s and starts closing after 0.22 s, just before the next at 0.24 s.
        line.push_back({t, f, kN, 0.1});
        line.push_back({t + 0.03, f, kSyllables[variant][s], 1});
        line.push_back({t + 0.1, f * 1.05, kSyllables[variant][s], 0.8});
    }
    // The last syllable's final point is at 0.46 s, so this one fades the voice to silence instead
    // of cutting it off.
    line.push_back({0.5, p, kN, 0});
    Buffer b;
    addVoice(b, 0, line, 0.03, 227 + static_cast<std::uint32_t>(variant));
    return finished(b, 0.6);
}

Buffer loading() {
    Buffer b;
    // Both notes start together, seven semitones apart, and swell in slowly under the rising noise
    // sweep.
    for (int note : {67, 74})
        addTone(b, 0,
                {.freq = noteHz(note),
                 .length = 0.8,
                 .attack = 0.2,
                 .decay = 0.6,
                 .sustain = 0.5,
                 .release = 0.3,
                 .gain = 0.25,
                 .vibratoHz = 4,
                 .vibratoDepth = 0.1});
    swish(b, 0, 500, 2500, 0.8, 0.15, 229);
    return finished(b, 0.5);
}

/// The win fanfare: a climbing arpeggio into a bright, ringing major chord with sparkles.
Buffer victory() {
    Buffer b;
    const int climb[] = {67, 72, 76, 79};
    // The climb starts a note every 0.12 s. The fourth begins at 0.36 s and lasts until 0.52 s,
    // slightly past the chord's entry at 0.5 s, so no gap opens before it.
    for (int i = 0; i < 4; ++i)
        addTone(b, 0.12 * i,
                {.wave = Wave::Square,
                 .freq = noteHz(climb[i]),
                 .length = 0.16,
                 .attack = 0.003,
                 .decay = 0.1,
                 .sustain = 0.4,
                 .release = 0.04,
                 .gain = 0.2,
                 .lowpass = 3000});
    // Each chord note is doubled by a triangle an octave lower, which adds body under the brighter
    // square. With eight tones sounding at once, the individual gains are kept low.
    for (int note : {72, 76, 79, 84}) {
        addTone(b, 0.5,
                {.wave = Wave::Square,
                 .freq = noteHz(note),
                 .length = 1.1,
                 .attack = 0.005,
                 .decay = 0.5,
                 .sustain = 0.35,
                 .release = 0.3,
                 .gain = 0.12,
                 .vibratoHz = 5.5,
                 .vibratoDepth = 0.12,
                 .lowpass = 2500});
        addTone(b, 0.5,
                {.wave = Wave::Triangle,
                 .freq = noteHz(note - 12),
                 .length = 1.1,
                 .attack = 0.005,
                 .decay = 0.6,
                 .sustain = 0.3,
                 .release = 0.3,
                 .gain = 0.15});
    }
    addHiss(b, 0.5,
            {.filter = Filter::Highpass,
             .cutoff = 6000,
             .length = 0.9,
             .attack = 0.002,
             .decay = 0.3,
             .release = 0.2,
             .gain = 0.25,
             .seed = 233});
    sparkle(b, 0.55, 0.8, 91, 10, 0.12, 239);
    // Applied after all layers are in, so the climb, chord and sparkles share one room.
    addReverb(b, 0.7, 0.3, 0.4);
    return finished(b, 0.85);
}

// The direction of the glide carries the meaning: the next button rises from 800 to 1300 Hz, the
// back button falls from 1100 to 650 Hz. The noise burst is the same for both.
Buffer slideClick(double from, double to, double peak) {
    Buffer b;
    addTone(b, 0,
            {.freq = from,
             .toFreq = to,
             .glide = 0.04,
             .length = 0.08,
             .attack = 0.001,
             .decay = 0.025,
             .gain = 0.6});
    addHiss(b, 0,
            {.filter = Filter::Bandpass,
             .cutoff = 4000,
             .q = 1.2,
             .length = 0.008,
             .attack = 0.0003,
             .decay = 0.002,
             .gain = 0.3,
             .seed = 241});
    return finished(b, peak);
}

Buffer button() {
    Buffer b;
    click(b, 0, 1000, 0.7);
    return finished(b, 0.5);
}

Buffer popupClose() {
    Buffer b;
    addTone(b, 0,
            {.wave = Wave::Triangle,
             .freq = 900,
             .toFreq = 500,
             .length = 0.1,
             .attack = 0.001,
             .decay = 0.03,
             .gain = 0.6});
    swish(b, 0, 3000, 1200, 0.1, 0.15, 251);
    return finished(b, 0.5);
}

// The second note enters at 0.08 s while the first lasts 0.1 s, so they overlap slightly. The
// order of the pitches sets the mood: the "no" popup passes 69 and 64, a drop of five semitones.
Buffer notePair(int first, int second, Wave wave, double peak) {
    Buffer b;
    addTone(
        b, 0,
        {.wave = wave, .freq = noteHz(first), .length = 0.1, .attack = 0.002, .decay = 0.05, .gain = 0.5});
    addTone(
        b, 0.08,
        {.wave = wave, .freq = noteHz(second), .length = 0.16, .attack = 0.002, .decay = 0.07, .gain = 0.5});
    return finished(b, peak);
}

Buffer popupYes() {
    Buffer b;
    chime(b, 0, noteHz(84), 0.5, 0.15);
    // Seven semitones above the first chime and a little longer, so the pair rises where the "no"
    // popup falls.
    chime(b, 0.08, noteHz(91), 0.5, 0.25);
    return finished(b, 0.55);
}

Buffer levelSelectButton() {
    Buffer b;
    pop(b, 0, 700, 0.6);
    chime(b, 0.03, noteHz(88), 0.4, 0.25);
    return finished(b, 0.6);
}

/// A question: two notes rising, the second bending upwards.
Buffer quitGamePopup() {
    Buffer b;
    addTone(b, 0,
            {.wave = Wave::Triangle,
             .freq = noteHz(74),
             .length = 0.12,
             .attack = 0.003,
             .decay = 0.08,
             .sustain = 0.4,
             .release = 0.03,
             .gain = 0.5});
    // The end pitch is one semitone above the start, enough to suggest a raised voice without
    // sounding like a third note.
    addTone(b, 0.12,
            {.wave = Wave::Triangle,
             .freq = noteHz(81),
             .toFreq = noteHz(82),
             .length = 0.22,
             .attack = 0.003,
             .decay = 0.1,
             .sustain = 0.3,
             .release = 0.05,
             .gain = 0.5});
    return finished(b, 0.55);
}

Buffer saveMe() {
    Buffer b;
    const int notes[] = {72, 76, 81};
    for (int i = 0; i < 3; ++i) {
        // Only the last note is held and given vibrato; the other two are short steps leading up
        // to it.
        const bool last = i == 2;
        addTone(b, 0.13 * i,
                {.wave = Wave::Square,
                 .freq = noteHz(notes[i]),
                 .length = last ? 0.5 : 0.12,
                 .attack = 0.003,
                 .decay = last ? 0.3 : 0.08,
                 .sustain = 0.4,
                 .release = 0.04,
                 .gain = 0.25,
                 .vibratoHz = last ? 7.0 : 0.0,
                 .vibratoDepth = last ? 0.3 : 0,
                 .lowpass = 2500});
    }
    addReverb(b, 0.4, 0.2, 0.2);
    return finished(b, 0.5);
}

Buffer screenSwoosh(double from, double to, std::uint32_t seed) {
    Buffer b;
    swish(b, 0, from, to, 0.45, 0.6, seed);
    // A soft tone follows the noise sweep at a fifth of its frequency: 300 to 3000 Hz in the noise
    // becomes 60 to 600 Hz here. Swapping `from` and `to` therefore reverses both layers together.
    addTone(b, 0,
            {.freq = from / 5,
             .toFreq = to / 5,
             .length = 0.45,
             .attack = 0.15,
             .decay = 0.2,
             .release = 0.1,
             .gain = 0.15});
    return finished(b, 0.55);
}

/// A rating star: a coin-like jump with a sprinkle of sparkles.
Buffer ratingStars() {
    Buffer b;
    chime(b, 0, noteHz(83), 0.5, 0.12);
    chime(b, 0.07, noteHz(88), 0.55, 0.5);
    sparkle(b, 0.08, 0.3, 96, 5, 0.12, 257);
    return finished(b, 0.7);
}

/// A small crowd: the same line sung by three voices a little apart in pitch and time.
Buffer crowd(const std::vector<VoicePoint>& line, std::uint32_t seed, double peak) {
    Buffer b;
    // The factors are ratios: 1.26 is about four semitones up and 0.84 about three down. Together
    // with the delays, they make the voices sound like separate people rather than one thick
    // voice.
    const double pitch[] = {1.0, 1.26, 0.84};
    const double delay[] = {0, 0.025, 0.045};
    for (int v = 0; v < 3; ++v) {
        // Copied for each voice because the pitches are scaled in place; scaling the shared line
        // would compound the factors.
        std::vector<VoicePoint> voice = line;
        for (VoicePoint& p : voice)
            p.pitch *= pitch[v];
        addVoice(b, delay[v], voice, 0.06, seed + static_cast<std::uint32_t>(v));
    }
    addReverb(b, 0.5, 0.25, 0.3);
    return finished(b, peak);
}

// Variants other than 0 and 1 fall to the last case, so any number gives a clip.
Buffer voiceVictory(int variant) {
    switch (variant) {
        case 0:  // "yay!"
            return crowd({{0, 330, kI, 0},
                          {0.05, 360, kI, 0.8},
                          {0.15, 440, kAe, 1},
                          {0.45, 420, kE, 0.9},
                          {0.6, 380, kI, 0}},
                         263, 0.7);
        case 1:  // "woo-hoo!"
            // The dip to loudness 0.1 at 0.3 s splits one continuous vowel into two syllables, the
            // second starting lower and sliding higher.
            return crowd({{0, 300, kU, 0},
                          {0.05, 320, kU, 1},
                          {0.25, 450, kU, 0.9},
                          {0.3, 440, kU, 0.1},
                          {0.35, 360, kU, 0.9},
                          {0.6, 520, kU, 1},
                          {0.8, 500, kU, 0}},
                         269, 0.7);
        default:  // "wow!"
            return crowd({{0, 280, kU, 0},
                          {0.06, 300, kU, 0.9},
                          {0.22, 400, kA, 1},
                          {0.5, 330, kO, 0.8},
                          {0.65, 300, kU, 0}},
                         271, 0.7);
    }
}

Buffer voiceFailed(int variant) {
    if (variant == 0)  // "aww"
        return crowd({{0, 330, kAw, 0}, {0.08, 330, kAw, 1}, {0.6, 240, kAw, 0.8}, {0.9, 220, kO, 0}}, 277,
                     0.6);
    // "uh-oh"
    return crowd({{0, 300, kUh, 0},
                  {0.04, 300, kUh, 1},
                  {0.18, 300, kUh, 0.9},
                  {0.22, 300, kUh, 0.05},
                  {0.27, 230, kO, 1},
                  {0.55, 220, kU, 0.7},
                  {0.7, 215, kU, 0}},
                 281, 0.6);
}

// The sweep's direction also steers the pop: a rising sweep takes 500 Hz up to 900 Hz for showing,
// a falling one takes 900 Hz down to 495 Hz for hiding. The pop starts at 0.12 s, inside the 0.2 s
// sweep.
Buffer popUp(double from, double to, double popFrom, std::uint32_t seed, double peak) {
    Buffer b;
    swish(b, 0, from, to, 0.2, 0.3, seed);
    addTone(b, 0.12,
            {.freq = popFrom,
             .toFreq = popFrom * (to > from ? 1.8 : 0.55),
             .length = 0.1,
             .attack = 0.002,
             .decay = 0.03,
             .gain = 0.5});
    return finished(b, peak);
}

}  // namespace

std::vector<ClipRecipe> screenClipRecipes() {
    // Functions that need arguments are wrapped in lambdas, because a recipe is called without
    // any. The paired entries differ only in the values bound here.
    std::vector<ClipRecipe> r = {
        {"SfxTicktok", ticktok},
        {"SfxPowerupChosen", powerupChosen},
        {"SfxFailed", failed},
        {"SfxShopButton", shopButton},
        {"SfxLoading", loading},
        {"SfxVictory", victory},
        {"SfxButton", button},
        {"SfxNextButton", [] { return slideClick(800, 1300, 0.5); }},
        {"SfxBackButton", [] { return slideClick(1100, 650, 0.5); }},
        {"SfxPopupClose", popupClose},
        {"SfxPopupYes", popupYes},
        {"SfxPopupNo", [] { return notePair(69, 64, Wave::Triangle, 0.5); }},
        {"SfxLevelSelectButton", levelSelectButton},
        {"SfxQuitGamePopup", quitGamePopup},
        {"SfxSaveMe", saveMe},
        {"SfxScreenSwitchingIn", [] { return screenSwoosh(300, 3000, 283); }},
        {"SfxScreenSwitchingOut", [] { return screenSwoosh(3000, 300, 293); }},
        {"SfxRatingStars", ratingStars},
        {"SfxPopUpShow", [] { return popUp(800, 3000, 500, 307, 0.5); }},
        {"SfxPopUpHide", [] { return popUp(3000, 800, 900, 311, 0.45); }},
    };
    // The counts must match what the functions can take: voiceCharacter indexes tables of three,
    // while voiceFailed has two different lines and would repeat the second for a higher variant.
    addVariants(r, "SfxVoiceCharacters", 3, voiceCharacter);
    addVariants(r, "SfxVoiceVictory", 3, voiceVictory);
    addVariants(r, "SfxVoiceFailed", 2, voiceFailed);
    return r;
}

}  // namespace hexpop
