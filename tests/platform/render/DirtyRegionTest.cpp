/*
 * Compares hand-written lists of draws, each a hash and a box, as two frames of a 400 × 800
 * target. DirtyRegion::between takes the earlier list first, and its answer is checked as
 * unchanged, as a few boxes or as the whole target. Where covers is asked, one box must hold the
 * queried box entirely; two boxes that share it between them do not count.
 */
#include "platform/render/DirtyRegion.h"

#include <gtest/gtest.h>

#include "platform/render/DirtyBoxes.h"

namespace hexpop {
namespace {

DrawSummary draw(std::uint64_t hash, PixelBox box) {
    return {hash, box};
}

// Adds the boxes up one by one, so pixels that lie in two boxes count twice and the sum is never
// below what is covered.
long long area(const DirtyRegion& region) {
    long long sum = 0;
    for (const PixelBox& b : region.boxes())
        sum += b.area();
    return sum;
}

TEST(DirtyRegion, TheSameDrawsInTheSameOrderChangeNothing) {
    std::vector<DrawSummary> frame{draw(1, kTarget), draw(2, {10, 10, 50, 50}), draw(2, {10, 10, 50, 50})};
    EXPECT_TRUE(DirtyRegion::between(frame, frame, kTarget).unchanged());
    EXPECT_TRUE(DirtyRegion::between({}, {}, kTarget).unchanged());
}

TEST(DirtyRegion, AMovedDrawDirtiesWhereItWasAndWhereItIs) {
    std::vector<DrawSummary> before{draw(1, kTarget), draw(2, {10, 10, 40, 40}), draw(3, {300, 700, 20, 20})};
    // The moved draw has a new hash as well as a new box, so 2 goes and 4 comes, while 3 is equal
    // in both lists.
    std::vector<DrawSummary> after{draw(1, kTarget), draw(4, {200, 400, 40, 40}),
                                   draw(3, {300, 700, 20, 20})};
    DirtyRegion region = DirtyRegion::between(before, after, kTarget);
    ASSERT_FALSE(region.unchanged());
    EXPECT_FALSE(region.isWhole());
    EXPECT_TRUE(covers(region, {10, 10, 40, 40}));
    EXPECT_TRUE(covers(region, {200, 400, 40, 40}));
    EXPECT_FALSE(covers(region, {300, 700, 20, 20})) << "what stayed is not drawn again";
    // Two boxes of 1600 px make 3200, which leaves some room below 4800; one box around both would
    // take 230 × 430 = 98900.
    EXPECT_LT(area(region), 40 * 40 * 3) << "two small boxes, not the box around both";
}

TEST(DirtyRegion, DrawsThatComeOrGoDirtyTheirBoxOnly) {
    std::vector<DrawSummary> base{draw(1, kTarget), draw(2, {100, 100, 30, 30})};
    std::vector<DrawSummary> more = base;
    more.push_back(draw(5, {0, 790, 30, 30}));  // reaches past the target's edge
    DirtyRegion came = DirtyRegion::between(base, more, kTarget);
    DirtyRegion went = DirtyRegion::between(more, base, kTarget);
    for (const DirtyRegion* region : {&came, &went}) {
        ASSERT_EQ(region->boxes().size(), 1u);
        EXPECT_TRUE(covers(*region, {0, 790, 30, 10}));
        EXPECT_EQ(intersection(region->boxes()[0], kTarget), region->boxes()[0]) << "clipped to the target";
    }
}

TEST(DirtyRegion, SwappedDrawOrderOrAChangeOfMostOfTheTargetIsDrawnWhole) {
    std::vector<DrawSummary> order{draw(1, kTarget), draw(2, {0, 0, 50, 50}), draw(3, {20, 20, 50, 50})};
    std::vector<DrawSummary> swapped{draw(1, kTarget), draw(3, {20, 20, 50, 50}), draw(2, {0, 0, 50, 50})};
    EXPECT_TRUE(DirtyRegion::between(order, swapped, kTarget).isWhole());
    // 400 × 600 is three quarters of the target's 320000 px.
    std::vector<DrawSummary> big{draw(1, kTarget), draw(9, {0, 0, 400, 600})};
    EXPECT_TRUE(DirtyRegion::between(order, big, kTarget).isWhole());
}

TEST(DirtyRegion, ManyScatteredChangesMergeDownToTheCap) {
    std::vector<DrawSummary> before{draw(1, kTarget)}, after{draw(1, kTarget)};
    // Eight columns by five rows of 6 × 6 boxes: only 1440 px change, so falling back to the whole
    // target would be wrong here.
    for (int i = 0; i < 40; ++i)
        after.push_back(draw(100 + i, {(i % 8) * 50, (i / 8) * 150, 6, 6}));
    DirtyRegion region = DirtyRegion::between(before, after, kTarget);
    EXPECT_LE(region.boxes().size(), static_cast<std::size_t>(DirtyRegion::kMaxBoxes));
    EXPECT_FALSE(region.isWhole());
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(covers(region, {(i % 8) * 50, (i / 8) * 150, 6, 6})) << i;
}

}  // namespace
}  // namespace hexpop
