#include "ai/RandomBot.h"

namespace hexpop {
namespace {

/// Draws until the pad gives the aim; a narrow pad never stalls the bot.
constexpr int kAimDraws = 16;

}  // namespace

Decision RandomBot::Decide(const BotView& view) {
    Decision decision;
    for (int i = 0; i < kAimDraws; ++i) {
        const float wanted = rng_.range(-view.rotationLimit, view.rotationLimit);
        const std::optional<float> angle =
            view.reachable ? view.reachable(wanted) : std::optional<float>(wanted);
        if (!angle) continue;
        decision.angle = *angle;
        break;
    }
    const bool swap = rng_.value() < switchChance;
    decision.swap = swap && view.maySwitch && view.hasNext;
    return decision;
}

}  // namespace hexpop
