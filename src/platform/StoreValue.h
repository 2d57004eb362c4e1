#pragma once
// One entry of the player's store as SQLite keeps it: an integer, a real, or nothing (what a NaN or a
// value the game did not write reads as).
#include <cstdint>

namespace hexpop {

struct StoreValue {
    enum class Kind : std::uint8_t { Integer, Real, Null };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;

    static StoreValue Integer(std::int64_t v) { return {Kind::Integer, v, 0}; }
    static StoreValue Real(double v) { return {Kind::Real, 0, v}; }
};

}  // namespace hexpop
