#pragma once
// On a machine without a sound card the ALSA library prints a dozen lines of its own to stderr while
// SDL looks for a device. These functions route them into the engine log at debug level instead.

namespace hexpop {

/// Installs the handler when the ALSA library is present; does nothing otherwise. Call before the
/// audio subsystem starts. Safe to call more than once.
void routeAlsaMessagesToLog();

}  // namespace hexpop
