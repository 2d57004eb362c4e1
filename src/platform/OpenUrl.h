#pragma once
// Opens a web or store address in the player's browser. Tests install an opener that records
// instead, so no browser starts.
#include <functional>
#include <string>

namespace hexpop {

/// True when the address was handed to the system (or to the installed opener).
bool OpenUrl(const std::string& url);

/// Replaces the system's browser; an empty function restores it.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace hexpop
