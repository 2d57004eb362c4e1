#pragma once
// How a store entry written as one type reads as the other: an int reads as the same float; a float
// reads as the nearest int, clamped to the int range; a NaN reads as the caller's default either way.
#include <cmath>
#include <cstdint>
#include <limits>

namespace hexpop::store {

inline int clampToInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

inline int floatToInt(double value, int defaultValue) {
    if (std::isnan(value)) return defaultValue;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    double rounded = std::round(value);
    return static_cast<int>(rounded < lo ? lo : rounded > hi ? hi : rounded);
}

}  // namespace hexpop::store
