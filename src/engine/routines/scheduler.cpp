/*
 * Runs coroutines as tasks that a scheduler lists in starting order. A started routine runs until
 * an awaited object records in its task what it waits for. Each frame then moves the clocks,
 * resumes the tasks that are due, resumes those waiting for the frame's end, and drops ended
 * tasks. Stopping only marks a task that is executing, and its frame is released once it suspends.
 * Handles and owners refer to tasks weakly, so they keep none alive.
 */
#include "engine/routines/scheduler.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/log.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {

struct detail::RoutineTask {
    Scheduler* scheduler = nullptr;
    /// Owns the outermost frame, which in turn owns the frames of its children.
    std::optional<Routine> root;
    // The frame to resume next: the deepest child awaited, and its parent again once that child is
    // done.
    RoutineFrame innermost;

    WaitKind wait = WaitKind::Nothing;
    // Keeps a wait from ending in the frame in which it began, which is what makes a wait of 0 s
    // last until the next one.
    std::uint64_t waitingSinceFrame = 0;
    double dueAt = 0;
    std::function<bool()> condition;

    // Also set while the condition is being tried, since that may stop its own routine.
    bool executing = false;
    bool ended = false;

    /// A frame cannot be destroyed from inside: one that is executing is released when it next suspends.
    void End() {
        ended = true;
        scheduler->mayHaveEnded_ = true;
        if (!executing) {
            condition = nullptr;
            // Emptied before the frame is destroyed, so that a local's destructor that stops this
            // same routine finds no frame to destroy twice.
            const std::optional<Routine> released = std::exchange(root, std::nullopt);
        }
    }
};

namespace {

using detail::RoutineTask;
using detail::WaitKind;

/// Keeps thirty frames of 1/60 s from falling a rounding error short of 0.5 s.
constexpr double TimeTolerance = 1e-5;
// The bound when nobody waits on a clock: no time reaches it.
constexpr double Never = std::numeric_limits<double>::infinity();

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
}

// Marked as executing so that a condition that stops its own routine is not destroyed while it
// runs; End() is then repeated below to release the frame. A condition that throws ends the
// routine, and a stopped routine is not resumed even if its condition held.
bool ConditionHolds(RoutineTask& task) {
    bool holds = false;
    task.executing = true;
    try {
        holds = task.condition();
    } catch (const std::exception&) {
        LogFailure(std::current_exception());
        task.ended = true;
    }
    task.executing = false;
    if (task.ended) {
        task.End();
    }
    return holds && !task.ended;
}

const AtShutdown ResetMainScheduler{[] { Scheduler::Main().Reset(); }};

}  // namespace

void detail::Suspend(RoutineFrame frame, WaitKind kind, float seconds) {
    RoutineTask& task = *frame.promise().task;
    task.wait = kind;
    task.waitingSinceFrame = task.scheduler->Frame();
    // A 0.5 s wait begun at game time 2 is due at 2.5; at half speed that takes one real second.
    // The due time is set before Expect(), which reads it.
    task.dueAt = (kind == WaitKind::GameTime ? task.scheduler->Time() : task.scheduler->RealTime()) + seconds;
    task.scheduler->Expect(task);
    // Not lowered when such a routine is stopped. A count that is too high costs one needless pass
    // in EndFrame(), which starts it again from 0.
    task.scheduler->endOfFrameWaits_ += kind == WaitKind::EndOfFrame ? 1 : 0;
}

void detail::SuspendUntil(RoutineFrame frame, std::function<bool()> condition) {
    Suspend(frame, WaitKind::Condition);
    frame.promise().task->condition = std::move(condition);
}

// Leaves the wait at Nothing, so the loop in Resume() goes straight on with the child.
void detail::EnterChild(RoutineFrame parent, RoutineFrame child) {
    child.promise().task = parent.promise().task;
    child.promise().parent = parent;
    parent.promise().task->innermost = child;
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) {
        task->End();
    }
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

// The condition holds a copy of the handle, which may be a temporary. An empty handle counts as
// ended, so awaiting it does not wait.
WaitUntil RoutineHandle::operator co_await() const {
    return {[handle = *this] { return !handle.IsRunning(); }};
}

Scheduler::~Scheduler() {
    StopAll();
}

Scheduler& Scheduler::Main() {
    static Scheduler scheduler;
    return scheduler;
}

RoutineHandle Scheduler::Start(Routine routine) {
    const auto task = Adopt(std::move(routine));
    Resume(*task);
    return RoutineHandle{task};
}

std::shared_ptr<RoutineTask> Scheduler::Adopt(Routine routine) {
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    // Read before the move below, which leaves the routine without its frame. The routine must
    // therefore still hold one.
    task->innermost = routine.frame_;
    task->innermost.promise().task = task.get();
    task->root = std::move(routine);
    tasks_.push_back(task);
    return task;
}

// Runs frames until one waits or the task ends. With no wait recorded, a frame has either entered
// a child or finished, and the loop goes on with the child or the parent.
void Scheduler::Resume(RoutineTask& task) {
    task.executing = true;
    task.wait = WaitKind::Nothing;
    while (!task.ended && task.wait == WaitKind::Nothing) {
        const detail::RoutineFrame frame = task.innermost;
        frame.resume();
        // A finished frame stays at its final suspension until its Routine destroys it, so its
        // promise can still be read here.
        if (frame.done()) {
            task.innermost = frame.promise().parent;
            task.ended = task.ended || !task.innermost;
            // A child's failure is normally rethrown in its parent by await_resume(). It is logged
            // here when no frame will go on to receive it.
            if (task.ended && frame.promise().failure) {
                LogFailure(frame.promise().failure);
            }
        }
    }
    task.executing = false;
    if (task.ended) {
        task.End();
    }
}

// Waits for the end of the frame have no bound here; Suspend() counts them instead.
void Scheduler::Expect(const RoutineTask& task) {
    switch (task.wait) {
        case WaitKind::GameTime:
            nextDue_ = std::min(nextDue_, task.dueAt);
            break;
        case WaitKind::RealTime:
            nextRealDue_ = std::min(nextRealDue_, task.dueAt);
            break;
        case WaitKind::Condition:
            conditionWaits_ = true;
            break;
        default:
            break;
    }
}

void Scheduler::StopAll() {
    // A copy, because the destructors of a routine's locals may start others.
    for (const auto& task : std::vector(tasks_)) {
        task->End();
    }
}

// Stopped tasks stay listed until the next EndFrame(), so a routine may call this while
// ResumeDue() walks the list. Bounds of 0 are merely early and are found again in the next frame.
void Scheduler::Reset() {
    StopAll();
    time_ = realTime_ = 0;
    delta_ = realDelta_ = 0;
    timeScale_ = 1;
    frame_ = 0;
    nextDue_ = nextRealDue_ = 0;
}

void Scheduler::Step(float realSeconds) {
    BeginFrame(realSeconds);
    // These tests repeat those inside the two calls and must agree with them, or a due routine
    // would be passed over.
    if (conditionWaits_ || time_ + TimeTolerance >= nextDue_ || realTime_ + TimeTolerance >= nextRealDue_) {
        ResumeDue();
    }
    if (mayHaveEnded_ || endOfFrameWaits_ != 0) {
        EndFrame();
    }
}

void Scheduler::BeginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = realSeconds;
    delta_ = realSeconds * timeScale_;
    realTime_ += realDelta_;
    time_ += delta_;
}

// Not a plain query: trying a condition runs the caller's code and may end the routine.
bool Scheduler::IsDue(RoutineTask& task) const {
    if (task.ended || task.executing || task.waitingSinceFrame == frame_) {
        return false;
    }
    switch (task.wait) {
        case WaitKind::GameTime:
            return time_ + TimeTolerance >= task.dueAt;
        case WaitKind::RealTime:
            return realTime_ + TimeTolerance >= task.dueAt;
        case WaitKind::Condition:
            return ConditionHolds(task);
        default:
            return false;
    }
}

void Scheduler::ResumeDue() {
    if (!conditionWaits_ && time_ + TimeTolerance < nextDue_ && realTime_ + TimeTolerance < nextRealDue_) {
        return;
    }
    // The bounds are found again: from the routines that still wait, and from those that begin to wait meanwhile.
    nextDue_ = nextRealDue_ = Never;
    conditionWaits_ = false;
    // By index, because a resumed routine may start others.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {  // NOLINT(modernize-loop-convert)
        // Refers to the task and not to its place in the list, so it stays valid when a resumed
        // routine starts others and the list grows.
        RoutineTask& task = *tasks_[index];
        if (IsDue(task)) {
            Resume(task);
        } else if (!task.ended) {
            // A resumed routine has registered its next wait through Suspend(); one that was not
            // due is registered again here.
            Expect(task);
        }
    }
}

void Scheduler::EndFrame() {
    if (!mayHaveEnded_ && endOfFrameWaits_ == 0) {
        return;
    }
    // Cleared before anything is resumed, so that waits and ends that come up below are kept for
    // the next frame.
    mayHaveEnded_ = false;
    endOfFrameWaits_ = 0;
    atEndOfFrame_.clear();
    bool anyEnded = false;
    for (const auto& task : tasks_) {
        anyEnded = anyEnded || task->ended;
        if (task->wait == WaitKind::EndOfFrame) {
            atEndOfFrame_.push_back(task.get());
        }
    }
    // Collected beforehand, so a routine that asks for the end of the frame again is not resumed
    // twice. For one that an earlier routine has stopped, Resume() runs nothing.
    for (RoutineTask* task : atEndOfFrame_) {
        Resume(*task);
    }
    // A task that ends only in the loop above may stay listed for now; End() has set the flag that
    // brings the next EndFrame() back to it.
    if (anyEnded) {
        std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    }
}

void Scheduler::SetTimeScale(float scale) {
    // Game time can stand still but not run backwards. Waits under way keep their due time, so a
    // new scale stretches or shortens what is left of them.
    timeScale_ = std::max(scale, 0.0F);
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(tasks_, [](const auto& task) { return !task->ended; }));
}

RoutineHandle RoutineOwner::Start(Routine routine) {
    // Ended handles are cleared out only when the list is full, so most starts do not pay for a
    // search.
    if (routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    }
    // Listed before its first step, which may already stop or destroy this owner.
    const auto task = scheduler_->Adopt(std::move(routine));
    routines_.emplace_back(task);
    // Uses the local task and a static function, because this owner may be gone when the call
    // returns.
    Scheduler::Resume(*task);
    return RoutineHandle{task};
}

void RoutineOwner::StopAll() {
    // The list is emptied first, since destructors run by Stop() may start or stop routines on
    // this same owner.
    for (const RoutineHandle& handle : std::exchange(routines_, {})) {
        handle.Stop();
    }
}

RoutineOwner& SharedRunner() {
    static RoutineOwner runner;
    return runner;
}

RoutineHandle StartRoutine(Routine routine) {
    return SharedRunner().Start(std::move(routine));
}

}  // namespace quorvane
