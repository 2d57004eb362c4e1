#include "platform/ui/UiMotion.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/ui/UiElement.h"

namespace hexpop {
namespace {

constexpr float kBack = 1.70158f;

// Times here are floats (0.5f + 0.1f is a hair above 0.6): a thousandth of a frame is forgiven.
std::int64_t framesOf(float seconds) {
    return std::max<std::int64_t>(
        0, static_cast<std::int64_t>(std::ceil(seconds * Clock::kFramesPerSecond - 1e-3)));
}

Routine run(UiMotion motion, std::function<void(float)> step, std::function<void()> begin, UiDone done) {
    if (const std::int64_t wait = framesOf(motion.delay); wait > 0) co_await WaitFrames{wait};
    if (begin) begin();
    const std::int64_t frames = framesOf(motion.seconds);
    for (std::int64_t i = 1; i <= frames; ++i) {
        co_await nextFrame();
        step(applyEase(motion.ease, static_cast<float>(i) / static_cast<float>(frames)));
    }
    if (frames == 0) step(1);
    if (done) done();
}

template <typename T, typename Get, typename Set>
RoutineHandle tweenTo(Node& owner, T to, UiMotion motion, Get get, Set set, UiDone done) {
    auto from = std::make_shared<T>();
    return animate(
        owner, motion, [from, to, set](float t) { set(lerp(*from, to, t)); }, [from, get] { *from = get(); },
        std::move(done));
}

}  // namespace

float applyEase(UiEase ease, float t) {
    switch (ease) {
        case UiEase::Linear:
            return t;
        case UiEase::QuadIn:
            return t * t;
        case UiEase::QuadOut:
            return t * (2 - t);
        case UiEase::BackIn:
            return t * t * ((kBack + 1) * t - kBack);
        case UiEase::BackOut: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
    }
    return t;
}

RoutineHandle animate(Node& owner, UiMotion motion, std::function<void(float)> step,
                      std::function<void()> begin, UiDone done) {
    Engine* engine = Engine::current();
    if (!engine || !owner.isActive()) {
        if (begin) begin();
        step(1);
        if (done) done();
        return {};
    }
    return engine->scheduler().start(&owner, run(motion, std::move(step), std::move(begin), std::move(done)),
                                     "ui motion");
}

RoutineHandle after(Node& owner, float seconds, UiDone fn) {
    return animate(
        owner, {0, seconds}, [](float) {}, {}, std::move(fn));
}

RoutineHandle fadeTo(Node& owner, Node& target, float alpha, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, alpha, motion, [&target] { return target.alpha(); },
        [&target](float a) { target.setAlpha(a); }, std::move(done));
}

RoutineHandle tintTo(Node& owner, Node& target, Color color, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, color, motion, [&target] { return target.color(); },
        [&target](Color c) { target.setColor(c); }, std::move(done));
}

RoutineHandle moveLocalYTo(Node& owner, Node& target, float y, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, y, motion, [&target] { return target.localPosition().y; },
        [&target](float v) {
            Vec3 p = target.localPosition();
            target.setLocalPosition({p.x, v, p.z});
        },
        std::move(done));
}

RoutineHandle moveLocalYBy(Node& owner, Node& target, float dy, UiMotion motion, UiDone done) {
    auto from = std::make_shared<float>();
    return animate(
        owner, motion,
        [&target, from, dy](float t) {
            Vec3 p = target.localPosition();
            target.setLocalPosition({p.x, *from + dy * t, p.z});
        },
        [&target, from] { *from = target.localPosition().y; }, std::move(done));
}

RoutineHandle moveLocalTo(Node& owner, Node& target, Vec2 position, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, position, motion, [&target] { return target.localPosition().xy(); },
        [&target](Vec2 v) {
            target.setLocalPosition({v.x, v.y, target.localPosition().z});
        },
        std::move(done));
}

RoutineHandle scaleTo(Node& owner, Node& target, Vec2 scale, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, scale, motion, [&target] { return target.localScale(); },
        [&target](Vec2 s) { target.setLocalScale(s); }, std::move(done));
}

RoutineHandle sizeBy(Node& owner, UiElement& target, Vec2 delta, UiMotion motion, UiDone done) {
    auto from = std::make_shared<Vec2>();
    return animate(
        owner, motion, [&target, from, delta](float t) { target.setSizeDelta(*from + delta * t); },
        [&target, from] { *from = target.sizeDelta(); }, std::move(done));
}

}  // namespace hexpop
