#pragma once

#include <cstdint>

/// The time of the running game, as the main scheduler keeps it.
namespace quorvane::GameTime {

/// The game time between two fixed steps.
inline constexpr float FixedStep = 0.02F;

/// Game seconds since start-up.
double Now();
double RealNow();
/// The length of this frame in game seconds.
float Delta();
float RealDelta();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// Frames a second that the loop aims for: 15, 30 or 60.
int FrameRate();
void SetFrameRate(int framesPerSecond);

}  // namespace quorvane::GameTime
