/*
 * Turns a level number into the settings for forging it, and the shots of winning plays into a
 * ball count. PlanFor combines slow progress over the whole range with a ten-level rhythm, and
 * derives colours, rows, kinds and repaint rates from the two. BallsForNeeds then applies the
 * plan's margin and spare balls. The unlock table feeds both ForgeKinds and PlanFor, so a new kind
 * is entered there once.
 */
#include "levels/ForgePlan.h"

#include <algorithm>
#include <cmath>

#include "board/BubbleType.h"

namespace hexpop {
namespace {

constexpr int FirstLevel = 61;
constexpr int LastLevel = 1000;

// A kind and the first forged level that may hold it: colour variants first, then targets,
// obstacles, power bubbles and the multi-cell creatures.
struct Unlock {
    BubbleType kind;
    int from;
};
constexpr Unlock Unlocks[] = {
    {BubbleType::ColorIce, 61},    {BubbleType::ColorVine, 61},     {BubbleType::ColorPlus, 61},
    {BubbleType::Target, 70},      {BubbleType::Target2, 70},       {BubbleType::ColorTarget, 70},
    {BubbleType::ColorMinus, 80},  {BubbleType::Brick, 90},         {BubbleType::Iron, 90},
    {BubbleType::JailDino, 95},    {BubbleType::Warp, 100},         {BubbleType::Lightning, 110},
    {BubbleType::BombH, 110},      {BubbleType::Fire, 110},         {BubbleType::MagicBrick, 130},
    {BubbleType::Glass, 140},      {BubbleType::Balloon, 140},      {BubbleType::Bubble, 140},
    {BubbleType::Mirror, 160},     {BubbleType::Ice, 170},          {BubbleType::Tree, 170},
    {BubbleType::RainbowFlower, 170}, {BubbleType::ColorPlus5, 200}, {BubbleType::ColorMinus5, 200},
    {BubbleType::Plus3, 220},      {BubbleType::BombH3, 220},       {BubbleType::Skull, 220},
    {BubbleType::IceMagic, 220},   {BubbleType::Cloud, 280},        {BubbleType::Mine, 280},
    {BubbleType::BlackHole, 280},  {BubbleType::JellyDino, 350},    {BubbleType::JellyDinoSupport, 350},
    {BubbleType::Plastic, 350},    {BubbleType::PlasticSupport, 350}, {BubbleType::Fairy, 400},
};

// Colour variants the forge can paint over a plain bubble.
bool isSprinkled(BubbleType kind) {
    return kind == BubbleType::ColorIce || kind == BubbleType::ColorVine || kind == BubbleType::ColorPlus ||
           kind == BubbleType::ColorMinus || kind == BubbleType::ColorPlus5 || kind == BubbleType::ColorMinus5;
}

}  // namespace

const std::vector<int>& ForgeKinds() {
    // Every kind with its own rules in the game; the fairy still plays as a plain bubble.
    static const std::vector<int> kinds = [] {
        std::vector<int> k = {static_cast<int>(BubbleType::Color)};
        for (const Unlock& unlock : Unlocks) {
            // PlanFor checks against this list, so leaving the fairy out here keeps it out of
            // every plan despite its table entry.
            if (unlock.kind != BubbleType::Fairy) k.push_back(static_cast<int>(unlock.kind));
        }
        return k;
    }();
    return kinds;
}

ForgePlan PlanFor(int level) {
    // Level 40 gets the plan of level 61, and plan.level holds the clamped number.
    level = std::clamp(level, FirstLevel, LastLevel);
    ForgePlan plan;
    plan.level = level;
    const double progress = static_cast<double>(level - FirstLevel) / (LastLevel - FirstLevel);
    // Every ten levels: seven that climb, two hard ones, then a breather.
    const int place = level % 10;
    const bool hard = place == 8 || place == 9;
    plan.breather = place == 0;
    // Places 1 to 7 climb evenly from 0 to 0.6; place 4 gives 0.3.
    const double climb = hard ? 1.0 : plan.breather ? -1.0 : (place - 1) / 6.0 * 0.6;

    // The fifth colour comes at level 202, the sixth only on hard levels, first at 538. A breather
    // has one fewer, but at least four.
    plan.colours = 4 + (progress >= 0.15 ? 1 : 0) + (hard && progress >= 0.5 ? 1 : 0);
    if (plan.breather) plan.colours = std::max(4, plan.colours - 1);
    plan.colours = std::min(plan.colours, 6);

    // Level 68 gets 9 + 3 = 12 rows; level 70, a breather, comes to 6 and is raised to 7.
    plan.rows = 9 + static_cast<int>(std::lround(7 * progress + 3 * climb));
    plan.rows = std::clamp(plan.rows, 7, 20);
    plan.hardness = std::clamp(0.15 + 0.6 * progress + 0.2 * climb, 0.0, 1.0);

    plan.kinds.push_back(static_cast<int>(BubbleType::Color));
    for (const Unlock& unlock : Unlocks) {
        if (level < unlock.from) continue;
        int kind = static_cast<int>(unlock.kind);
        if (std::find(ForgeKinds().begin(), ForgeKinds().end(), kind) == ForgeKinds().end()) continue;
        plan.kinds.push_back(kind);
        // Variants are a subset of the allowed kinds, so sprinkling can't bring in a locked one.
        if (isSprinkled(unlock.kind)) plan.variants.push_back(kind);
    }
    plan.variantShare = plan.breather ? 0.02 : 0.03 + 0.07 * progress;
    plan.repaint = 0.04 + 0.08 * plan.hardness;
    plan.seamRepaint = 0.3 + 0.25 * plan.hardness;

    // The margin shrinks from 1.15 at level 61 to 1.03 at level 1000.
    plan.margin = 1.15 - 0.12 * progress;
    plan.spare = progress < 0.5 ? 2 : 1;
    return plan;
}

int BallsForNeeds(const ForgePlan& plan, std::vector<int> shotsOfWins, int seeds) {
    if (shotsOfWins.empty()) return 0;
    std::sort(shotsOfWins.begin(), shotsOfWins.end());
    // Aims at a count that would win 80% of the seeds: for 10 seeds, the 8th smallest. The tiny
    // subtraction keeps floating-point error from pushing a whole number up by one.
    const int rank = std::max(1, static_cast<int>(std::ceil(0.8 * std::max(seeds, 1) - 1e-9)));
    // With fewer wins than the rank, the costliest win stands in.
    const int need =
        rank <= static_cast<int>(shotsOfWins.size()) ? shotsOfWins[rank - 1] : shotsOfWins.back();
    // A need of 20 with margin 1.15 and 2 spare balls gives 23 + 2 = 25.
    return static_cast<int>(std::ceil(need * plan.margin - 1e-9)) + plan.spare;
}

}  // namespace hexpop
