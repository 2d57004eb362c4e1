/*
 * Keeps an entry for each started routine and resumes the innermost coroutine of its chain when
 * that one's wait is due. Starting and both passes go through resume(), which also logs failures
 * and frees ended routines. Stops come from handles, stopAll() or node notifications; a routine
 * that is executing is freed once it suspends. A null root marks a dead entry, which sweep()
 * erases when no loop is walking the list.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/Clock.h"
#include "platform/Log.h"

namespace hexpop {
namespace {

// A chain of awaits is suspended at its deepest child, so that child's wait decides when the whole
// routine goes on.
Routine::Handle leafOf(Routine::Handle h) {
    while (h.promise().wait.kind == Routine::Wait::Kind::Child && h.promise().child)
        h = h.promise().child;
    return h;
}

// The parameters are taken by value because they live in the coroutine frame across the wait;
// references could dangle by then.
Routine callLater(double seconds, std::function<void()> fn) {
    co_await wait(seconds);
    fn();
}

}  // namespace

void RoutineHandle::stop() {
    if (auto e = entry_.lock()) e->scheduler->stop(*e);
}

bool RoutineHandle::running() const {
    auto e = entry_.lock();
    return e && e->root && !e->stopRequested;
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {
    Node::addObserver(this);
}

Scheduler::~Scheduler() {
    Node::removeObserver(this);
    stopAll();
}

RoutineHandle Scheduler::start(Node* owner, Routine routine, std::string name) {
    if (!routine.valid()) {
        log::warning("routine '" + name + "' not started: it is empty");
        return {};
    }
    if (owner && !owner->isActive()) {
        log::warning("routine '" + name + "' not started: its owner '" + owner->path() + "' is inactive");
        return {};
    }
    auto entry = std::make_shared<Entry>();
    entry->scheduler = this;
    // The entry now owns the frame, and destroyFrame() must release it.
    entry->root = routine.release();
    entry->root.promise().scheduler = this;
    entry->owner = owner;
    entry->name = std::move(name);
    // Listed before its first run, so a stopAll() made from inside the routine finds it.
    entries_.push_back(entry);
    resume(*entry, entry->root);
    return RoutineHandle(entry);
}

RoutineHandle Scheduler::delay(Node* owner, double seconds, std::function<void()> fn, std::string name) {
    return start(owner, callLater(seconds, std::move(fn)), std::move(name));
}

void Scheduler::stopAll(const Node* owner) {
    if (entries_.empty()) return;
    ++iterating_;
    // Destroying a frame can start routines and grow the vector, so the loop goes by index and
    // rereads the size; the shared_ptr copy keeps the entry alive through the call.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto e = entries_[i];
        if (e->owner == owner) stop(*e);
    }
    --iterating_;
    sweep();
}

void Scheduler::stopAll() {
    ++iterating_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto e = entries_[i];
        stop(*e);
    }
    --iterating_;
    sweep();
}

void Scheduler::resumeFrame() {
    runPass(false);
}

void Scheduler::resumeEndOfFrame() {
    // Recorded before the pass, so a routine that awaits endOfFrame() during it waits for the next
    // frame instead of this one.
    lastEndOfFramePass_ = clock_.frame();
    runPass(true);
}

std::vector<std::string> Scheduler::list() const {
    std::vector<std::string> names;
    for (const auto& e : entries_)
        if (e->root && !e->stopRequested) names.push_back(e->name);
    return names;
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return e->root && !e->stopRequested; }));
}

std::int64_t Scheduler::frame() const {
    return clock_.frame();
}

std::int64_t Scheduler::nextEndOfFrame() const {
    // In frame 7 this gives 7 until the end-of-frame pass begins, and 8 from then on.
    return lastEndOfFramePass_ == clock_.frame() ? clock_.frame() + 1 : clock_.frame();
}

void Scheduler::stop(Entry& entry) {
    if (!entry.root || entry.stopRequested) return;
    entry.stopRequested = true;
    // A coroutine must be suspended to be destroyed; for an executing one resume() does it
    // afterwards.
    if (!entry.executing) destroyFrame(entry);
}

void Scheduler::resume(Entry& entry, Routine::Handle leaf) {
    entry.executing = true;
    leaf.resume();
    entry.executing = false;
    // A child that ends continues its parent within the same resume(), so the root may be done
    // although a leaf was resumed. A child's uncaught error reaches the root the same way and is
    // logged here.
    if (entry.root.done()) {
        if (std::exception_ptr error = entry.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                log::error("routine '" + entry.name + "' failed: " + e.what());
            } catch (...) {
                log::error("routine '" + entry.name + "' failed");
            }
        }
        destroyFrame(entry);
    } else if (entry.stopRequested) {
        destroyFrame(entry);
    }
}

void Scheduler::destroyFrame(Entry& entry) {
    // Cleared first: the frame's destructors may stop, start or deactivate things and re-enter here.
    Routine::Handle h = std::exchange(entry.root, {});
    // Children go too, since the awaiting frame holds their Routine objects.
    if (h) h.destroy();
    sweep();
}

void Scheduler::runPass(bool endOfFrame) {
    ++iterating_;
    // Routines started during the pass already ran up to their first suspension; they wait for the next.
    const std::size_t count = entries_.size();
    const std::int64_t now = clock_.frame();
    for (std::size_t i = 0; i < count; ++i) {
        // No entry is freed while a loop walks them (see sweep), so a plain pointer stays valid.
        Entry* e = entries_[i].get();
        if (!e->root || e->stopRequested) continue;
        Routine::Handle leaf = leafOf(e->root);
        const Routine::Wait& w = leaf.promise().wait;
        bool due = false;
        switch (w.kind) {
            case Routine::Wait::Kind::Frame:
                // Due from the stored frame on: a wait for frame 13 is skipped at 12 and resumes
                // at 13, or later if that pass was missed.
                due = !endOfFrame && now >= w.frame;
                break;
            case Routine::Wait::Kind::EndOfFrame:
                due = endOfFrame && now >= w.frame;
                break;
            case Routine::Wait::Kind::While:
                due = !endOfFrame && !w.keepWaiting();
                break;
            case Routine::Wait::Kind::Child:
                // Reached when leafOf() finds no child to follow; such a routine is not resumed.
                break;
        }
        // The condition may have stopped this routine.
        if (due && e->root && !e->stopRequested) resume(*e, leaf);
    }
    --iterating_;
    sweep();
}

void Scheduler::sweep() {
    // Erasing would shift the indexes of a loop further up the stack, so the outermost loop sweeps
    // when it ends.
    if (iterating_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return !e->root; });
}

}  // namespace hexpop
