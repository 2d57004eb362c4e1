#pragma once
// The soak player: any aim the pad can give, and now and then a switch. Its own seeded draw, so a
// seed replays the same game.
#include <cstdint>

#include "ai/Strategy.h"
#include "platform/Random.h"

namespace hexpop {

class RandomBot : public Strategy {
public:
    explicit RandomBot(std::uint64_t seed = 1) : rng_(seed) {}

    Decision Decide(const BotView& view) override;

    float switchChance = 0.2f;

private:
    Random rng_;
};

}  // namespace hexpop
