/*
 * Builds sequences from small tweens and callbacks, steps the clock to chosen moments and compares
 * every track with its place on the timeline. Most tests use linear tracks from 0 to 1, so a
 * track's value is simply the share of it that has been played. Once added, a child is driven by
 * its sequence, which decides when it starts, turns back or dies. Times are mostly multiples of
 * 0.25 s, so sums stay exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/TweenClock.h"

namespace hexpop {
namespace {

// Four linear float tracks placed on one sequence, and a log of the callbacks in order.
struct Tracks {
    // Declared before `seq`, which is created from it; members are initialized in this order.
    TweenManager tweens;
    float a = 0, b = 0, c = 0, d = 0;
    std::string log;
    SequenceHandle seq = tweens.sequence();

    // The tween writes through a reference to `v`, so the float has to outlive it.
    TweenHandle track(float& v, float duration) {
        return tweens.value(0.f, 1.f, duration, [&v](float x) { v = x; }).ease(Ease::Linear);
    }
    void note(const char* what) { log += what; }
};

TEST(Sequence, PlacesTweensByAppendJoinInsertAndInterval) {
    Tracks t;
    // a: 0..1, b joins a: 0..0.5, interval to 1.5, callback at 1.5, c: 1.5..2, d inserted: 0.25..0.75.
    t.seq.append(t.track(t.a, 1))
        .join(t.track(t.b, 0.5f))
        .appendInterval(0.5f)
        .appendCallback([&] { t.note("cb "); })
        .append(t.track(t.c, 0.5f).onComplete([&] { t.note("c "); }))
        .insert(0.25f, t.track(t.d, 0.5f))
        .onComplete([&] { t.note("seq"); });
    // The inserted d has no effect on the end of the sequence: it finishes at 0.75 s while the
    // appended steps still run to 2 s. At the end, c's own onComplete comes before the sequence's.
    struct Step {
        float at, a, b, c, d;
        const char* log;
    } steps[] = {
        {0.25f, 0.25f, 0.5f, 0, 0, ""}, {0.5f, 0.5f, 1, 0, 0.5f, ""},  {1.25f, 1, 1, 0, 1, ""},
        {1.5f, 1, 1, 0, 1, "cb "},      {1.75f, 1, 1, 0.5f, 1, "cb "}, {2, 1, 1, 1, 1, "cb c seq"},
    };
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // advance() takes a length of time, not a moment, hence the difference from the previous
        // step.
        advance(t.tweens, s.at - now);
        now = s.at;
        EXPECT_FLOAT_EQ(t.a, s.a);
        EXPECT_FLOAT_EQ(t.b, s.b);
        EXPECT_FLOAT_EQ(t.c, s.c);
        EXPECT_FLOAT_EQ(t.d, s.d);
        EXPECT_EQ(t.log, s.log);
    }
    EXPECT_FALSE(t.seq.isActive());
}

// The durations have no exact binary form, so their sums carry rounding errors, and still each
// child must land exactly on an end value. An odd number of yoyo passes ends at 0.7, an even
// number back at 0.3. One pass lasts 0.2 + 0.3 + 0.8 = 1.3 s with the delays, so three passes fit
// well within the 6 s.
TEST(Sequence, EndsEveryChildExactlyWhateverTheDurationsAddUpTo) {
    struct Case {
        int loops;
        float expected;
    } cases[] = {{1, 0.7f}, {2, 0.3f}, {3, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        TweenManager tweens;
        float v[3] = {};
        SequenceHandle seq = tweens.sequence();
        const float durations[] = {0.1f, 0.2f, 0.7f};
        for (int i = 0; i < 3; ++i)
            seq.append(tweens.value(0.3f, 0.7f, durations[i], [&v, i](float x) { v[i] = x; }).delay(0.1f));
        seq.loops(c.loops, LoopType::Yoyo);
        advance(tweens, 6, kFrame);
        EXPECT_FALSE(seq.isActive());
        for (float x : v)
            EXPECT_EQ(x, c.expected);
    }
}

TEST(Sequence, ChildDelaysAndLoopsTakeTheirPlaceOnTheTimeline) {
    Tracks t;
    // The delay counts once, before the first pass: a waits until 0.5, rises until 1.0, falls
    // until 1.5, and only then does b start.
    t.seq.append(t.track(t.a, 0.5f).delay(0.5f).loops(2, LoopType::Yoyo)).append(t.track(t.b, 0.5f));
    advance(t.tweens, 0.25f);
    EXPECT_EQ(t.a, 0);
    advance(t.tweens, 1);  // 1.25: a's second pass, halfway back
    EXPECT_FLOAT_EQ(t.a, 0.5f);
    EXPECT_EQ(t.b, 0);
    advance(t.tweens, 0.5f);  // 1.75: a done, b halfway
    EXPECT_EQ(t.a, 0);
    EXPECT_FLOAT_EQ(t.b, 0.5f);
}

TEST(Sequence, RestartLoopsRewindEveryChildAndRepeatCallbacks) {
    Tracks t;
    int cycles = 0;
    t.seq.append(t.track(t.a, 0.5f))
        .append(t.track(t.b, 0.5f))
        .appendCallback([&] { t.note("x"); })
        .insertCallback(0, [&] { t.note("s"); })
        .loops(3)
        .onStepComplete([&] { ++cycles; });
    // A cycle lasts 1 s. The callback inserted at 0 fires again as the second cycle begins,
    // although it was added last.
    advance(t.tweens, 1.25f);  // second cycle: a halfway, b back at its start
    EXPECT_FLOAT_EQ(t.a, 0.5f);
    EXPECT_EQ(t.b, 0);
    EXPECT_EQ(t.log, "sxs");
    advance(t.tweens, 2);
    EXPECT_EQ(t.log, "sxsxsx");
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(t.a, 1);
    EXPECT_EQ(t.b, 1);
    EXPECT_FALSE(t.seq.isActive());
}

TEST(Sequence, YoyoPlaysTheChildrenBackwards) {
    Tracks t;
    t.seq.append(t.track(t.a, 0.5f)).append(t.track(t.b, 0.5f)).loops(2, LoopType::Yoyo);
    // 1.25 s is 0.25 s into the way back, which is 0.75 s on the timeline, the middle of b.
    advance(t.tweens, 1.25f);  // on the way back: b halfway down, a still at its end
    EXPECT_EQ(t.a, 1);
    EXPECT_FLOAT_EQ(t.b, 0.5f);
    advance(t.tweens, 0.5f);
    EXPECT_FLOAT_EQ(t.a, 0.5f);
    EXPECT_EQ(t.b, 0);
    advance(t.tweens, 0.25f);
    EXPECT_EQ(t.a, 0);
    EXPECT_FALSE(t.seq.isActive());
}

// The second move has to take its start from where the first one ends, (10, 0), not from where the
// node stood when the tween was made. Starting from (0, 0) it would be at (5, 5) at 0.75 s instead
// of (10, 5). On the way back the same starts apply in reverse order.
TEST(Sequence, ChildrenOnOneValueHandItOverInBothDirections) {
    TweenManager tweens;
    Node node;
    SequenceHandle seq = tweens.sequence();
    seq.append(tweens.move(node, {10, 0}, 0.5f).ease(Ease::Linear))
        .append(tweens.move(node, {10, 10}, 0.5f).ease(Ease::Linear))
        .loops(2, LoopType::Yoyo);
    struct Step {
        float at;
        Vec3 expected;
    } steps[] = {{0.25f, {5, 0}}, {0.75f, {10, 5}}, {1.25f, {10, 5}}, {1.75f, {5, 0}}, {2, {0, 0}}};
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        advance(tweens, s.at - now);
        now = s.at;
        EXPECT_EQ(node.position(), s.expected);
    }
}

TEST(Sequence, EndlessSequenceKeepsCycling) {
    Tracks t;
    int calls = 0;
    t.seq.append(t.track(t.a, 0.5f)).appendCallback([&] { ++calls; }).loops(-1);
    advance(t.tweens, 100.25f);
    // 100.25 s holds 200 full cycles of 0.5 s, each ending in one call, and leaves a halfway
    // through the next.
    EXPECT_EQ(calls, 200);
    EXPECT_FLOAT_EQ(t.a, 0.5f);
    EXPECT_TRUE(t.seq.isActive());
}

TEST(Sequence, KillingTheSequenceStopsEveryChild) {
    Tracks t;
    TweenHandle child = t.track(t.a, 1);
    t.seq.append(child).onComplete([&] { t.note("seq"); });
    advance(t.tweens, 0.5f);
    // A plain kill freezes the values where they are and skips onComplete; the child's own handle
    // goes dead along with the sequence.
    t.seq.kill();
    advance(t.tweens, 1);
    EXPECT_FLOAT_EQ(t.a, 0.5f);
    EXPECT_FALSE(child.isActive());
    EXPECT_EQ(t.log, "");
    EXPECT_EQ(t.tweens.activeCount(), 0u);
}

TEST(Sequence, KillWithCompleteRunsTheRestAtOnce) {
    Tracks t;
    t.seq.append(t.track(t.a, 1)).appendCallback([&] { t.note("cb "); }).append(t.track(t.b, 1));
    t.seq.onComplete([&] { t.note("seq"); });
    advance(t.tweens, 0.5f);
    // Completing on kill still passes through what lies ahead in order: a finishes, the callback
    // fires, b runs to its end and onComplete comes last.
    t.seq.kill(true);
    EXPECT_EQ(t.a, 1);
    EXPECT_EQ(t.b, 1);
    EXPECT_EQ(t.log, "cb seq");
}

TEST(Sequence, NestedSequencePlaysAsOneChild) {
    Tracks t;
    SequenceHandle inner = t.tweens.sequence();
    inner.append(t.track(t.a, 0.5f)).append(t.track(t.b, 0.5f));
    // d joins the start of the inner sequence at 0.5 s, not its last child. At 1.25 s both have
    // played 0.75 s, so a is done, b is halfway and d is at 0.75.
    t.seq.append(t.track(t.c, 0.5f)).append(inner).join(t.track(t.d, 1));
    advance(t.tweens, 1.25f);
    EXPECT_EQ(t.c, 1);
    EXPECT_FLOAT_EQ(t.a, 1);
    EXPECT_FLOAT_EQ(t.b, 0.5f);
    EXPECT_FLOAT_EQ(t.d, 0.75f);
}

// A refused tween must take up no time. Had one of the 1 s tweens been placed, the sequence would
// still be running at 0.5 s.
TEST(Sequence, RefusesTweensItCannotOwn) {
    Tracks t;
    SequenceHandle other = t.tweens.sequence();
    TweenHandle shared = t.track(t.a, 1);
    other.append(shared);
    t.seq.append(shared);  // already owned by `other`
    t.seq.append(t.seq);   // itself
    TweenHandle dead = t.track(t.b, 1);
    dead.kill();
    t.seq.append(dead).append(TweenHandle{});
    t.seq.appendInterval(0.25f);
    advance(t.tweens, 0.5f);
    EXPECT_FALSE(t.seq.isActive());  // only the interval was placed
    EXPECT_FLOAT_EQ(t.a, 0.5f);      // still played by `other`
    EXPECT_EQ(t.b, 0);
}

}  // namespace
}  // namespace hexpop
