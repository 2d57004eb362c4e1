/*
 * Drives coroutines frame by frame through an Engine and checks when they start, wake, stop and
 * die. A routine runs at once inside start up to its first suspension, then resumes during later
 * frames. Most results are frame numbers or tick counts, which makes an early or late wake
 * visible. Routines write through references to locals of the tests, so those must live as long as
 * the routine may run.
 */
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/Engine.h"

namespace hexpop {
namespace {

// Placed in a coroutine, it sets the flag when the coroutine's frame is destroyed, whether the
// body finished or was cut off at a suspension.
struct Guard {
    bool& destroyed;
    ~Guard() { destroyed = true; }
};

Routine markAfter(WaitFrames w, const Engine& engine, std::int64_t& woke) {
    co_await w;
    woke = engine.frame();
}

// Ticks once on start and once per frame after that, so after n frames the count is n + 1. It has
// no end of its own and leaves only by being stopped.
Routine tickForever(int& ticks, bool& destroyed) {
    Guard guard{destroyed};
    for (;;) {
        ++ticks;
        co_await nextFrame();
    }
}

// The name is taken by value, so it is stored in the coroutine frame and survives the caller's
// temporary.
Routine logAfter(WaitFrames w, std::string name, std::vector<std::string>& log) {
    co_await w;
    log.push_back(name);
}

struct SchedulerTest : ::testing::Test {
    // Declared before the nodes, so the scheduler is still alive when they are destroyed and their
    // routines are stopped.
    Engine engine;
    Scheduler& scheduler = engine.scheduler();
    Node root{"root"};
    Node* owner = root.createChild<Node>("owner");
    int ticks = 0;
    bool destroyed = false;
};

TEST_F(SchedulerTest, TimedWaitsWakeOnTheFirstFrameTheirTimeHasPassed) {
    // Seconds against frames to wait, at 60 frames a second. For example, 0.02 s is more than one
    // frame (0.0167) and less than two (0.0333), so it wakes on frame 2. A wait of zero still
    // takes one frame.
    const std::pair<double, std::int64_t> cases[] = {
        {0, 1}, {1.0 / 60, 1}, {0.01, 1}, {0.02, 2}, {0.1, 6}, {0.5, 30}, {1.0, 60},
    };
    // The second start frame shows that waits count from where they began, not from frame 0.
    for (int start : {0, 7}) {
        Engine e;
        e.runFrames(start);
        // Sized up front because the routines keep references to its elements; growing it later
        // would leave them dangling.
        std::vector<std::int64_t> woke(std::size(cases), -1);
        for (std::size_t i = 0; i < std::size(cases); ++i)
            e.scheduler().start(nullptr, markAfter(wait(cases[i].first), e, woke[i]));
        std::int64_t afterNextFrame = -1;
        e.scheduler().start(nullptr, markAfter(nextFrame(), e, afterNextFrame));
        e.runFrames(61);
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(woke[i], start + cases[i].second)
                << "wait(" << cases[i].first << ") from frame " << start;
        EXPECT_EQ(afterNextFrame, start + 1);
        EXPECT_EQ(e.scheduler().count(), 0u);
    }
}

TEST_F(SchedulerTest, ConditionWaitsGoOnAtOnceOrOnTheFirstFrameTheConditionAllows) {
    int counter = 2;
    std::int64_t whileWoke = -1, untilWoke = -1, alreadyWoke = -1;
    // State comes in as parameters, not captures. The lambda object dies at the end of this
    // statement, so captures would dangle after the first suspension, while parameters are kept in
    // the coroutine frame.
    scheduler.start(nullptr, [](int& c, const Engine& e, std::int64_t& woke) -> Routine {
        co_await waitWhile([&c] { return c > 0; });
        woke = e.frame();
    }(counter, engine, whileWoke));
    scheduler.start(nullptr, [](int& c, const Engine& e, std::int64_t& woke) -> Routine {
        co_await waitUntil([&c] { return c == 0; });
        woke = e.frame();
    }(counter, engine, untilWoke));
    scheduler.start(nullptr, [](const Engine& e, std::int64_t& woke) -> Routine {
        co_await waitUntil([] { return true; });
        woke = e.frame();
    }(engine, alreadyWoke));
    // A condition that already holds does not suspend, so the routine finished inside start, on
    // frame 0.
    EXPECT_EQ(alreadyWoke, 0);
    engine.runFrames(3);
    EXPECT_EQ(whileWoke, -1);
    // Changed between frames 3 and 4, so both waits see it on frame 4.
    counter = 0;
    engine.runFrames(1);
    EXPECT_EQ(whileWoke, 4);
    EXPECT_EQ(untilWoke, 4);
}

TEST_F(SchedulerTest, StoppingByHandleDestroysTheFrameAtOnce) {
    RoutineHandle h = scheduler.start(owner, tickForever(ticks, destroyed), "ticker");
    engine.runFrames(2);
    EXPECT_TRUE(h.running());
    EXPECT_EQ(scheduler.list(), std::vector<std::string>{"ticker"});
    h.stop();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(scheduler.list().empty());
    engine.runFrames(2);
    // One tick at the start and two from the first two frames; the frames after the stop add none.
    EXPECT_EQ(ticks, 3);
    // Stopping again, or stopping a handle that never had a routine, has no effect.
    h.stop();
    RoutineHandle inert;
    inert.stop();
    EXPECT_FALSE(inert.running());
}

TEST_F(SchedulerTest, OwnerLeavingTheActiveHierarchyOrDyingStopsItsRoutines) {
    bool otherDestroyed = false;
    int otherTicks = 0;
    Node* sibling = root.createChild<Node>("sibling");
    scheduler.start(owner, tickForever(ticks, destroyed));
    RoutineHandle other = scheduler.start(sibling, tickForever(otherTicks, otherDestroyed));
    root.setActive(false);  // the owner's own flag stays on
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(otherDestroyed);
    // Turning the hierarchy back on does not revive stopped routines, so ticks stays at the single
    // one from the start.
    root.setActive(true);
    engine.runFrames(1);
    EXPECT_EQ(ticks, 1);

    destroyed = false;
    RoutineHandle h = scheduler.start(owner, tickForever(ticks, destroyed));
    root.destroyChildren();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.running());
}

TEST_F(SchedulerTest, AnInactiveOwnerRefusesToStartARoutine) {
    LogCapture logs;
    owner->setActive(false);
    RoutineHandle h = scheduler.start(owner, tickForever(ticks, destroyed), "late");
    EXPECT_FALSE(h.running());
    // The refusal comes before the body runs at all, so not even the first tick happens.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(logs.contains("late"));
}

TEST_F(SchedulerTest, HandlesOutliveTheirScheduler) {
    RoutineHandle h;
    {
        Engine other;
        h = other.scheduler().start(nullptr, tickForever(ticks, destroyed));
    }
    // Destroying the engine destroys its suspended routines. The handle remains usable and just
    // reports that nothing runs.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.running());
    h.stop();
}

TEST_F(SchedulerTest, ARoutineStopsAnotherBeforeItsTurnOrItselfUntilItsNextSuspension) {
    RoutineHandle victim;
    // Takes the handle by reference because it is filled in only afterwards. Being started first,
    // this routine also resumes first in frame 1 and stops the other before its turn.
    scheduler.start(nullptr, [](RoutineHandle& v) -> Routine {
        co_await nextFrame();
        v.stop();
    }(victim));
    victim = scheduler.start(nullptr, tickForever(ticks, destroyed));
    engine.runFrames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ticks, 1);  // it never got its turn in frame 1

    RoutineHandle self;
    bool selfDestroyed = false, ranOn = false, ranAfterSuspending = false;
    self = scheduler.start(nullptr, [](RoutineHandle& me, bool& d, bool& on, bool& after) -> Routine {
        Guard guard{d};
        // Needed before the stop: until start has returned, the handle has not been assigned and
        // would stop nothing.
        co_await nextFrame();
        // A running coroutine cannot be destroyed under its own feet, so the stop takes effect at
        // the next suspension. The line after it still runs, the one after the next await does
        // not.
        me.stop();
        on = true;
        co_await nextFrame();
        after = true;
    }(self, selfDestroyed, ranOn, ranAfterSuspending));
    engine.runFrames(3);
    EXPECT_TRUE(ranOn);
    EXPECT_TRUE(selfDestroyed);
    EXPECT_FALSE(ranAfterSuspending);
}

TEST_F(SchedulerTest, ADelayedCallMayRecycleItsOwnOwner) {
    int calls = 0;
    scheduler.delay(owner, 0.5, [&] {
        ++calls;
        // Deactivating the owner stops its routines, including the one making this call, which
        // must still finish cleanly. It also cancels the second call, due at frame 60, so the
        // count stays 1.
        owner->setActive(false);
    });
    scheduler.delay(owner, 1.0, [&] { ++calls; });
    engine.runFrames(29);
    EXPECT_EQ(calls, 0);
    engine.runFrames(1);
    EXPECT_EQ(calls, 1);
    engine.runFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scheduler.count(), 0u);
}

Routine child(std::vector<std::string>& log, const Engine& e, bool& destroyed) {
    Guard guard{destroyed};
    log.push_back("child starts " + std::to_string(e.frame()));
    co_await wait(2.0 / 60);
    log.push_back("child ends " + std::to_string(e.frame()));
}

Routine parent(std::vector<std::string>& log, const Engine& e, bool& destroyed) {
    log.push_back("parent starts " + std::to_string(e.frame()));
    // The child runs at once in the parent's frame, and the parent resumes in the same frame in
    // which the child ends, without losing one.
    co_await child(log, e, destroyed);
    log.push_back("parent goes on " + std::to_string(e.frame()));
    co_await nextFrame();
    log.push_back("parent ends " + std::to_string(e.frame()));
}

TEST_F(SchedulerTest, AnAwaitedRoutineRunsAsAChildAndItsParentGoesOnWhenItEnds) {
    std::vector<std::string> log;
    scheduler.start(nullptr, parent(log, engine, destroyed));
    engine.runFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts 0", "child starts 0", "child ends 2",
                                             "parent goes on 2", "parent ends 3"}));
    EXPECT_TRUE(destroyed);

    log.clear();
    destroyed = false;
    // This run starts at frame 4 and is stopped at frame 5, while the child still waits. Stopping
    // the parent destroys the child too, so only the two start lines are logged.
    RoutineHandle h = scheduler.start(nullptr, parent(log, engine, destroyed));
    engine.runFrames(1);
    h.stop();
    EXPECT_TRUE(destroyed);
    engine.runFrames(3);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SchedulerTest, AFailureInAChildReachesItsParentAndAnUncaughtOneIsLogged) {
    LogCapture logs;
    auto failing = []() -> Routine {
        // Suspends first, so the exception is thrown during a later frame and not inside start.
        co_await nextFrame();
        throw std::runtime_error("bad board");
    };
    bool caught = false;
    scheduler.start(nullptr, [](decltype(failing) f, bool& c) -> Routine {
        try {
            co_await f();
        } catch (const std::runtime_error&) {
            c = true;
        }
    }(failing, caught));
    scheduler.start(nullptr, failing(), "doomed");
    engine.runFrames(1);
    EXPECT_TRUE(caught);
    // With no parent to catch it, the failure ends the routine and is logged under its name; the
    // engine's frame goes on.
    EXPECT_TRUE(logs.contains("routine 'doomed' failed: bad board"));
    EXPECT_EQ(scheduler.count(), 0u);
}

TEST_F(SchedulerTest, RoutinesDueInTheSameFrameResumeInStartOrder) {
    std::vector<std::string> log;
    scheduler.start(nullptr, logAfter(wait(0.5), "A", log));
    scheduler.start(nullptr, logAfter(wait(0.5), "B", log));
    engine.runFrames(10);
    // Begins at frame 10 and waits 20 frames, so it falls due on frame 30 together with A and B.
    // Having been started last, it resumes last.
    scheduler.start(nullptr, logAfter(wait(20.0 / 60), "C", log));
    engine.runFrames(19);
    EXPECT_TRUE(log.empty());
    engine.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
}

Routine lateStarter(Scheduler& s, bool& go, std::vector<std::string>& log, const Engine& e) {
    co_await nextFrame();
    log.push_back("starter");
    s.start(nullptr, [](bool& g, std::vector<std::string>& l, const Engine& en) -> Routine {
        l.push_back("late starts " + std::to_string(en.frame()));
        co_await waitUntil([&g] { return g; });
        l.push_back("late goes on " + std::to_string(en.frame()));
    }(go, log, e));
    // Set while the new routine is already waiting. The current pass does not pick that routine
    // up, so it goes on in frame 2 although the condition holds in frame 1.
    go = true;
    log.push_back("starter waits");
    co_await nextFrame();
}

TEST_F(SchedulerTest, ARoutineStartedDuringResumptionRunsAtOnceAndWaitsForTheNextPass) {
    std::vector<std::string> log;
    bool go = false;
    scheduler.start(nullptr, lateStarter(scheduler, go, log, engine));
    engine.runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"starter", "late starts 1", "starter waits", "late goes on 2"}));
}

TEST_F(SchedulerTest, EndOfFrameAwaitedInTheEndOfFramePassMeansTheNextFrames) {
    std::vector<std::int64_t> frames;
    scheduler.start(nullptr, [](std::vector<std::int64_t>& f, const Engine& e) -> Routine {
        co_await endOfFrame();
        f.push_back(e.frame());
        // Awaited while the end of frame 1 is being handled, so it must mean frame 2; resuming in
        // the same pass could loop without end.
        co_await endOfFrame();
        f.push_back(e.frame());
        co_await nextFrame();
        // Here the routine wakes early in frame 3, so the end of that same frame is still ahead
        // and is the one it gets.
        co_await endOfFrame();
        f.push_back(e.frame());
    }(frames, engine));
    engine.runFrames(4);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

}  // namespace
}  // namespace hexpop
