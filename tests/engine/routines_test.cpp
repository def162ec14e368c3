/*
 * Runs coroutines on a scheduler of the fixture's own and reads their order from a trace: Mark
 * writes one character before its wait and another after it. FramesUntilDone measures how long a
 * routine takes, and one test calls BeginFrame, ResumeDue and EndFrame by itself to see what runs
 * in which part of a frame.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/routines/scheduler.hpp"
#include "support/log_watch.hpp"

namespace quorvane {
namespace {

constexpr float Frame = 1.0F / 60;

class Routines : public testing::Test {
protected:
    // Takes its wait by value so that the coroutine keeps it while suspended. It may be a time, a
    // handle or another Routine, which lets marks nest.
    template <typename Wait>
    Routine Mark(char before, Wait wait, char after) {
        trace += before;
        co_await std::move(wait);
        trace += after;
    }

    Routine Do(std::function<void()> action) {
        action();
        trace += '.';
        co_await NextFrame{};
        trace += '!';
    }

    static Routine Fail() {
        co_await NextFrame{};
        throw std::runtime_error("bad row");
    }

    int FramesUntilDone(Routine routine) {
        const RoutineHandle handle = scheduler.Start(std::move(routine));
        int frames = 0;
        // The cap turns a routine that never ends into a wrong count of 1000 rather than a hang.
        for (; handle.IsRunning() && frames < 1000; ++frames) {
            scheduler.Step(Frame);
        }
        return frames;
    }

    LogWatch log;
    std::string trace;
    Scheduler scheduler;
};

TEST_F(Routines, WaitsLastTheirTime) {
    EXPECT_EQ(FramesUntilDone(Mark('a', WaitSeconds{0}, 'b')), 1);
    EXPECT_EQ(FramesUntilDone(Mark('a', WaitSeconds{0.5F}, 'b')), 30);
    // A condition that already holds costs no frame, unlike a wait of 0 seconds, which takes one.
    EXPECT_EQ(FramesUntilDone(Mark('a', WaitUntil{[] { return true; }}, 'b')), 0);
    scheduler.SetTimeScale(2);
    EXPECT_EQ(FramesUntilDone(Mark('a', WaitSeconds{0.5F}, 'b')), 15);
    EXPECT_EQ(FramesUntilDone(Mark('a', WaitRealSeconds{0.5F}, 'b')), 30);
    const std::uint64_t due = scheduler.Frame() + 7;
    EXPECT_EQ(FramesUntilDone(Mark('a', WaitUntil{[&] { return scheduler.Frame() == due; }}, 'b')), 7);
}

TEST_F(Routines, FirstStepsRunAtOnceAndTheRestInStartingOrder) {
    scheduler.BeginFrame(Frame);
    scheduler.Start(Mark('a', WaitSeconds{Frame}, 'A'));
    scheduler.Start(Mark('b', WaitEndOfFrame{}, 'B'));
    scheduler.Start(Mark('c', WaitSeconds{0}, 'C'));
    // Nothing is due yet, as the waits began in this same frame.
    scheduler.ResumeDue();
    EXPECT_EQ(trace, "abc");
    scheduler.EndFrame();
    EXPECT_EQ(trace, "abcB");
    scheduler.Step(Frame);
    // A comes before C by starting order, though C asked for the shorter wait.
    EXPECT_EQ(trace, "abcBAC");
}

TEST_F(Routines, ChildrenCostNoFrameAndStopWithTheirParent) {
    EXPECT_EQ(FramesUntilDone(Mark('a', Mark('b', Mark('c', NextFrame{}, 'C'), 'B'), 'A')), 1);
    EXPECT_EQ(trace, "abcCBA");

    trace.clear();
    const RoutineHandle parent = scheduler.Start(Mark('a', Mark('b', NextFrame{}, 'B'), 'A'));
    scheduler.Start(Mark('w', parent, 'W'));
    parent.Stop();
    scheduler.Step(Frame);
    EXPECT_EQ(trace, "abwW");
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

TEST_F(Routines, ARoutineMayDestroyItsOwnOwner) {
    auto owner = std::make_unique<RoutineOwner>(scheduler);
    owner->Start(Mark('a', NextFrame{}, 'A'));
    // The first step runs inside Start, so the owner is destroyed during its own call. That step
    // still finishes, giving the dot, but the routine is not resumed for the rest.
    const RoutineHandle handle = owner->Start(Mark('b', Do([&] { owner.reset(); }), 'B'));
    scheduler.Step(Frame);
    EXPECT_EQ(trace, "ab.");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AFailureIsLoggedAndEndsOnlyItsOwnChain) {
    scheduler.Start(Mark('a', Fail(), 'A'));
    scheduler.Start(Mark('b', NextFrame{}, 'B'));
    scheduler.Step(Frame);
    EXPECT_EQ(trace, "abB");
    EXPECT_TRUE(log.Take("bad row"));
    EXPECT_EQ(scheduler.RunningCount(), 0);

    trace.clear();
    const RoutineHandle failed = scheduler.Start(Fail());
    scheduler.Step(Frame);
    EXPECT_TRUE(log.Take("bad row"));
    const RoutineHandle later = scheduler.Start(Mark('c', WaitSeconds{Frame * 2}, 'C'));
    // This handle's routine has already ended, so stopping it must not touch the one started
    // since.
    failed.Stop();
    EXPECT_TRUE(later.IsRunning()) << "a handle stops only the routine that it was given";
    EXPECT_EQ(FramesUntilDone(Mark('d', later, 'D')), 2);
    EXPECT_EQ(trace, "cdCD");
}

}  // namespace
}  // namespace quorvane
