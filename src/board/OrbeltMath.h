#pragma once

namespace hexpop::OrbeltMath {

/// `max` above the interval, `min` below it, else the number itself.
constexpr int TruncateToInterval(int number, int min, int max) {
    if (number > max) return max;
    if (number < min) return min;
    return number;
}

}  // namespace hexpop::OrbeltMath
