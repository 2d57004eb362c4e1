#pragma once
// The engine: one clock, one scheduler, one scene manager and the fixed frame order
//   input → physics steps → node updates → routines → tweens → end-of-frame routines → scene switch → draw.
// Physics, tweens, input and drawing are hooks set by the code that provides them.
#include <cstdint>
#include <functional>

#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/NodeUpdater.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The most recently created engine still alive, or null.
    static Engine* current();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    /// The physics world, stepped before the hook in every physics step.
    PhysicsWorld& physics() { return physics_; }
    /// The tweens, advanced before the tween hook in every frame.
    TweenManager& tweens() { return tweens_; }

    void setInputHook(std::function<void()> hook) { input_ = std::move(hook); }
    /// Runs once per physics step, after the world's own step and its contact dispatch.
    void setPhysicsHook(std::function<void(float dt)> hook) { physicsHook_ = std::move(hook); }
    void setTweenHook(std::function<void(float dt)> hook) { tweenHook_ = std::move(hook); }
    void setDrawHook(std::function<void()> hook) { draw_ = std::move(hook); }

    /// One whole frame in the fixed order.
    void stepFrame();

    void runFrames(int count) { loop_.runFrames(count); }
    int runFor(double seconds) { return loop_.runFor(seconds); }
    bool runUntil(const std::function<bool()>& done, double maxSeconds) {
        return loop_.runUntil(done, maxSeconds);
    }
    int advanceRealTime(double seconds) { return loop_.advanceRealTime(seconds); }
    double secondsToNextCall() const { return loop_.secondsToNextCall(); }

    std::int64_t frame() const { return clock_.frame(); }
    double time() const { return clock_.time(); }

private:
    Clock clock_;
    PhysicsWorld physics_;
    TweenManager tweens_;
    Scheduler scheduler_{clock_};
    SceneManager scenes_;
    NodeUpdater updater_;
    FrameLoop loop_{[this] { stepFrame(); }};
    std::function<void()> input_;
    std::function<void(float)> physicsHook_;
    std::function<void(float)> tweenHook_;
    std::function<void()> draw_;
    Engine* previous_ = nullptr;
    bool inFrame_ = false;
};

}  // namespace hexpop
