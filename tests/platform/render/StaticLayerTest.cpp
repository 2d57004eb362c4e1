#include "platform/render/StaticLayer.h"

#include <gtest/gtest.h>

#include "platform/render/DirtyBoxes.h"

namespace hexpop {
namespace {

// The clear, then `draws` small draws down the screen; `changed` gets a new hash (moved in place).
std::vector<DrawSummary> frame(std::size_t draws, std::size_t changed = SIZE_MAX, std::uint64_t version = 0) {
    std::vector<DrawSummary> f{{1, kTarget}};
    for (std::size_t i = 0; i < draws; ++i)
        f.push_back({100 + i + (i == changed ? 1000 * version : 0), {10, static_cast<int>(20 * i), 30, 15}});
    return f;
}

TEST(StaticLayer, TakesTheLeadingDrawsOnlyOnceTheyHaveBeenSteady) {
    StaticLayer layer;
    std::vector<DrawSummary> last;
    // Draw 6 of 10 changes every frame: the layer may hold the clear and draws 0-5.
    for (std::uint64_t t = 1; t <= StaticLayer::kSteadyFrames; ++t) {
        std::vector<DrawSummary> next = frame(10, 6, t);
        layer.next(last, next, kTarget, false);
        EXPECT_EQ(layer.depth(), 0u) << "frame " << t << ": not steady long enough yet";
        last = next;
    }
    std::vector<DrawSummary> next = frame(10, 6, 99);
    DirtyRegion first = layer.next(last, next, kTarget, false);
    EXPECT_EQ(layer.depth(), 7u);
    EXPECT_TRUE(first.isWhole()) << "a new picture is composed whole";
    last = next;
    next = frame(10, 6, 100);
    EXPECT_TRUE(layer.next(last, next, kTarget, false).unchanged()) << "what it holds stayed the same";
    EXPECT_TRUE(layer.next(next, next, kTarget, true).isWhole()) << "asked to compose it again";
}

TEST(StaticLayer, ComposesAgainOnlyWhereItsOwnDrawsChanged) {
    StaticLayer layer;
    const std::vector<DrawSummary> steady = frame(10);
    for (std::size_t t = 0; t <= StaticLayer::kSteadyFrames; ++t)
        layer.next(steady, steady, kTarget, false);
    ASSERT_EQ(layer.depth(), steady.size()) << "everything stayed: the layer holds it all";

    // Draw 4 changes once: the layer keeps it and is composed again in its box only.
    const std::vector<DrawSummary> changed = frame(10, 4, 1);
    DirtyRegion once = layer.next(steady, changed, kTarget, false);
    EXPECT_EQ(layer.depth(), steady.size());
    EXPECT_FALSE(once.isWhole());
    EXPECT_TRUE(covers(once, {10, 20 * 4, 30, 15}));
    EXPECT_FALSE(covers(once, {10, 20 * 3, 30, 15}));
    EXPECT_FALSE(covers(once, {10, 20 * 5, 30, 15}));
    EXPECT_TRUE(layer.next(changed, changed, kTarget, false).unchanged());
}

TEST(StaticLayer, GivesBackADrawThatChangesEveryFrameAndTakesItAgainOnceSteady) {
    StaticLayer layer;
    const std::vector<DrawSummary> steady = frame(10);
    for (std::size_t t = 0; t <= StaticLayer::kSteadyFrames; ++t)
        layer.next(steady, steady, kTarget, false);
    ASSERT_EQ(layer.depth(), steady.size());

    // Draw 4 now changes in every frame: after kSteadyFrames of that, it and the draws above it
    // leave the layer, whose picture is composed again where they were.
    std::vector<DrawSummary> last = steady;
    DirtyRegion shrunk;
    for (std::uint64_t t = 1; t <= StaticLayer::kSteadyFrames; ++t) {
        std::vector<DrawSummary> next = frame(10, 4, t);
        shrunk = layer.next(last, next, kTarget, false);
        EXPECT_EQ(layer.depth(), t < StaticLayer::kSteadyFrames ? steady.size() : 5u) << "frame " << t;
        last = next;
    }
    for (int i = 4; i < 10; ++i)
        EXPECT_TRUE(covers(shrunk, {10, 20 * i, 30, 15})) << "draw " << i << " is no longer composed in";
    EXPECT_FALSE(covers(shrunk, {10, 20 * 2, 30, 15})) << "draw 2 stays composed";

    // Once steady again, they come back, and the picture is composed again where they are.
    DirtyRegion grown;
    for (std::size_t t = 0; t < StaticLayer::kSteadyFrames; ++t) {
        grown = layer.next(last, last, kTarget, false);
        if (layer.depth() > 5) break;
    }
    EXPECT_EQ(layer.depth(), last.size());
    EXPECT_TRUE(covers(grown, {10, 20 * 4, 30, 15}));
    EXPECT_FALSE(covers(grown, {10, 20 * 2, 30, 15}));
}

TEST(StaticLayer, HoldsNothingWhenOnlyTheClearStaysOrAfterAReset) {
    StaticLayer layer;
    // The first draw changes every frame: the clear alone is not worth a picture.
    std::vector<DrawSummary> last;
    for (std::uint64_t t = 1; t <= 2 * StaticLayer::kSteadyFrames; ++t) {
        std::vector<DrawSummary> next = frame(5, 0, t);
        EXPECT_TRUE(layer.next(last, next, kTarget, false).unchanged());
        EXPECT_EQ(layer.depth(), 0u);
        last = next;
    }
    const std::vector<DrawSummary> steady = frame(5);
    for (std::size_t t = 0; t <= StaticLayer::kSteadyFrames; ++t)
        layer.next(steady, steady, kTarget, false);
    ASSERT_GT(layer.depth(), 0u);
    layer.reset();
    EXPECT_EQ(layer.depth(), 0u);
    layer.next(steady, steady, kTarget, false);
    EXPECT_EQ(layer.depth(), 0u) << "after a reset the draws must be steady again";
}

}  // namespace
}  // namespace hexpop
