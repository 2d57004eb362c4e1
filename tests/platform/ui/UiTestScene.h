#pragma once
// A running engine with one scene holding a canvas, and the input routed to it: the UI tests click,
// drag and press back by design position and step whole frames.
#include <memory>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiInput.h"

namespace hexpop {

struct UiTestScene {
    UiTestScene() {
        engine.scenes().registerScene("ui", [] { return std::make_unique<Scene>("ui"); });
        engine.scenes().load("ui");
        engine.scenes().applyPending();
        scene = engine.scenes().current();
        canvas = scene->createChild<Canvas>("Canvas");
        input.addCanvas(*canvas);
    }

    /// Runs whole frames for `seconds` of game time.
    void run(double seconds) { engine.runFor(seconds); }
    void frames(int count) { engine.runFrames(count); }

    Engine engine;
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
    UiInput input;
};

}  // namespace hexpop
