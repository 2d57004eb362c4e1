#pragma once
// The timeline every tween shares: a delay, then `loops` cycles of `duration` seconds, driven only by
// seek() on the owner's virtual clock. Kinds say what a cycle does to their target through apply().
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace hexpop {

class Node;

enum class LoopType {
    Restart,      // every cycle starts again from the start value
    Yoyo,         // odd cycles play backwards
    Incremental,  // every cycle starts where the previous one ended
};

class Tween {
public:
    explicit Tween(float duration) : duration_(duration) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    std::uint64_t id() const { return id_; }
    void setId(std::uint64_t id) { id_ = id; }

    void setEase(Ease ease) { ease_ = ease; }
    void setDelay(float seconds) { delay_ = seconds; }
    /// `count` cycles; -1 loops forever.
    void setLoops(int count, LoopType type);
    /// The end value is an offset from the start value rather than a place.
    void setRelative(bool relative) { relative_ = relative; }
    /// The duration given at creation is read as units per second; the real one is found at the start.
    void setSpeedBased(bool speedBased) { speedBased_ = speedBased; }
    /// The node whose destruction or deactivation kills this tween, and that kill(node) finds.
    void setTarget(Node* node) { target_ = node; }
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void setOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void setOnStepComplete(std::function<void()> fn) { onStepComplete_ = std::move(fn); }

    Node* target() const { return target_; }
    float duration() const { return duration_; }
    LoopType loopType() const { return loopType_; }
    bool isRelative() const { return relative_; }
    bool isEndless() const { return loops_ < 0; }
    bool isKilled() const { return killed_; }
    bool isComplete() const;
    /// Delay plus every cycle; only meaningful for tweens that are not endless.
    double length() const;

    /// Moves the playhead to `time` (delay included): applies the value there and fires the callbacks
    /// of every cycle end crossed on the way forward.
    void seek(double time);
    void advance(float dt) { seek(time_ + dt); }
    /// Jumps to the end (of the current cycle when endless), firing what that crosses.
    void complete();
    /// Stops for good: nothing is applied or called any more.
    void kill() { killed_ = true; }
    /// Puts the target back at the start value and forgets the crossed cycles, keeping the captured start.
    virtual void rewind();

    /// Calls `fn` on this tween and every tween it contains.
    virtual void visit(const std::function<void(Tween&)>& fn) { fn(*this); }

protected:
    void setDuration(float seconds) { duration_ = seconds; }
    /// Back before the start, without applying anything.
    void resetPlayhead() {
        running_ = false;
        time_ = 0;
    }
    /// Captures the start value; called once, when the delay has passed.
    virtual void begin() {}
    /// Applies shaped progress `eased` (0 = start, 1 = end, may overshoot) of cycle `cycle`.
    virtual void apply(float eased, int cycle) = 0;
    /// Distance from start to end, for speed-based tweens.
    virtual float span() const { return 0; }

private:
    int completedCycles(double time) const;
    /// Whether `time` lies at or past the last cycle's end.
    bool reachesEnd(double time) const;
    void render(double activeTime);
    void renderCycle(int cycle, float progress);

    std::uint64_t id_ = 0;
    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    bool speedBased_ = false;
    Node* target_ = nullptr;
    std::function<void()> onComplete_, onUpdate_, onStepComplete_;

    double time_ = 0;
    bool captured_ = false;
    bool running_ = false;  // past the delay on the current pass
    bool killed_ = false;
};

}  // namespace hexpop
