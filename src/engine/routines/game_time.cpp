/*
 * Passes the clock and the time scale through to the main scheduler and keeps only the frame rate
 * itself, so times read here are those that its routines wait by.
 */
#include "engine/routines/game_time.hpp"

#include <algorithm>

#include "engine/routines/scheduler.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::GameTime {
namespace {

constexpr int LowestFrameRate = 15;
constexpr int HighestFrameRate = 60;

int frameRate = HighestFrameRate;
const ResetAtShutdown Reset{frameRate};

}  // namespace

double Now() {
    return Scheduler::Main().Time();
}

double RealNow() {
    return Scheduler::Main().RealTime();
}

float Delta() {
    return Scheduler::Main().Delta();
}

float RealDelta() {
    return Scheduler::Main().RealDelta();
}

std::uint64_t Frame() {
    return Scheduler::Main().Frame();
}

float Scale() {
    return Scheduler::Main().TimeScale();
}

void SetScale(float scale) {
    Scheduler::Main().SetTimeScale(scale);
}

int FrameRate() {
    return frameRate;
}

// Clamped, not rounded: 10 becomes 15 and 144 becomes 60, while 45 is kept.
void SetFrameRate(int framesPerSecond) {
    frameRate = std::clamp(framesPerSecond, LowestFrameRate, HighestFrameRate);
}

}  // namespace quorvane::GameTime
