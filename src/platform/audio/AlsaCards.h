#pragma once
// Whether ALSA knows of any sound card on this machine.

namespace hexpop {

/// False on a machine without a sound card, or without the ALSA library.
bool alsaHasSoundCard();

}  // namespace hexpop
