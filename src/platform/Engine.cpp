/*
 * Runs the frame sequence and keeps track of the current engine. Each new engine remembers the one
 * it replaced, so engines can be nested, and the destructor puts the earlier one back.
 */
#include "platform/Engine.h"

#include "platform/Log.h"

namespace hexpop {
namespace {

Engine*& currentEngine() {
    static Engine* engine = nullptr;
    return engine;
}

}  // namespace

Engine::Engine() : previous_(currentEngine()) {
    currentEngine() = this;
}

Engine::~Engine() {
    // Routines first, while the nodes they refer to still exist; then the scene.
    scheduler_.stopAll();
    scenes_.unload();
    if (currentEngine() == this) currentEngine() = previous_;
}

Engine* Engine::current() {
    return currentEngine();
}

void Engine::stepFrame() {
    // A hook or routine that steps the engine would advance the clock halfway through a frame, so
    // the nested call returns before touching anything.
    if (inFrame_) {
        log::error("engine: a frame was stepped from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    const int steps = clock_.beginFrame();
    if (input_) input_();
    // Steps may be 0: a frame adds 5 ticks and a step costs 6, so the first frame runs none and
    // six frames run five.
    for (int i = 0; i < steps; ++i) {
        physics_.step(Clock::kPhysicsDt);
        if (physicsHook_) physicsHook_(Clock::kPhysicsDt);
    }
    if (Scene* scene = scenes_.current()) updater_.update(*scene, Clock::kFrameDt);
    scheduler_.resumeFrame();
    tweens_.update(Clock::kFrameDt);
    if (tweenHook_) tweenHook_(Clock::kFrameDt);
    scheduler_.resumeEndOfFrame();
    // Scene switches wait until here, so updates, routines and tweens of this frame have finished
    // with the old scene.
    scenes_.applyPending();
    if (draw_) draw_();
    inFrame_ = false;
}

}  // namespace hexpop
