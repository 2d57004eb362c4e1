#pragma once
// Building blocks shared by the game's and the screens' clips: pops, clicks, chimes, booms, swishes.
#include <cstdint>
#include <vector>

#include "platform/audio/Synth.h"

namespace hexpop::synth {

/// A bubbly pop: a sine chirping upwards from `freq`, with a tiny noise tick on top.
void pop(Buffer& out, double at, double freq, double gain);
/// A short soft click at `freq` Hz.
void click(Buffer& out, double at, double freq, double gain);
/// A clear, coin-like chime (harmonic FM that mellows as it rings).
void chime(Buffer& out, double at, double freq, double gain, double length = 0.5);
/// A glassy, inharmonic bell.
void bell(Buffer& out, double at, double freq, double gain, double length = 0.6);
/// Struck metal: inharmonic partials with their own decays.
void clang(Buffer& out, double at, double freq, double gain, double length = 0.6);
/// An explosion; `size` 1 is a bomb, smaller is a pop-gun.
void boom(Buffer& out, double at, double size, std::uint32_t seed);
/// Air rushing past: band-passed noise sweeping from `fromHz` to `toHz`, swelling in the middle.
void swish(Buffer& out, double at, double fromHz, double toHz, double length, double gain,
           std::uint32_t seed);
/// Random high bell pings over `length` seconds on a major pentatonic above `baseMidi`.
void sparkle(Buffer& out, double at, double length, int baseMidi, int count, double gain, std::uint32_t seed);
/// Notes (MIDI numbers) played one after another every `step` seconds as chimes.
void arpeggio(Buffer& out, double at, const std::vector<int>& notes, double step, double gain,
              double noteLength);

}  // namespace hexpop::synth
