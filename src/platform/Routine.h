#pragma once
// Timed behaviour as C++20 coroutines on game time:
//
//     Routine popLater(Bubble& b) {
//         co_await wait(0.5);
//         co_await waitWhile([&] { return b.isFalling(); });
//         b.pop();
//     }
//     scheduler.start(&bubble, popLater(bubble), "popLater");
//
// A Routine does nothing until a Scheduler starts it; awaiting one Routine inside another runs it as a
// child, and the parent goes on when the child ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hexpop {

class Scheduler;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What a suspended routine waits for; the scheduler reads it to decide when to resume it.
    struct Wait {
        enum class Kind { Frame, EndOfFrame, While, Child };
        Kind kind = Kind::Frame;
        std::int64_t frame = 0;             // Frame and EndOfFrame: the first frame it may resume in
        std::function<bool()> keepWaiting;  // While
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() = default;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        Scheduler* scheduler = nullptr;
        Wait wait;
        Handle parent;  // the routine awaiting this one, if any
        Handle child;   // the routine this one awaits, while Wait::Kind::Child
        std::exception_ptr error;
    };

    /// Awaiting a routine runs it at once up to its first suspension; a failure in it rethrows here.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Awaiter operator co_await() const& noexcept { return {handle_}; }
    Awaiter operator co_await() const&& noexcept { return {handle_}; }

private:
    friend class Scheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

/// Suspends for whole frames; the scheduler resumes it in the routine pass of frame `frames` from now.
struct WaitFrames {
    std::int64_t frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Goes on at once when the condition already fails, else in the first routine pass where it fails.
struct WaitWhile {
    std::function<bool()> keepWaiting;
    bool await_ready() const { return !keepWaiting(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Game seconds, rounded up to whole frames; never less than one frame, so wait(0) is the next frame.
WaitFrames wait(double seconds);
WaitFrames nextFrame();
/// Resumes after this frame's tweens, in the end-of-frame pass (the next frame's when already past it).
WaitEndOfFrame endOfFrame();
WaitWhile waitWhile(std::function<bool()> condition);
WaitWhile waitUntil(std::function<bool()> condition);

}  // namespace hexpop
