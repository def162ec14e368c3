#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quorvane {

class Routine;
class Scheduler;

namespace detail {

/// A started routine, together with the child routines that it is inside of.
struct RoutineTask;

/// What suspends a routine until its scheduler resumes it.
enum class WaitKind : std::uint8_t { Nothing, GameTime, RealTime, EndOfFrame, Condition };

struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::coroutine_handle<RoutinePromise> parent;
    std::exception_ptr failure;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
};

using RoutineFrame = std::coroutine_handle<RoutinePromise>;

void Suspend(RoutineFrame frame, WaitKind kind, float seconds = 0);
void SuspendUntil(RoutineFrame frame, std::function<bool()> condition);
void EnterChild(RoutineFrame parent, RoutineFrame child);

}  // namespace detail

/// A timed routine: a function that returns Routine and waits with `co_await`.
///
/// Calling the function runs nothing. Hand the result to a Start function, or `co_await` it to run it as a child: the
/// child begins at once, the parent goes on as soon as it ends, and what the child throws reaches the parent.
/// Take parameters by value, and never write a routine as a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    explicit Routine(detail::RoutineFrame frame) : frame_(frame) {}
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (frame_) {
            frame_.destroy();
        }
    }

    [[nodiscard]] bool await_ready() const noexcept { return !frame_; }
    void await_suspend(detail::RoutineFrame parent) const { detail::EnterChild(parent, frame_); }
    void await_resume() const {
        if (frame_ && frame_.promise().failure) {
            std::rethrow_exception(frame_.promise().failure);
        }
    }

private:
    friend class Scheduler;

    detail::RoutineFrame frame_;
};

/// Waits in game time, which the time scale stretches. A wait of 0 s lasts one frame.
struct WaitSeconds {
    float seconds = 0;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineFrame frame) const {
        detail::Suspend(frame, detail::WaitKind::GameTime, seconds);
    }
    void await_resume() const noexcept {}
};

/// Waits in real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds = 0;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineFrame frame) const {
        detail::Suspend(frame, detail::WaitKind::RealTime, seconds);
    }
    void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineFrame frame) const { detail::Suspend(frame, detail::WaitKind::RealTime); }
    void await_resume() const noexcept {}
};

/// Waits until this frame's updates and layout are done. Asked for at that moment, it waits for the next frame's end.
struct WaitEndOfFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineFrame frame) const { detail::Suspend(frame, detail::WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

/// Waits until the condition holds, asking once a frame. Does not wait at all if it holds already.
struct WaitUntil {
    std::function<bool()> condition;

    [[nodiscard]] bool await_ready() const { return condition(); }
    void await_suspend(detail::RoutineFrame frame) { detail::SuspendUntil(frame, std::move(condition)); }
    void await_resume() const noexcept {}
};

/// A weak handle to a started routine. `co_await handle` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}

    /// Ends the routine and its children. A routine that stops itself runs on to its next `co_await`.
    void Stop() const;
    [[nodiscard]] bool IsRunning() const;

    WaitUntil operator co_await() const;

private:
    std::weak_ptr<detail::RoutineTask> task_;
};

/// Starts a routine on the shared runner: it goes on whatever is hidden or destroyed, until the scene changes.
/// As with every Start, the first step runs inside this call.
RoutineHandle StartRoutine(Routine routine);

inline Routine detail::RoutinePromise::get_return_object() {
    return Routine{RoutineFrame::from_promise(*this)};
}

}  // namespace quorvane
