/*
 * Builds the UI's motions on the engine's tweens. Every helper hands animate() a step that writes
 * the target for a progress t and, where it needs one, a begin that reads the start value just
 * before the first step. The two share that value through a shared pointer, since they are stored
 * as separate functions. Targets are captured by reference, so a target must outlive its motion.
 */
#include "platform/ui/UiMotion.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/ui/UiElement.h"

namespace hexpop {
namespace {

template <typename T, typename Get, typename Set>
TweenHandle tweenTo(Node& owner, T to, UiMotion motion, Get get, Set set, UiDone done) {
    auto from = std::make_shared<T>();
    return animate(
        owner, motion, [from, to, set](float t) { set(lerp(*from, to, t)); }, [from, get] { *from = get(); },
        std::move(done));
}

}  // namespace

TweenHandle animate(Node& owner, UiMotion motion, std::function<void(float)> step,
                    std::function<void()> begin, UiDone done) {
    Engine* engine = Engine::current();
    // With nothing to run the motion, it finishes within this call: the start is read, the end
    // state is written, done runs and the handle is empty. Callers must therefore expect done
    // before they hold the handle.
    if (!engine || !owner.isActive()) {
        if (begin) begin();
        step(1);
        if (done) done();
        return {};
    }
    // The first step comes when the delay is over: that is where the start values are read.
    auto begun = std::make_shared<bool>(false);
    return engine->tweens()
        .value(0.f, 1.f, motion.seconds,
               [begun, begin = std::move(begin), step = std::move(step)](float t) {
                   if (!*begun) {
                       *begun = true;
                       if (begin) begin();
                   }
                   step(t);
               })
        .ease(motion.ease)
        .delay(motion.delay)
        .target(owner)
        .onComplete(std::move(done));
}

// A motion that changes nothing and serves only for its completion. With no engine or an inactive
// owner, fn runs at once, without the wait.
TweenHandle after(Node& owner, float seconds, UiDone fn) {
    return animate(
        owner, {0, seconds}, [](float) {}, {}, std::move(fn));
}

TweenHandle fadeTo(Node& owner, Node& target, float alpha, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, alpha, motion, [&target] { return target.alpha(); },
        [&target](float a) { target.setAlpha(a); }, std::move(done));
}

TweenHandle tintTo(Node& owner, Node& target, Color color, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, color, motion, [&target] { return target.color(); },
        [&target](Color c) { target.setColor(c); }, std::move(done));
}

TweenHandle moveLocalYTo(Node& owner, Node& target, float y, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, y, motion, [&target] { return target.localPosition().y; },
        [&target](float v) {
            // Read again at each step, so x and z may be moved by something else meanwhile.
            Vec3 p = target.localPosition();
            target.setLocalPosition({p.x, v, p.z});
        },
        std::move(done));
}

// The distance counts from the y found when the motion begins, after any delay: from 20 with dy
// -5, half way is 17.5 and the end is 15.
TweenHandle moveLocalYBy(Node& owner, Node& target, float dy, UiMotion motion, UiDone done) {
    auto from = std::make_shared<float>();
    return animate(
        owner, motion,
        [&target, from, dy](float t) {
            Vec3 p = target.localPosition();
            target.setLocalPosition({p.x, *from + dy * t, p.z});
        },
        [&target, from] { *from = target.localPosition().y; }, std::move(done));
}

TweenHandle moveLocalTo(Node& owner, Node& target, Vec2 position, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, position, motion, [&target] { return target.localPosition().xy(); },
        [&target](Vec2 v) {
            // Writes both x and y at each step, so a simultaneous y motion of the same target
            // would compete with it.
            target.setLocalPosition({v.x, v.y, target.localPosition().z});
        },
        std::move(done));
}

TweenHandle scaleTo(Node& owner, Node& target, Vec2 scale, UiMotion motion, UiDone done) {
    return tweenTo(
        owner, scale, motion, [&target] { return target.localScale(); },
        [&target](Vec2 s) { target.setLocalScale(s); }, std::move(done));
}

// Works on the size delta, so a stretched element keeps following its parent while it grows, and
// each step that changes the delta calls for a new layout pass.
TweenHandle sizeBy(Node& owner, UiElement& target, Vec2 delta, UiMotion motion, UiDone done) {
    auto from = std::make_shared<Vec2>();
    return animate(
        owner, motion, [&target, from, delta](float t) { target.setSizeDelta(*from + delta * t); },
        [&target, from] { *from = target.sizeDelta(); }, std::move(done));
}

}  // namespace hexpop
