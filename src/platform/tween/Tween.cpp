#include "platform/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace hexpop {
namespace {

// Calls a copy, so a callback may replace itself through its handle while it runs.
void fire(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;
    copy();
}

int toCycle(double cycles) {
    return cycles >= INT_MAX ? INT_MAX : static_cast<int>(cycles);
}

}  // namespace

void Tween::setLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
}

bool Tween::isComplete() const {
    if (!running_) return false;
    // An endless tween without duration would repeat forever within one frame: it counts as one cycle.
    if (isEndless()) return duration_ <= 0;
    return completedCycles(time_) >= loops_;
}

double Tween::length() const {
    if (isEndless()) return std::numeric_limits<double>::infinity();
    return delay_ + static_cast<double>(duration_) * loops_;
}

int Tween::completedCycles(double time) const {
    double active = time - delay_;
    if (active < 0) return 0;
    if (duration_ <= 0) return isEndless() ? 1 : loops_;
    int done = toCycle(std::floor(active / duration_));
    return isEndless() ? done : std::min(done, loops_);
}

bool Tween::reachesEnd(double time) const {
    if (isEndless() || time < delay_) return false;
    return duration_ <= 0 || std::floor((time - delay_) / duration_) >= loops_;
}

void Tween::seek(double time) {
    if (killed_) return;
    // Resting at the end: applying the end value again would overwrite later tweens of a sequence.
    bool rested = running_ && reachesEnd(time_) && reachesEnd(time);
    int before = running_ ? completedCycles(time_) : 0;
    time_ = time;
    if (rested) return;
    if (time < delay_) {
        if (running_) {
            running_ = false;
            renderCycle(0, 0);
        }
        return;
    }
    if (!running_) {
        running_ = true;
        if (!captured_) {
            captured_ = true;
            begin();
            if (speedBased_) duration_ = duration_ > 0 ? span() / duration_ : 0;
        }
    }
    render(time - delay_);
    if (killed_) return;
    fire(onUpdate_);
    int after = completedCycles(time);
    for (int c = before; c < after && !killed_; ++c)
        fire(onStepComplete_);
    if (!killed_ && after > before && isComplete()) fire(onComplete_);
}

void Tween::render(double activeTime) {
    if (reachesEnd(delay_ + activeTime)) {
        renderCycle(loops_ - 1, 1);
        return;
    }
    if (duration_ <= 0) {
        renderCycle(0, 1);
        return;
    }
    double cycles = std::floor(activeTime / duration_);
    renderCycle(toCycle(cycles), static_cast<float>((activeTime - cycles * duration_) / duration_));
}

void Tween::renderCycle(int cycle, float progress) {
    if (loopType_ == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
    apply(easeAt(ease_, progress), cycle);
}

void Tween::complete() {
    if (killed_) return;
    // Past the end however the length rounds; a speed-based tween learns its duration only as it starts.
    if (!isEndless()) {
        seek(std::numeric_limits<double>::infinity());
        return;
    }
    if (!captured_) seek(std::max(time_, static_cast<double>(delay_)));
    // Endless: finish the cycle under way.
    int cycle = completedCycles(time_);
    seek(delay_ + (cycle + 1.0) * duration_);
    if (killed_) return;
    renderCycle(cycle, 1);
    if (!killed_) fire(onComplete_);
}

void Tween::rewind() {
    if (killed_) return;
    if (running_) renderCycle(0, 0);
    resetPlayhead();
}

}  // namespace hexpop
