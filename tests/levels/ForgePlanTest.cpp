/*
 * Checks the plan derived from a level number, and the ball count derived from trial results.
 * Trends are compared as means over a hundred levels, since single levels swing between hard ones
 * and breathers. Limits on colours and kinds are checked for each level from 61 to 1000.
 */
#include "levels/ForgePlan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hexpop {
namespace {

// Both ends count, hence the + 1. The range must not be empty, or the division has no sensible
// result.
double meanOver(int from, int to, double (*value)(const ForgePlan&)) {
    double sum = 0;
    for (int level = from; level <= to; ++level)
        sum += value(PlanFor(level));
    return sum / (to - from + 1);
}

TEST(ForgePlan, LaterLevelsGetMoreColoursTallerBoardsAndMoreKinds) {
    auto colours = [](const ForgePlan& p) { return static_cast<double>(p.colours); };
    auto rows = [](const ForgePlan& p) { return static_cast<double>(p.rows); };
    auto kinds = [](const ForgePlan& p) { return static_cast<double>(p.kinds.size()); };
    // The unary plus turns each lambda into a plain function pointer. Without it the three have
    // different types and the list cannot be deduced.
    for (auto value : {+colours, +rows, +kinds}) {
        EXPECT_LT(meanOver(61, 160, value), meanOver(401, 500, value));
        // The small allowance lets the late levels level off at equal means, while the earlier
        // step must be a real rise.
        EXPECT_LT(meanOver(401, 500, value), meanOver(901, 1000, value) + 1e-9);
    }
    EXPECT_LT(PlanFor(1000).margin, PlanFor(61).margin);
    for (int level = 61; level <= 1000; ++level) {
        const ForgePlan plan = PlanFor(level);
        EXPECT_GE(plan.colours, 4);
        EXPECT_LE(plan.colours, 6);
        for (int kind : plan.kinds)
            EXPECT_NE(std::find(ForgeKinds().begin(), ForgeKinds().end(), kind), ForgeKinds().end()) << level;
    }
}

TEST(ForgePlan, ABreatherFollowsEveryHardStretch) {
    for (int level : {70, 250, 680, 1000}) {
        const ForgePlan hard = PlanFor(level - 1), breather = PlanFor(level);
        EXPECT_TRUE(breather.breather) << level;
        EXPECT_FALSE(hard.breather) << level;
        EXPECT_LT(breather.rows, hard.rows) << level;
        // Equal colours are allowed here; rows and hardness must truly drop.
        EXPECT_LE(breather.colours, hard.colours) << level;
        EXPECT_LT(breather.hardness, hard.hardness) << level;
    }
}

// Wins are ranked by shots, so their order in the list is free. Three wins of five give 14 × 1.1 +
// 2 = 17.4, rounded up to 18. With no win at all the answer is 0, without the spare balls.
TEST(ForgePlan, BallsCoverFourSeedsInFiveWithTheMargin) {
    ForgePlan plan;
    plan.margin = 1.1;
    plan.spare = 2;
    struct Case {
        std::vector<int> shotsOfWins;
        int seeds;
        int balls;
    } cases[] = {
        {{10, 30, 12, 14, 20}, 5, 24},  // the fourth of five: 20 × 1.1 = 22, plus 2
        {{10, 12, 14, 20}, 5, 24},      // the lost seed counts as the hardest
        {{10, 12, 14}, 5, 18},          // more lost seeds than the share leaves out: the hardest win
        {{10}, 1, 13},
        {{}, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BallsForNeeds(plan, c.shotsOfWins, c.seeds), c.balls) << c.shotsOfWins.size();
}

}  // namespace
}  // namespace hexpop
