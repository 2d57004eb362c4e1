#pragma once
// Whole numbers as the game shows them: "N0" in the Icelandic culture groups thousands with "."
// (1234567 → "1.234.567").
#include <cstdint>
#include <string>

namespace hexpop {

std::string formatN0(std::int64_t value);
/// Rounds half away from zero first; a value that rounds to zero prints "0", never "-0".
std::string formatN0(double value);

}  // namespace hexpop
