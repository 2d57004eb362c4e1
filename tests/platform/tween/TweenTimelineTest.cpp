// Delay, loops and callbacks, on a plain float so the numbers are easy to read.
#include <gtest/gtest.h>

#include "platform/tween/TweenClock.h"

namespace hexpop {
namespace {

// The callbacks capture this counter's address, so it has to stay alive and in place for as long
// as the tween can still call them.
struct Counter {
    int complete = 0, step = 0, update = 0;
    void attach(TweenHandle& h) {
        h.onComplete([this] { ++complete; }).onStepComplete([this] { ++step; }).onUpdate([this] {
            ++update;
        });
    }
};

TEST(TweenTimeline, LandsExactlyOnTheEndValueAndCallsBackOnce) {
    TweenManager tweens;
    float v = 0;
    Counter calls;
    // A third of a second at 20 updates means steps of 1/60 s. The manager is advanced a full
    // second, so the count also shows that updates stop once the tween ends.
    TweenHandle h = tweens.value(0.1f, 0.7f, 1.f / 3, [&](float x) { v = x; }).ease(Ease::OutBack);
    calls.attach(h);
    advance(tweens, 1, kFrame);
    // Compared exactly, because computing start + (end - start) in floats could miss 0.7f by a
    // rounding step, and OutBack passes the end value before settling on it.
    EXPECT_EQ(v, 0.7f);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.step, 1);
    EXPECT_EQ(calls.update, 20);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweenTimeline, StartValueIsCapturedWhenTheDelayEnds) {
    TweenManager tweens;
    Node node;
    node.setPosition({0, 0});
    tweens.move(node, {10, 0}, 1).delay(0.5f).ease(Ease::Linear);
    advance(tweens, 0.25f);
    EXPECT_EQ(node.position(), (Vec3{0, 0}));  // nothing applied during the delay
    node.setPosition({4, 8});
    // The first 0.25 s finishes the delay and the other 0.5 s is half of the move. From (4, 8) to
    // (10, 0) that gives (7, 4); a start captured at creation would give (5, 0).
    advance(tweens, 0.25f + 0.5f);
    EXPECT_EQ(node.position(), (Vec3{7, 4}));  // halfway from where it was when the tween began
    advance(tweens, 0.5f);
    EXPECT_EQ(node.position(), (Vec3{10, 0}));
}

TEST(TweenTimeline, RelativeEndIsAnOffsetFromTheCapturedStart) {
    TweenManager tweens;
    Node node;
    tweens.localMove(node, {5, -2}, 0.5f).relative().delay(0.25f);
    // Moved after the tween is made but before its delay ends, so the offset applies to (1, 1): 1
    // + 5 = 6 and 1 - 2 = -1.
    node.setLocalPosition({1, 1});
    advance(tweens, 1);
    EXPECT_EQ(node.localPosition(), (Vec3{6, -1}));
}

TEST(TweenTimeline, LoopTypesGiveTheirValuesAcrossCycles) {
    // Cycles last 1 s, so 1.25 is a quarter into the second one: Restart gives 0.25, Yoyo 1 - 0.25
    // = 0.75, Incremental 1 + 0.25. At 5 the tween is over and holds its last value, which for
    // Yoyo depends on parity: three loops end forwards at 1, two end backwards at 0.
    struct Case {
        LoopType type;
        int loops;
        float at, expected;
    } cases[] = {
        {LoopType::Restart, 3, 1.25f, 0.25f},
        {LoopType::Yoyo, 3, 1.25f, 0.75f},
        {LoopType::Incremental, 3, 1.25f, 1.25f},
        {LoopType::Restart, 3, 5, 1},
        {LoopType::Yoyo, 3, 5, 1},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Incremental, 3, 5, 3},
        {LoopType::Incremental, 3, 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops << " at " << c.at);
        TweenManager tweens;
        float v = -1;
        Counter calls;
        TweenHandle h =
            tweens.value(0.f, 1.f, 1, [&](float x) { v = x; }).ease(Ease::Linear).loops(c.loops, c.type);
        calls.attach(h);
        advance(tweens, c.at);
        EXPECT_FLOAT_EQ(v, c.expected);
        // Before the end, the cast drops the unfinished cycle, so 2.5 counts two steps; past it,
        // steps stop at the loop count.
        bool done = c.at >= static_cast<float>(c.loops);
        EXPECT_EQ(calls.step, done ? c.loops : static_cast<int>(c.at));
        EXPECT_EQ(calls.complete, done ? 1 : 0);
    }
}

TEST(TweenTimeline, YoyoPlaysTheEaseBackwards) {
    TweenManager tweens;
    float v = 0;
    tweens.value(0.f, 1.f, 1, [&](float x) { v = x; }).ease(Ease::InQuad).loops(2, LoopType::Yoyo);
    // The backward leg is 0.25 in, so the ease is read at 0.75, and 0.75 squared is 0.5625. Easing
    // the return leg afresh would give 1 - 0.0625 = 0.9375.
    advance(tweens, 1.25f);
    EXPECT_FLOAT_EQ(v, 0.5625f);  // mirror of t = 0.75
}

TEST(TweenTimeline, EndlessLoopsKeepGoing) {
    TweenManager tweens;
    float v = 0;
    Counter calls;
    TweenHandle h = tweens.value(0.f, 2.f, 0.5f, [&](float x) { v = x; }).ease(Ease::Linear).loops(-1);
    calls.attach(h);
    // 500.25 / 0.5 is 1000.5 cycles: 1000 steps reported and the value halfway to 2.
    advance(tweens, 500.25f);
    EXPECT_TRUE(h.isActive());
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(calls.step, 1000);
    EXPECT_EQ(calls.complete, 0);
    // Killing with true jumps to the end value and fires completion, which an endless tween
    // otherwise doesn't reach.
    h.kill(true);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_FALSE(h.isActive());
}

TEST(TweenTimeline, ALongFrameCrossingSeveralCyclesReportsEachOne) {
    TweenManager tweens;
    float v = 0;
    Counter calls;
    TweenHandle h =
        tweens.value(0.f, 1.f, 0.25f, [&](float x) { v = x; }).loops(4, LoopType::Incremental).delay(0.5f);
    calls.attach(h);
    // One update spans the 0.5 s delay and all four 0.25 s cycles, so none of the step callbacks
    // may be merged or lost.
    tweens.update(10);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(calls.step, 4);
    EXPECT_EQ(calls.complete, 1);
}

TEST(TweenTimeline, SpeedBasedTakesDistanceOverSpeed) {
    TweenManager tweens;
    Node node;
    // With speedBased the third argument is units per second: 600 / 300 makes a 2 s move, still
    // active at 1.75 s.
    TweenHandle h = tweens.move(node, {0, -600}, 300).speedBased().ease(Ease::OutQuad);
    advance(tweens, 1.75f);
    EXPECT_TRUE(h.isActive());
    advance(tweens, 0.25f);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(node.position(), (Vec3{0, -600}));
}

TEST(TweenTimeline, ZeroDurationFinishesOnItsFirstFrame) {
    TweenManager tweens;
    float v = 0;
    int done = 0;
    tweens.value(0.f, 3.f, 0, [&](float x) { v = x; }).onComplete([&] { ++done; });
    tweens.update(kFrame);
    // The second update checks that completion is not reported again.
    tweens.update(kFrame);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace hexpop
