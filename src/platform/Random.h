#pragma once
// One seedable random source for every game draw, so a seed replays a game exactly.
#include <cstdint>
#include <random>

namespace hexpop {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }

    /// Integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }
    /// Float in [min, max].
    float range(float min, float max) { return min + (max - min) * value(); }
    /// Float in [0, 1].
    float value() { return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1); }

    /// The game's shared source; tests and `--seed` fix it.
    static Random& game();

private:
    std::mt19937_64 engine_;
};

}  // namespace hexpop
