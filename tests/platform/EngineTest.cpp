/*
 * Tests the order of work within an engine frame and how the update walk copes with a changing
 * node tree. Probe nodes and scenes write their names into a log, and the tests compare that log
 * with the expected sequence after a frame. A requested scene change waits until the end-of-frame
 * routines have run, and drawing comes after it. Nodes are updated parent first, then children in
 * sibling order.
 */
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hexpop {
namespace {

using Log = std::vector<std::string>;

struct Probe : Node {
    Probe(std::string name, Log& log) : Node(std::move(name)), log(log) {}
    void update(float) override {
        log.push_back(name());
        // The name is logged before the hook runs, so a node that changes the tree from its hook
        // still appears in the log.
        if (onUpdate) onUpdate();
    }
    // Only a reference: the log must outlive the node. The tests declare the log before the
    // engine, so it is destroyed after it.
    Log& log;
    std::function<void()> onUpdate;
};

struct ProbeScene : Scene {
    ProbeScene(std::string name, Log& log) : Scene(std::move(name)), log(log) {}
    // This also runs when the engine itself is destroyed, so it writes to the log at the very end
    // of a test.
    ~ProbeScene() override { log.push_back(name() + " destroyed"); }
    void build() override {
        log.push_back(name() + " built");
        createChild<Probe>(name() + " update", log);
    }
    Log& log;
};

Routine frameAndEndOfFrame(Log& log) {
    for (;;) {
        co_await nextFrame();
        log.push_back("routine");
        co_await endOfFrame();
        log.push_back("end of frame");
    }
}

TEST(Engine, AFrameRunsItsPhasesInTheFixedOrder) {
    Log log;
    Engine engine;
    engine.scenes().registerScene("A", [&] { return std::make_unique<ProbeScene>("A", log); });
    engine.scenes().registerScene("B", [&] { return std::make_unique<ProbeScene>("B", log); });
    engine.setInputHook([&] { log.push_back("input"); });
    engine.setPhysicsHook(
        [&](float dt) { log.push_back(dt == 0.02f ? "physics" : "physics with a wrong dt"); });
    engine.setTweenHook([&](float) {
        log.push_back("tweens");
        if (engine.frame() == 2) engine.scenes().load("B");
    });
    engine.setDrawHook([&] { log.push_back("draw"); });
    engine.scheduler().start(nullptr, frameAndEndOfFrame(log));
    // This only asks for the scene. It is built late in the first frame, which is why no update of
    // A appears in that frame.
    engine.scenes().load("A");
    engine.runFrames(1);  // no physics step yet: 1/60 s is less than 0.02 s
    EXPECT_EQ(log, (Log{"input", "routine", "tweens", "end of frame", "A built", "draw"}));
    log.clear();
    engine.runFrames(1);
    // B is requested during the tweens of frame 2, but A is replaced only after the end-of-frame
    // routine. The old scene is destroyed before the new one is built.
    EXPECT_EQ(log, (Log{"input", "physics", "A update", "routine", "tweens", "end of frame", "A destroyed",
                        "B built", "draw"}));
    EXPECT_EQ(engine.scenes().currentName(), "B");
}

Routine endOfFrameForever(Log& log, bool& destroyed) {
    // The loop never ends, so this destructor can run only when the suspended coroutine itself is
    // destroyed. The flag therefore shows that the routine was really released.
    struct Guard {
        bool& d;
        ~Guard() { d = true; }
    } guard{destroyed};
    for (;;) {
        co_await endOfFrame();
        log.push_back("end of frame");
    }
}

TEST(Engine, EndOfFrameRoutinesOfTheOldSceneRunBeforeTheSwitchAndStopWithIt) {
    Log log;
    bool destroyed = false;
    Engine engine;
    engine.scenes().registerScene("A", [&] { return std::make_unique<ProbeScene>("A", log); });
    engine.scenes().load("A");
    engine.runFrames(1);
    // The routine belongs to a node of the scene, so it must end when that node goes.
    engine.scheduler().start(engine.scenes().current()->child(0), endOfFrameForever(log, destroyed));
    log.clear();
    engine.scenes().load("A");
    engine.runFrames(1);
    // Loading the scene that is already current replaces it with a newly built one.
    EXPECT_EQ(log, (Log{"A update", "end of frame", "A destroyed", "A built"}));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(engine.scheduler().count(), 0u);
}

// An empty scene, loaded and current.
Scene& emptyScene(Engine& engine) {
    engine.scenes().registerScene("S", [] { return std::make_unique<Scene>("S"); });
    engine.scenes().load("S");
    // Makes the switch at once, without running a frame, so the log stays empty and current() has
    // a scene to return.
    engine.scenes().applyPending();
    return *engine.scenes().current();
}

TEST(Engine, TheUpdateWalkSurvivesNodesChangingDuringIt) {
    Log log;
    Engine engine;
    Scene& scene = emptyScene(engine);
    auto* a = scene.createChild<Probe>("a", log);
    a->createChild<Probe>("a1", log);
    auto* b = scene.createChild<Probe>("b", log);
    auto* c = scene.createChild<Probe>("c", log);
    c->createChild<Probe>("c1", log);
    scene.createChild<Probe>("d", log);
    a->onUpdate = [&] {
        // The returned pointer is not kept, so b is destroyed while the walk is still on a. The
        // walk must not touch it afterwards.
        b->detach();  // and dropped
        c->setActive(false);
        scene.createChild<Probe>("e", log);
        a->onUpdate = nullptr;
    };
    engine.runFrames(1);
    // Switching c off also leaves out its child c1, and e, created during the walk, waits for the
    // next frame.
    EXPECT_EQ(log, (Log{"a", "a1", "d"}));
    log.clear();
    engine.runFrames(1);
    EXPECT_EQ(log, (Log{"a", "a1", "d", "e"}));
}

TEST(Engine, BetweenFramesTheUpdateWalkFollowsEveryChangeOfTheTree) {
    Log log;
    Engine engine;
    Scene& scene = emptyScene(engine);
    auto* a = scene.createChild<Probe>("a", log);
    auto* b = scene.createChild<Probe>("b", log);
    auto* c = scene.createChild<Probe>("c", log);
    auto frame = [&] {
        log.clear();
        engine.runFrames(1);
        return log;
    };
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
    // A second frame without a change must give the same order.
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
    a->createChild<Probe>("a1", log);
    EXPECT_EQ(frame(), (Log{"a", "a1", "b", "c"}));
    c->setAsFirstSibling();
    EXPECT_EQ(frame(), (Log{"c", "a", "a1", "b"}));
    a->setActive(false);
    EXPECT_EQ(frame(), (Log{"c", "b"}));
    a->setActive(true);
    b->setParent(c);
    // b now comes after its new parent c, and a returns to its old place with its child.
    EXPECT_EQ(frame(), (Log{"c", "b", "a", "a1"}));
    // The test now owns a and its child, so they stay alive outside the tree and get no updates
    // until they are added again.
    std::unique_ptr<Node> taken = a->detach();
    EXPECT_EQ(frame(), (Log{"c", "b"}));
    c->destroyChildren();
    EXPECT_EQ(frame(), (Log{"c"}));
    scene.addChild(std::move(taken));
    // A node that is added again goes to the end of its siblings and brings its child along.
    EXPECT_EQ(frame(), (Log{"c", "a", "a1"}));
}

TEST(Engine, NodesWithNothingToDoAreLeftOutAndTheirChildrenAreNot) {
    Log log;
    Engine engine;
    Scene& scene = emptyScene(engine);
    Node* plain = scene.createChild<Node>("plain");
    plain->createChild<Probe>("p1", log);
    scene.createChild<Probe>("a", log);
    Node* inner = plain->createChild<Node>("inner");
    inner->createChild<Probe>("i1", log);
    auto frame = [&] {
        log.clear();
        engine.runFrames(1);
        return log;
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame(), (Log{"p1", "i1", "a"}));
    // The plain node has dropped out of the updates, yet its children were updated in all three
    // frames.
    EXPECT_FALSE(plain->updatesEachFrame());
    inner->createChild<Probe>("i2", log);
    // The new probe sits below two plain nodes and must still be reached in the very next frame.
    EXPECT_EQ(frame(), (Log{"p1", "i1", "i2", "a"}));
    EXPECT_EQ(frame(), (Log{"p1", "i1", "i2", "a"}));
    plain->setAsLastSibling();
    EXPECT_EQ(frame(), (Log{"a", "p1", "i1", "i2"}));

    // A node with nothing to do for a while, told so from its own update or from outside, is passed
    // by until it has something to do again, and then keeps its place.
    auto* a = static_cast<Probe*>(scene.findChild("a"));
    a->onUpdate = [&] { a->setUpdatesEachFrame(false); };
    // Switching itself off takes effect from the next frame, as the update that does it is already
    // running.
    EXPECT_EQ(frame(), (Log{"a", "p1", "i1", "i2"}));
    EXPECT_EQ(frame(), (Log{"p1", "i1", "i2"}));
    // The hook has to go first, or a would switch itself off again in its next update.
    a->onUpdate = nullptr;
    a->setUpdatesEachFrame(true);
    EXPECT_EQ(frame(), (Log{"a", "p1", "i1", "i2"}));
    static_cast<Probe*>(inner->findChild("i1"))->setUpdatesEachFrame(false);
    // Switched off from outside between frames, i1 is missing at once, and its sibling i2 is not
    // affected.
    EXPECT_EQ(frame(), (Log{"a", "p1", "i2"}));
    EXPECT_EQ(frame(), (Log{"a", "p1", "i2"}));
}

TEST(Engine, CurrentIsTheNewestLiveEngine) {
    // This holds only if no engine from another test is still alive.
    EXPECT_EQ(Engine::current(), nullptr);
    Engine outer;
    EXPECT_EQ(Engine::current(), &outer);
    {
        Engine inner;
        EXPECT_EQ(Engine::current(), &inner);
    }
    // When the inner engine is destroyed, the outer one has to become current again.
    EXPECT_EQ(Engine::current(), &outer);
}

TEST(Engine, OneSimulatedSecondIsSixtyFramesAndFiftyPhysicsSteps) {
    Engine engine;
    int steps = 0;
    engine.setPhysicsHook([&](float) { ++steps; });
    // runFor returns the number of frames it ran, while the physics hook counts the steps
    // separately.
    EXPECT_EQ(engine.runFor(1.0), 60);
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(engine.time(), 1.0);
}

}  // namespace
}  // namespace hexpop
