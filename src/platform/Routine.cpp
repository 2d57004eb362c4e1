/*
 * Links routines to each other and to their waits. A suspending routine records in its promise
 * what it waits for, which the scheduler reads later; awaiting a child passes control straight
 * into it, and the child's end passes control straight back to the parent.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <cassert>

#include "platform/Clock.h"
#include "platform/Scheduler.h"

namespace hexpop {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    Handle parent = finished.promise().parent;
    // A root has no parent, so control returns to the caller of resume().
    if (!parent) return std::noop_coroutine();
    // The parent's wait still says Child, so this link must not go on naming a finished child.
    parent.promise().child = {};
    return parent;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    // Set before the child runs, since its own frame waits read the scheduler.
    c.scheduler = parent.promise().scheduler;
    c.parent = parent;
    parent.promise().child = child;
    parent.promise().wait = {Wait::Kind::Child, 0, {}};
    return child;
}

void Routine::Awaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitFrames::await_suspend(Routine::Handle h) const noexcept {
    Routine::promise_type& p = h.promise();
    assert(p.scheduler && "a routine runs only when a scheduler started it");
    // At frame 10 with frames = 3 this stores 13.
    p.wait = {Routine::Wait::Kind::Frame, p.scheduler->frame() + frames, {}};
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Routine::promise_type& p = h.promise();
    assert(p.scheduler && "a routine runs only when a scheduler started it");
    p.wait = {Routine::Wait::Kind::EndOfFrame, p.scheduler->nextEndOfFrame(), {}};
}

void WaitWhile::await_suspend(Routine::Handle h) {
    h.promise().wait = {Routine::Wait::Kind::While, 0, std::move(keepWaiting)};
}

WaitFrames wait(double seconds) {
    return {std::max<std::int64_t>(1, Clock::framesFor(seconds))};
}

WaitFrames nextFrame() {
    return {1};
}

WaitEndOfFrame endOfFrame() {
    return {};
}

WaitWhile waitWhile(std::function<bool()> condition) {
    return {std::move(condition)};
}

WaitWhile waitUntil(std::function<bool()> condition) {
    return {[c = std::move(condition)] { return !c(); }};
}

}  // namespace hexpop
