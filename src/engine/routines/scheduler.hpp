#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/routine.hpp"

namespace quorvane {

/// Keeps the time of a set of routines and resumes them, always in the order in which they were started.
///
/// The frame loop drives Main(). Code without a scene calls Step() itself, on Main() or on a scheduler of its own.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    Scheduler(Scheduler&&) = delete;
    Scheduler& operator=(Scheduler&&) = delete;
    ~Scheduler();

    static Scheduler& Main();

    /// Runs the routine up to its first wait. An exception that leaves a routine is logged and ends that routine only.
    RoutineHandle Start(Routine routine);
    void StopAll();
    /// Stops every routine and puts the time and its scale back to their beginnings.
    void Reset();

    /// One whole frame: BeginFrame, ResumeDue and EndFrame.
    void Step(float realSeconds);
    void BeginFrame(float realSeconds);
    void ResumeDue();
    void EndFrame();

    [[nodiscard]] double Time() const { return time_; }
    [[nodiscard]] double RealTime() const { return realTime_; }
    [[nodiscard]] float Delta() const { return delta_; }
    [[nodiscard]] float RealDelta() const { return realDelta_; }
    [[nodiscard]] std::uint64_t Frame() const { return frame_; }
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    [[nodiscard]] std::size_t RunningCount() const;

private:
    friend class RoutineOwner;
    friend struct detail::RoutineTask;
    friend void detail::Suspend(detail::RoutineFrame frame, detail::WaitKind kind, float seconds);
    friend void detail::SuspendUntil(detail::RoutineFrame frame, std::function<bool()> condition);

    /// Takes the routine in without running it.
    std::shared_ptr<detail::RoutineTask> Adopt(Routine routine);
    static void Resume(detail::RoutineTask& task);
    [[nodiscard]] bool IsDue(detail::RoutineTask& task) const;
    /// Lowers the bounds below for a routine that waits.
    void Expect(const detail::RoutineTask& task);

    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
    std::vector<detail::RoutineTask*> atEndOfFrame_;
    double time_ = 0;
    double realTime_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float timeScale_ = 1;
    std::uint64_t frame_ = 0;

    // So that a frame in which no routine is due costs little, as in a battle's steps between actions. The bounds
    // may be early, never late.
    /// No routine that waits for time is due before these.
    double nextDue_ = 0;
    double nextRealDue_ = 0;
    /// Some routine waits for a condition, which only trying tells.
    bool conditionWaits_ = false;
    /// Routines waiting for the end of the frame, counted when they began to wait.
    int endOfFrameWaits_ = 0;
    /// Some routine may have ended since the last end of a frame.
    bool mayHaveEnded_ = false;
};

/// A group of routines that end together: on StopAll(), or when the owner is destroyed.
class RoutineOwner {
public:
    explicit RoutineOwner(Scheduler& scheduler = Scheduler::Main()) : scheduler_(&scheduler) {}
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    RoutineOwner(RoutineOwner&&) = delete;
    RoutineOwner& operator=(RoutineOwner&&) = delete;
    ~RoutineOwner() { StopAll(); }

    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    Scheduler* scheduler_;
    std::vector<RoutineHandle> routines_;
};

/// The owner of the routines begun with StartRoutine().
RoutineOwner& SharedRunner();

}  // namespace quorvane
