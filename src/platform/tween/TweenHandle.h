#pragma once
// Small id-checked handles to tweens a TweenManager owns. Once the tween is gone (done, killed, or its
// target destroyed) every operation quietly does nothing; a handle must not outlive its manager. Setters
// chain: `h.ease(Ease::OutBack).delay(0.1f)`.
#include <cstdint>
#include <functional>

#include "platform/tween/Tween.h"

namespace hexpop {

class Node;
class TweenManager;

class TweenHandleBase {
public:
    /// Still playing or waiting out its delay.
    bool isActive() const;
    /// Stops the tween; with `complete` it first jumps to its end, firing its callbacks.
    void kill(bool complete = false) const;
    std::uint64_t id() const { return id_; }

protected:
    TweenHandleBase() = default;
    TweenHandleBase(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}
    /// The live tween, or null.
    Tween* get() const;

    TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0;
};

template <typename Self>
class BasicTweenHandle : public TweenHandleBase {
public:
    Self& ease(Ease e) {
        return with([&](Tween& t) { t.setEase(e); });
    }
    Self& delay(float seconds) {
        return with([&](Tween& t) { t.setDelay(seconds); });
    }
    /// `count` cycles in all; -1 loops until killed.
    Self& loops(int count, LoopType type = LoopType::Restart) {
        return with([&](Tween& t) { t.setLoops(count, type); });
    }
    /// The end value is an offset from the value at the start.
    Self& relative(bool on = true) {
        return with([&](Tween& t) { t.setRelative(on); });
    }
    /// The duration given is a speed in units per second.
    Self& speedBased(bool on = true) {
        return with([&](Tween& t) { t.setSpeedBased(on); });
    }
    /// Ties the tween to `node`: kill(node) finds it and the node's destruction ends it.
    Self& target(Node& node) {
        return with([&](Tween& t) { t.setTarget(&node); });
    }
    Self& onComplete(std::function<void()> fn) {
        return with([&](Tween& t) { t.setOnComplete(std::move(fn)); });
    }
    /// Called after every frame's new value is applied.
    Self& onUpdate(std::function<void()> fn) {
        return with([&](Tween& t) { t.setOnUpdate(std::move(fn)); });
    }
    /// Called at the end of every loop cycle, the last one included.
    Self& onStepComplete(std::function<void()> fn) {
        return with([&](Tween& t) { t.setOnStepComplete(std::move(fn)); });
    }

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    template <typename F>
    Self& with(F&& f) {
        if (Tween* t = get()) f(*t);
        return static_cast<Self&>(*this);
    }
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, std::uint64_t id) : BasicTweenHandle(manager, id) {}
};

/// Placing a tween in a sequence hands it over: it then plays only as part of the sequence. Tweens
/// already in a sequence, or the sequence itself, are refused.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    SequenceHandle() = default;
    SequenceHandle(TweenManager* manager, std::uint64_t id) : BasicTweenHandle(manager, id) {}
    operator TweenHandle() const { return {manager_, id_}; }  // NOLINT: a sequence is a tween

    /// After everything placed so far.
    SequenceHandle& append(const TweenHandleBase& tween);
    /// Together with the tween placed last.
    SequenceHandle& join(const TweenHandleBase& tween);
    /// At `time` seconds from the sequence's start.
    SequenceHandle& insert(float time, const TweenHandleBase& tween);
    SequenceHandle& appendInterval(float seconds);
    SequenceHandle& appendCallback(std::function<void()> fn);
    SequenceHandle& insertCallback(float time, std::function<void()> fn);
};

}  // namespace hexpop
