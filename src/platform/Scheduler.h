#pragma once
// Runs routines on the engine's clock. Routines resume once per frame in start order (and again in the
// end-of-frame pass when they wait for it); each belongs to an owner node and stops when that node
// leaves the active hierarchy or is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Routine.h"

namespace hexpop {

class Clock;
class Scheduler;

namespace detail {
struct RoutineEntry {
    Scheduler* scheduler = nullptr;
    Routine::Handle root;  // null once the routine ended or was stopped
    const Node* owner = nullptr;
    std::string name;
    bool executing = false;  // its frames are on the stack: destroying them waits until it suspends
    bool stopRequested = false;
};
}  // namespace detail

/// Refers to a started routine; stays valid (and inert) after the routine ends or the scheduler goes.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Stops the routine, destroying its frame and any child; a routine stopping itself goes on until
    /// its next suspension.
    void stop();
    bool running() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<detail::RoutineEntry> entry_;
};

class Scheduler : private NodeObserver {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `routine` at once up to its first suspension. An owner that is not active refuses it
    /// (logged), giving an inert handle.
    RoutineHandle start(Node* owner, Routine routine, std::string name = "routine");
    /// Calls `fn` after `seconds` of game time unless the owner is deactivated or destroyed first.
    RoutineHandle delay(Node* owner, double seconds, std::function<void()> fn, std::string name = "delay");

    void stopAll(const Node* owner);
    void stopAll();

    /// The routine pass of a frame: frame waits that are due and conditions that now fail.
    void resumeFrame();
    /// The end-of-frame pass, after tweens and before a scene switch.
    void resumeEndOfFrame();

    /// Names of the running routines in start order, for a debug overlay.
    std::vector<std::string> list() const;
    std::size_t count() const;

    // Read by the awaitables when a routine suspends.
    std::int64_t frame() const;
    std::int64_t nextEndOfFrame() const;

private:
    friend class RoutineHandle;
    using Entry = detail::RoutineEntry;

    void onNodeDeactivated(Node& node) override { stopAll(&node); }
    void onNodeDestroyed(Node& node) override { stopAll(&node); }

    void stop(Entry& entry);
    void resume(Entry& entry, Routine::Handle leaf);
    void destroyFrame(Entry& entry);
    void runPass(bool endOfFrame);
    void sweep();

    const Clock& clock_;
    std::vector<std::shared_ptr<Entry>> entries_;
    int iterating_ = 0;  // entries are erased only when no loop walks them
    std::int64_t lastEndOfFramePass_ = -1;
};

}  // namespace hexpop
