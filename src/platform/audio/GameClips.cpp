/*
 * Synthesizes the sounds of play from code instead of loading recordings. Each sound function
 * starts with an empty Buffer, layers tones, noise and ready-made shapes into it at given start
 * times, in some cases adds echo or reverb, and returns the result through finished.
 * gameClipRecipes pairs these functions with clip names, and addVariants turns one function with a
 * variant parameter into a numbered series. Building the list synthesizes nothing: a sound
 * function runs when its recipe's make is called. The functions share no mutable state, so the
 * recipes do not depend on the order in which they run.
 */
#include <cstdint>

#include "platform/audio/ClipRecipes.h"
#include "platform/audio/SoundShapes.h"

namespace hexpop {
namespace {

using namespace synth;

// Tone and hiss share the same start, length, attack and release, so they swell and fade as one
// sound. Both also climb together, the pitch from 700 to 2200 and the noise band from 2000 to
// 5000. A change to the length or envelope of one layer needs the same change in the other.
Buffer fireworkFly() {
    Buffer b;
    addTone(b, 0,
            {.freq = 700,
             .toFreq = 2200,
             .length = 0.75,
             .attack = 0.05,
             .decay = 1.0,
             .sustain = 0.6,
             .release = 0.15,
             .gain = 0.4,
             .vibratoHz = 18,
             .vibratoDepth = 0.4});
    addHiss(b, 0,
            {.filter = Filter::Bandpass,
             .cutoff = 2000,
             .toCutoff = 5000,
             .q = 2,
             .length = 0.75,
             .attack = 0.05,
             .decay = 0.5,
             .sustain = 0.5,
             .release = 0.15,
             .gain = 0.6,
             .seed = 3});
    return finished(b, 0.55);
}

/// The cannon's "thwup": a quick upward sweep with a puff of air.
Buffer ballShot() {
    Buffer b;
    addTone(b, 0,
            {.freq = 160,
             .toFreq = 620,
             .glide = 0.07,
             .length = 0.16,
             .attack = 0.002,
             .decay = 0.05,
             .gain = 0.8});
    // An overtone exactly one octave above the first tone: 320 is twice 160 and 1240 twice 620.
    // The glide time is the same, so the two move as one voice. It stops at 0.1, before the main
    // tone's 0.16, which leaves the end of the sweep duller than its start.
    addTone(b, 0,
            {.wave = Wave::Triangle,
             .freq = 320,
             .toFreq = 1240,
             .glide = 0.07,
             .length = 0.1,
             .attack = 0.002,
             .decay = 0.03,
             .gain = 0.2});
    // The noise band rises along with the pitch but lasts only 0.08, half the length of the main
    // tone, so the air is heard at the onset and not as a tail.
    addHiss(b, 0,
            {.filter = Filter::Bandpass,
             .cutoff = 900,
             .toCutoff = 2500,
             .q = 1.2,
             .length = 0.08,
             .attack = 0.002,
             .decay = 0.03,
             .gain = 0.9,
             .seed = 5});
    return finished(b, 0.75);
}

/// A bubble snapping into the cluster: a soft wooden "tock".
Buffer bubbleBall() {
    Buffer b;
    addTone(b, 0,
            {.freq = 660,
             .toFreq = 440,
             .glide = 0.03,
             .length = 0.1,
             .attack = 0.001,
             .decay = 0.025,
             .gain = 0.7});
    // A short overtone at twice the main tone's starting pitch. It holds its pitch while the main
    // tone falls from 660 to 440, and it is over at 0.04, so it colours the knock and not the ring
    // after it.
    addTone(b, 0, {.freq = 1320, .length = 0.04, .attack = 0.0008, .decay = 0.01, .gain = 0.2});
    return finished(b, 0.55);
}

// A single falling tone with no noise layer or effect. The pitch drop from 420 to 260 and the
// short decay of 0.03 give it the character of a small thud.
Buffer ballPlaced() {
    Buffer b;
    addTone(b, 0, {.freq = 420, .toFreq = 260, .length = 0.09, .attack = 0.001, .decay = 0.03, .gain = 0.7});
    return finished(b, 0.5);
}

// The variant indexes kPitch without a check, so it must lie in 0..3. The count given to
// addVariants in gameClipRecipes has to change together with this table.
Buffer ballPop(int variant) {
    static constexpr double kPitch[] = {520, 620, 740, 880};
    Buffer b;
    pop(b, 0, kPitch[variant], 0.8);
    addEcho(b, 0.045, 0.22, 2);  // a little room makes it bubbly rather than dry
    return finished(b, 0.7);
}

// Two chimes seven semitones apart, a rising fifth, with the second entering at 0.09 while the
// sparkle from 0.05 links them. The reverb comes last because it works on what the buffer holds at
// that moment: a layer added after it would stay dry.
Buffer targetBall() {
    Buffer b;
    chime(b, 0, noteHz(79), 0.6, 0.4);
    chime(b, 0.09, noteHz(86), 0.6, 0.55);
    sparkle(b, 0.05, 0.3, 91, 5, 0.15, 17);
    addReverb(b, 0.4, 0.25, 0.2);
    return finished(b, 0.7);
}

Buffer powerupShot() {
    Buffer b;
    // The modulation index fades over 0.08, well inside the tone's length of 0.3, so the launch is
    // bright and the rest of the sweep purer. The whole-number fmRatio of 2 keeps the overtones
    // harmonic, unlike the 1.41 used for the metallic ring in shuriken.
    addTone(b, 0,
            {.freq = 200,
             .toFreq = 900,
             .glide = 0.12,
             .length = 0.3,
             .attack = 0.002,
             .decay = 0.1,
             .gain = 0.7,
             .fmRatio = 2,
             .fmIndex = 2,
             .fmDecay = 0.08});
    addHiss(b, 0,
            {.filter = Filter::Bandpass,
             .cutoff = 600,
             .toCutoff = 4000,
             .q = 1.2,
             .length = 0.25,
             .attack = 0.003,
             .decay = 0.08,
             .gain = 0.8,
             .seed = 23});
    sparkle(b, 0.05, 0.25, 88, 6, 0.15, 29);
    return finished(b, 0.8);
}

// The crackle starts together with the boom and adds a sharp, sputtering edge that bomb, built
// from a boom alone, does not have.
Buffer dynamite() {
    Buffer b;
    boom(b, 0, 1.0, 31);
    addCrackle(b, 0, 0.25, 400, 0.5, 37);
    return finished(b, 0.95);
}

Buffer hammer() {
    Buffer b;
    addTone(b, 0, {.freq = 140, .toFreq = 70, .length = 0.25, .attack = 0.001, .decay = 0.08, .gain = 0.9});
    // The metallic part enters at 0.005, just after the low thump, so the blow is heard as one
    // impact with the weight in front.
    clang(b, 0.005, 480, 0.45, 0.5);
    return finished(b, 0.85);
}

Buffer bomb() {
    Buffer b;
    boom(b, 0, 1.3, 41);
    return finished(b, 0.95);
}

// Three blasts spaced 0.14 apart, at 0, 0.14 and 0.28, each larger than the one before. Every
// blast has its own seed so that the three are not built from the same noise.
Buffer triBomb() {
    Buffer b;
    boom(b, 0, 0.7, 43);
    boom(b, 0.14, 0.75, 47);
    boom(b, 0.28, 0.9, 53);
    return finished(b, 0.95);
}

/// Magic: a quick climb through a bright pentatonic, shimmering in a small room.
Buffer rainbow() {
    Buffer b;
    // The scale steps 0, 2, 4, 7, 9 are played twice, from 72 and then from 84, so the second five
    // notes repeat the first five one octave higher.
    arpeggio(b, 0, {72, 74, 76, 79, 81, 84, 86, 88, 91, 93}, 0.045, 0.45, 0.35);
    addHiss(b, 0,
            {.filter = Filter::Highpass,
             .cutoff = 6000,
             .length = 0.6,
             .attack = 0.1,
             .decay = 0.3,
             .release = 0.2,
             .gain = 0.08,
             .seed = 59});
    addReverb(b, 0.6, 0.35, 0.3);
    return finished(b, 0.7);
}

/// A blade cutting the air, ending in a metallic "shing".
Buffer shuriken() {
    Buffer b;
    swish(b, 0, 300, 2800, 0.2, 0.5, 61);
    // Picks up at 2800, the value the first swish ends on, and comes back down to 900. It starts
    // at 0.15, before the first is over, so no gap is heard between the two strokes.
    swish(b, 0.15, 2800, 900, 0.25, 0.4, 67);
    // A ratio of 1.41 is not a whole number, so the modulation adds overtones that do not fit a
    // harmonic series, which the ear takes for metal. The low gain keeps the ring behind the
    // swishes.
    addTone(b, 0.1,
            {.freq = 2600,
             .length = 0.3,
             .attack = 0.002,
             .decay = 0.08,
             .release = 0.05,
             .gain = 0.18,
             .fmRatio = 1.41,
             .fmIndex = 1.2,
             .fmDecay = 0.05});
    return finished(b, 0.7);
}

/// A rising major arpeggio whose last note rings.
Buffer levelComplete() {
    Buffer b;
    const int notes[] = {72, 76, 79, 84};
    // The notes start at 0, 0.11, 0.22 and 0.33. The first three last 0.2 and so overlap the next
    // by 0.09, which ties them together. The last one sounds for 0.8, until 1.13, and it alone
    // gets vibrato, a slower decay and a higher sustain.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const double length = last ? 0.8 : 0.2;
        addTone(b, 0.11 * i,
                {.wave = Wave::Square,
                 .freq = noteHz(notes[i]),
                 .length = length,
                 .attack = 0.004,
                 .decay = last ? 0.5 : 0.12,
                 .sustain = last ? 0.3 : 0.2,
                 .release = 0.06,
                 .gain = 0.22,
                 .vibratoHz = last ? 5.5 : 0,
                 .vibratoDepth = last ? 0.15 : 0,
                 .lowpass = 2800});
        // A softer voice 12 semitones below gives the square wave some body. It takes its start
        // and length from the same loop values, so the two voices stay in step if the rhythm is
        // changed.
        addTone(b, 0.11 * i,
                {.wave = Wave::Triangle,
                 .freq = noteHz(notes[i] - 12),
                 .length = length,
                 .attack = 0.004,
                 .decay = 0.3,
                 .sustain = 0.3,
                 .release = 0.06,
                 .gain = 0.25});
    }
    // Starts at 0.33, which is 0.11 * 3, the moment the last note begins. It has to move with the
    // note spacing.
    sparkle(b, 0.33, 0.5, 88, 6, 0.12, 71);
    addReverb(b, 0.6, 0.3, 0.4);
    return finished(b, 0.8);
}

// The variant raises the starting pitch by 15 percent of 300 at a time: 300, 345 and 390 for
// variants 0 to 2. The sweep ends at three times its start, here 900, 1035 and 1170, so the
// interval is the same in each variant. No table is indexed, so a higher count needs no new data.
Buffer completeBallShot(int variant) {
    Buffer b;
    const double base = 300 * (1 + 0.15 * variant);
    swish(b, 0, 800, 3000, 0.15, 0.3, 73 + variant);
    addTone(b, 0,
            {.freq = base, .toFreq = base * 3, .length = 0.15, .attack = 0.002, .decay = 0.05, .gain = 0.5});
    return finished(b, 0.6);
}

/// One ball of the end-of-level show bursting like a small firework; each variant a step higher.
Buffer completeBallX(int variant) {
    static constexpr int kNotes[] = {79, 81, 84, 86};
    Buffer b;
    // The burst rises in equal steps of 60, giving 600, 660, 720 and 780, while the chime takes
    // its pitch from kNotes. That table has four entries and is read without a check, so the
    // variant must lie in 0..3.
    pop(b, 0, 600 + 60 * variant, 0.6);
    chime(b, 0.02, noteHz(kNotes[variant]), 0.45, 0.35);
    addCrackle(b, 0.03, 0.3, 160, 0.35, 79 + static_cast<std::uint32_t>(variant));
    return finished(b, 0.7);
}

// A plain clang with nothing layered on it. metalVanish uses a slightly higher and shorter one as
// its opening.
Buffer metal() {
    Buffer b;
    clang(b, 0, 420, 0.6, 0.5);
    return finished(b, 0.75);
}

/// A clang that dissolves: the metal rings and then melts away downwards.
Buffer metalVanish() {
    Buffer b;
    clang(b, 0, 470, 0.45, 0.4);
    // The dissolving part enters at 0.08 with a slow attack of 0.05, so it grows out of the clang
    // instead of striking a second time. Its fall from 1800 to 300 and the wide vibrato make the
    // pitch seem to lose its hold.
    addTone(b, 0.08,
            {.freq = 1800,
             .toFreq = 300,
             .length = 0.6,
             .attack = 0.05,
             .decay = 0.3,
             .release = 0.15,
             .gain = 0.3,
             .fmRatio = 1.5,
             .fmIndex = 1.0,
             .vibratoHz = 9,
             .vibratoDepth = 0.5});
    addHiss(b, 0.05,
            {.filter = Filter::Highpass,
             .cutoff = 3000,
             .length = 0.6,
             .attack = 0.05,
             .decay = 0.2,
             .release = 0.2,
             .gain = 0.2,
             .seed = 83});
    return finished(b, 0.7);
}

// Three layers start at once: a band of noise for the break, crackle for the fragments and a low
// falling tone for the weight of the brick. The tone is gone at 0.1, while the other two run on to
// 0.25.
Buffer brickCracks() {
    Buffer b;
    addHiss(b, 0,
            {.filter = Filter::Bandpass,
             .cutoff = 1200,
             .q = 0.8,
             .length = 0.25,
             .attack = 0.001,
             .decay = 0.06,
             .gain = 1.0,
             .seed = 89});
    addCrackle(b, 0, 0.25, 180, 0.8, 97);
    addTone(b, 0, {.freq = 180, .toFreq = 90, .length = 0.1, .attack = 0.001, .decay = 0.03, .gain = 0.6});
    return finished(b, 0.8);
}

/// Ice: a brittle crackle with high glassy pings; the variants tune the pings apart.
Buffer iceCrack(int variant) {
    static constexpr double kTune[] = {1.0, 1.12, 0.9};
    // One factor scales all three pings, so a variant changes the pitch but keeps the intervals.
    // Variant 1 gives 2688, 4144 and 5712. kTune has three entries and is read without a check, so
    // the variant must lie in 0..2.
    const double r = kTune[variant];
    Buffer b;
    addCrackle(b, 0, 0.12, 300, 0.6, 101 + static_cast<std::uint32_t>(variant));
    addHiss(b, 0,
            {.filter = Filter::Highpass,
             .cutoff = 4000,
             .length = 0.05,
             .attack = 0.0005,
             .decay = 0.03,
             .gain = 0.5,
             .seed = 103});
    const double pings[] = {2400, 3700, 5100};
    // The pings enter 0.01 apart, and each variant delays the whole group by another 0.02: for
    // variant 2 they start at 0.04, 0.05 and 0.06. The decay shrinks from 0.08 to 0.06 and 0.04,
    // so higher pings die sooner. A fifth ping would bring the decay to zero.
    for (int i = 0; i < 3; ++i)
        addTone(b, 0.01 * i + 0.02 * variant,
                {.freq = pings[i] * r,
                 .length = 0.25,
                 .attack = 0.0005,
                 .decay = 0.08 - 0.02 * i,
                 .release = 0.03,
                 .gain = 0.3});
    return finished(b, 0.7);
}

/// An electric zap: an inharmonic buzz diving down, sparks, then a distant rumble.
Buffer lightning() {
    Buffer b;
    // The ratio of 0.37 with a strong index of 3 spreads the overtones off the harmonic series,
    // which turns the falling square wave into a buzz. The lowpass takes the harshest part off the
    // top.
    addTone(b, 0,
            {.wave = Wave::Square,
             .freq = 1400,
             .toFreq = 90,
             .glide = 0.35,
             .length = 0.45,
             .attack = 0.001,
             .decay = 0.15,
             .release = 0.05,
             .gain = 0.3,
             .fmRatio = 0.37,
             .fmIndex = 3,
             .lowpass = 5000});
    addCrackle(b, 0, 0.4, 400, 0.8, 107);
    // The rumble runs from 0.02 to 0.82, well past the zap, which ends at 0.45. That difference is
    // what leaves it alone at the end as a distant roll.
    addHiss(b, 0.02,
            {.filter = Filter::Lowpass,
             .cutoff = 400,
             .toCutoff = 100,
             .length = 0.8,
             .attack = 0.02,
             .decay = 0.3,
             .release = 0.2,
             .gain = 1.2,
             .seed = 109});
    return finished(b, 0.85);
}

Buffer rainbowFlower() {
    Buffer b;
    // The three notes form a major chord and start together. The slow attack of 0.08 makes them
    // bloom instead of strike, and the gain of 0.2 each allows for three of them adding up.
    for (int note : {72, 76, 79})
        addTone(b, 0,
                {.freq = noteHz(note),
                 .length = 0.8,
                 .attack = 0.08,
                 .decay = 0.5,
                 .sustain = 0.3,
                 .release = 0.25,
                 .gain = 0.2,
                 .vibratoHz = 5,
                 .vibratoDepth = 0.1});
    sparkle(b, 0, 0.6, 84, 10, 0.25, 113);
    addReverb(b, 0.6, 0.3, 0.3);
    return finished(b, 0.65);
}

Buffer magicBrick() {
    Buffer b;
    // Descends through notes that rainbow also uses, so the two magic sounds share a scale. The
    // noise and crackle below mark the brick breaking at the same moment the run begins.
    arpeggio(b, 0, {93, 88, 86, 81, 79, 76}, 0.04, 0.35, 0.3);
    addHiss(b, 0,
            {.filter = Filter::Bandpass,
             .cutoff = 1500,
             .q = 0.8,
             .length = 0.15,
             .attack = 0.001,
             .decay = 0.04,
             .gain = 0.6,
             .seed = 127});
    addCrackle(b, 0, 0.12, 150, 0.4, 131);
    addReverb(b, 0.4, 0.25, 0.2);
    return finished(b, 0.7);
}

/// Leaves rustling around a wooden knock.
Buffer bubbleBush() {
    Buffer b;
    addTone(b, 0, {.freq = 300, .toFreq = 200, .length = 0.12, .attack = 0.001, .decay = 0.04, .gain = 0.6});
    addTone(
        b, 0,
        {.wave = Wave::Triangle, .freq = 600, .length = 0.06, .attack = 0.001, .decay = 0.015, .gain = 0.2});
    // One generator with a fixed seed scatters both the start and the band of each rustle, so the
    // leaves sound irregular, yet the scatter comes from the same sequence on every run.
    Noise timing(137);
    // Each of the seven rustles has its own noise seed, 139 to 145, so they do not repeat one
    // burst of noise at different times.
    for (int i = 0; i < 7; ++i)
        addHiss(b, 0.35 * timing.unit(),
                {.filter = Filter::Bandpass,
                 .cutoff = 2500 + 1500 * timing.unit(),
                 .q = 1.0,
                 .length = 0.08,
                 .attack = 0.01,
                 .decay = 0.03,
                 .gain = 0.5,
                 .seed = 139 + static_cast<std::uint32_t>(i)});
    return finished(b, 0.7);
}

/// Sucked into a hole: a wobbling tone falling away with a darkening rush.
Buffer blackHole() {
    Buffer b;
    // The glide of 0.9 fills nearly the whole length of 1.0, so the pitch is still sinking as the
    // release begins. The noise below has the same length, and its cutoff drops from 3000 to 150
    // so that it darkens along with the fall.
    addTone(b, 0,
            {.freq = 900,
             .toFreq = 50,
             .glide = 0.9,
             .length = 1.0,
             .attack = 0.02,
             .decay = 0.6,
             .sustain = 0.2,
             .release = 0.2,
             .gain = 0.5,
             .fmRatio = 0.5,
             .fmIndex = 0.8,
             .vibratoHz = 7,
             .vibratoDepth = 1});
    addHiss(b, 0,
            {.filter = Filter::Lowpass,
             .cutoff = 3000,
             .toCutoff = 150,
             .length = 1.0,
             .attack = 0.05,
             .decay = 0.5,
             .release = 0.2,
             .gain = 0.8,
             .seed = 149});
    return finished(b, 0.8);
}

// Built like brickCracks but heavier: lowpass noise in place of a band around 1200, and a tone
// that falls from 110 to 60 and lasts 0.2 instead of 0.1.
Buffer breakStone() {
    Buffer b;
    addHiss(b, 0,
            {.filter = Filter::Lowpass,
             .cutoff = 900,
             .q = 0.9,
             .length = 0.3,
             .attack = 0.001,
             .decay = 0.08,
             .gain = 1.5,
             .seed = 151});
    addCrackle(b, 0, 0.2, 350, 0.7, 157);
    addTone(b, 0, {.freq = 110, .toFreq = 60, .length = 0.2, .attack = 0.001, .decay = 0.06, .gain = 0.7});
    return finished(b, 0.85);
}

// Shared by SfxExplosion1 and SfxExplosion2, which differ only in the size and seed they pass. It
// needs a wrapper in the recipe list because a recipe's make takes no arguments.
Buffer explosion(double size, std::uint32_t seed) {
    Buffer b;
    boom(b, 0, size, seed);
    return finished(b, 0.9);
}

/// The cannon's balls swapping places: a quick whip and two blips, high then low.
Buffer switchBubble() {
    Buffer b;
    swish(b, 0, 1500, 4000, 0.12, 0.25, 163);
    addTone(b, 0, {.freq = 880, .length = 0.06, .attack = 0.002, .decay = 0.02, .gain = 0.5});
    // Begins at 0.06, exactly where the first blip's length ends, so the two are heard as separate
    // steps and not as a chord.
    addTone(b, 0.06, {.freq = 660, .length = 0.07, .attack = 0.002, .decay = 0.025, .gain = 0.5});
    return finished(b, 0.55);
}

Buffer powerUpAdd() {
    Buffer b;
    addTone(b, 0,
            {.wave = Wave::Square,
             .freq = 520,
             .toFreq = 1040,
             .glide = 0.08,
             .length = 0.12,
             .attack = 0.002,
             .decay = 0.05,
             .gain = 0.3,
             .lowpass = 2000});
    // The chime rings at 1040, the pitch the sweep arrives at, and enters at 0.07, just before the
    // glide ends at 0.08. The sweep therefore seems to land on it. A new target pitch has to be
    // set in both calls.
    chime(b, 0.07, 1040, 0.35, 0.2);
    return finished(b, 0.55);
}

Buffer powerUpFull() {
    Buffer b;
    addTone(b, 0,
            {.wave = Wave::Saw,
             .freq = 300,
             .toFreq = 1200,
             .glide = 0.4,
             .length = 0.45,
             .attack = 0.02,
             .decay = 0.4,
             .sustain = 0.5,
             .release = 0.08,
             .gain = 0.25,
             .lowpass = 3000});
    // The run starts at 0.38, just before the sweep reaches its top at 0.4, so the rise flows into
    // the fanfare without a pause. Its notes are those of levelComplete one octave higher.
    arpeggio(b, 0.38, {84, 88, 91, 96}, 0.05, 0.4, 0.4);
    sparkle(b, 0.4, 0.3, 91, 5, 0.12, 167);
    addReverb(b, 0.5, 0.3, 0.3);
    return finished(b, 0.8);
}

// One steady rise with a fast, shallow vibrato. The level of 0.4 passed to finished is the lowest
// in this set, which keeps the sound in the background.
Buffer powerUpFill() {
    Buffer b;
    addTone(b, 0,
            {.freq = 300,
             .toFreq = 900,
             .length = 0.5,
             .attack = 0.02,
             .decay = 0.5,
             .sustain = 0.6,
             .release = 0.1,
             .gain = 0.5,
             .vibratoHz = 12,
             .vibratoDepth = 0.3});
    return finished(b, 0.4);
}

/// A flying bubble grazing the wall: a tiny high tick.
Buffer bubbleBounce() {
    Buffer b;
    addTone(b, 0, {.freq = 1800, .length = 0.05, .attack = 0.0005, .decay = 0.008, .gain = 0.6});
    // An octave above the first tone and over at 0.02, so it sharpens only the very start of the
    // tick.
    addTone(b, 0,
            {.wave = Wave::Triangle,
             .freq = 3600,
             .length = 0.02,
             .attack = 0.0005,
             .decay = 0.004,
             .gain = 0.15});
    return finished(b, 0.45);
}

/// A falling bubble landing: a low plop with a small splash.
Buffer eggFallingAndExplode() {
    Buffer b;
    addTone(b, 0,
            {.freq = 380,
             .toFreq = 110,
             .glide = 0.08,
             .length = 0.22,
             .attack = 0.001,
             .decay = 0.06,
             .gain = 0.8});
    // The splash enters at 0.01, a moment after the plop, and its cutoff falls from 1500 to 300
    // while the pitch of the plop drops too.
    addHiss(b, 0.01,
            {.filter = Filter::Lowpass,
             .cutoff = 1500,
             .toCutoff = 300,
             .length = 0.15,
             .attack = 0.002,
             .decay = 0.04,
             .gain = 0.5,
             .seed = 173});
    return finished(b, 0.7);
}

Buffer fairy() {
    Buffer b;
    // Twelve bells 0.05 apart alternate between two pitches, starting on the higher, 96. The
    // factor falls from 1 to 3/14 at the last bell, so the fourth argument goes from 0.4 to about
    // 0.086 without reaching zero. The divisor must stay a floating-point 14.0: integer division
    // would give 0 for each bell and remove the fade.
    for (int i = 0; i < 12; ++i)
        bell(b, 0.05 * i, noteHz(i % 2 ? 91 : 96), 0.4 * (1 - i / 14.0), 0.25);
    addHiss(b, 0,
            {.filter = Filter::Highpass,
             .cutoff = 7000,
             .length = 0.7,
             .attack = 0.1,
             .decay = 0.4,
             .release = 0.2,
             .gain = 0.08,
             .seed = 179});
    addReverb(b, 0.6, 0.35, 0.3);
    return finished(b, 0.65);
}

/// A vine snapping: a plucked twang among rustling leaves.
Buffer vine() {
    Buffer b;
    // The string carries the pitch. The crackle at the same instant is the snap, and the noise
    // that follows at 0.02 is the leaves.
    addPluck(b, 0, 180, 0.4, 0.8, 0.6, 181);
    addCrackle(b, 0, 0.05, 400, 0.5, 191);
    addHiss(b, 0.02,
            {.filter = Filter::Bandpass,
             .cutoff = 3000,
             .q = 1.0,
             .length = 0.2,
             .attack = 0.01,
             .decay = 0.06,
             .gain = 0.4,
             .seed = 193});
    return finished(b, 0.7);
}

// Shared by SfxPlus and SfxMinus. The second blip enters at 0.07, while the first lasts until
// 0.09, so they join without a gap. Both sounds start at 660, and the direction carries the
// meaning: 990 is a fifth higher, 440 a fifth lower. The peak goes straight to finished.
Buffer twoBlips(double first, double second, double peak) {
    Buffer b;
    addTone(
        b, 0,
        {.wave = Wave::Triangle, .freq = first, .length = 0.09, .attack = 0.002, .decay = 0.03, .gain = 0.6});
    addTone(b, 0.07,
            {.wave = Wave::Triangle,
             .freq = second,
             .length = 0.1,
             .attack = 0.002,
             .decay = 0.035,
             .gain = 0.6});
    return finished(b, peak);
}

Buffer skull() {
    Buffer b;
    addTone(b, 0,
            {.wave = Wave::Triangle,
             .freq = noteHz(64),
             .length = 0.3,
             .attack = 0.02,
             .decay = 0.3,
             .sustain = 0.5,
             .release = 0.05,
             .gain = 0.5,
             .vibratoHz = 6,
             .vibratoDepth = 0.8});
    // Overlaps the end of the first note by 0.02, so the line is slurred. It starts four semitones
    // lower and slides down one more, and the vibrato matches the first note so that both sound
    // like the same wailing voice.
    addTone(b, 0.28,
            {.wave = Wave::Triangle,
             .freq = noteHz(60),
             .toFreq = noteHz(59),
             .length = 0.35,
             .attack = 0.02,
             .decay = 0.3,
             .sustain = 0.4,
             .release = 0.1,
             .gain = 0.5,
             .vibratoHz = 6,
             .vibratoDepth = 0.8});
    return finished(b, 0.45);
}

Buffer glass() {
    Buffer b;
    addTone(b, 0,
            {.freq = 2800, .length = 0.4, .attack = 0.0005, .decay = 0.15, .release = 0.05, .gain = 0.5});
    // The factor 2.76 puts this partial at 7728, off the harmonic series, as in a struck solid
    // body. It fades three times faster than the main tone, so the sound starts brittle and ends
    // nearly pure.
    addTone(b, 0, {.freq = 2800 * 2.76, .length = 0.2, .attack = 0.0005, .decay = 0.05, .gain = 0.2});
    addTone(b, 0.004,
            {.freq = 3500, .length = 0.3, .attack = 0.0005, .decay = 0.1, .release = 0.05, .gain = 0.3});
    return finished(b, 0.6);
}

Buffer plastic() {
    Buffer b;
    addTone(b, 0, {.freq = 900, .toFreq = 700, .length = 0.08, .attack = 0.001, .decay = 0.02, .gain = 0.6});
    // A square wave one octave below the tone's starting pitch adds a hollow click. The lowpass at
    // 1200 holds back its upper harmonics, which would otherwise make it buzz.
    addTone(b, 0,
            {.wave = Wave::Square,
             .freq = 450,
             .length = 0.05,
             .attack = 0.001,
             .decay = 0.012,
             .gain = 0.2,
             .lowpass = 1200});
    return finished(b, 0.5);
}

/// The mirror: a shimmering sweep up and back down, two voices slightly apart.
Buffer mirror() {
    Buffer b;
    // The second pass is 0.7 percent sharp, so the two voices beat against each other: 600 against
    // 604.2 at the bottom, 1800 against 1812.6 at the top. The shimmer therefore quickens as the
    // pitch rises.
    for (double detune : {1.0, 1.007}) {
        addTone(b, 0,
                {.freq = 600 * detune,
                 .toFreq = 1800 * detune,
                 .length = 0.25,
                 .attack = 0.02,
                 .decay = 0.5,
                 .sustain = 0.6,
                 .release = 0.02,
                 .gain = 0.3,
                 .fmRatio = 1.5,
                 .fmIndex = 1});
        // The way down starts at 0.25, when the way up ends, and from the same pitch of 1800 *
        // detune. Changing the first length or target without this start and pitch would break the
        // sweep in two.
        addTone(b, 0.25,
                {.freq = 1800 * detune,
                 .toFreq = 600 * detune,
                 .length = 0.25,
                 .attack = 0.02,
                 .decay = 0.2,
                 .release = 0.08,
                 .gain = 0.3,
                 .fmRatio = 1.5,
                 .fmIndex = 1});
    }
    addReverb(b, 0.4, 0.25, 0.2);
    return finished(b, 0.6);
}

Buffer changeMagic() {
    Buffer b;
    bell(b, 0, noteHz(91), 0.5, 0.35);
    // Seven semitones above the first bell and only 0.05 later, so both ring together as an open
    // fifth under the sparkle.
    bell(b, 0.05, noteHz(98), 0.4, 0.35);
    sparkle(b, 0.03, 0.2, 96, 5, 0.15, 197);
    return finished(b, 0.6);
}

/// Jelly: a wobbly "boing".
Buffer jellyDino() {
    Buffer b;
    addTone(b, 0,
            {.freq = 220,
             .toFreq = 330,
             .glide = 0.05,
             .length = 0.4,
             .attack = 0.003,
             .decay = 0.15,
             .release = 0.05,
             .gain = 0.6,
             .vibratoHz = 11,
             .vibratoDepth = 3});
    // An octave below the first tone at both ends of the glide, 110 to 165 against 220 to 330. The
    // glide time and vibrato are identical, so both layers wobble together; different values would
    // blur the boing into two sounds.
    addTone(b, 0,
            {.wave = Wave::Square,
             .freq = 110,
             .toFreq = 165,
             .glide = 0.05,
             .length = 0.3,
             .attack = 0.003,
             .decay = 0.08,
             .gain = 0.2,
             .vibratoHz = 11,
             .vibratoDepth = 3,
             .lowpass = 800});
    return finished(b, 0.7);
}

}  // namespace

// Appends to the list and leaves existing entries alone, without looking for duplicate names. A
// count of zero or less adds nothing. The function make is not called here, so the caller must
// pick a count whose indices it accepts.
void addVariants(std::vector<ClipRecipe>& recipes, const std::string& name, int count,
                 std::function<synth::Buffer(int)> make) {
    // Each recipe holds its own copy of make and i. Capturing by reference would leave the recipes
    // pointing at a parameter and a loop variable that are gone by the time they run.
    for (int i = 0; i < count; ++i)
        recipes.push_back({name + std::to_string(i), [make, i] { return make(i); }});
}

// Returns a fresh list on each call. Functions without parameters go in directly, and those that
// need arguments are wrapped in a lambda that fixes them.
std::vector<ClipRecipe> gameClipRecipes() {
    std::vector<ClipRecipe> r = {
        {"SfxCompleteBallFireworkFly", fireworkFly},
        {"SfxBallShot", ballShot},
        {"SfxBubbleBall", bubbleBall},
        {"SfxBallPlaced", ballPlaced},
        {"SfxTargetBall", targetBall},
        {"SfxPowerupShot", powerupShot},
        {"SfxDynamite", dynamite},
        {"SfxHammer", hammer},
        {"SfxBomb", bomb},
        {"SfxTriBomb", triBomb},
        {"SfxRainbow", rainbow},
        {"SfxShuriken", shuriken},
        {"SfxLevelComplete", levelComplete},
        {"SfxMetal", metal},
        {"SfxMetalVanish", metalVanish},
        {"SfxBrickCracks", brickCracks},
        {"SfxLightning", lightning},
        {"SfxRainbowFlower", rainbowFlower},
        {"SfxMagicBrick", magicBrick},
        {"SfxBubbleBush", bubbleBush},
        {"SfxBlackHole", blackHole},
        {"SfxBreakStone", breakStone},
        {"SfxExplosion1", [] { return explosion(1.0, 199); }},
        {"SfxExplosion2", [] { return explosion(0.8, 211); }},
        {"SfxSwitchBubble", switchBubble},
        {"SfxPowerUpAdd", powerUpAdd},
        {"SfxPowerUpFull", powerUpFull},
        {"SfxPowerUpFill", powerUpFill},
        {"SfxBubbleBounce", bubbleBounce},
        {"SfxEggFallingAndExplode", eggFallingAndExplode},
        {"SfxFairy", fairy},
        {"SfxVine", vine},
        {"SfxPlus", [] { return twoBlips(660, 990, 0.55); }},
        {"SfxMinus", [] { return twoBlips(660, 440, 0.5); }},
        {"SfxSkull", skull},
        {"SfxGlass", glass},
        {"SfxPlastic", plastic},
        {"SfxMirror", mirror},
        {"SfxChangeMagic", changeMagic},
        {"SfxJellyDino", jellyDino},
    };
    // The counts must fit the functions: ballPop and completeBallX read tables of four entries and
    // iceCrack one of three. The first call, for example, adds SfxBallPops0 to SfxBallPops3.
    addVariants(r, "SfxBallPops", 4, ballPop);
    addVariants(r, "SfxCompleteBallShots", 3, completeBallShot);
    addVariants(r, "SfxCompleteBallXs", 4, completeBallX);
    addVariants(r, "SfxIceCracks", 3, iceCrack);
    return r;
}

}  // namespace hexpop
