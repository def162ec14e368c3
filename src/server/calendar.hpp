#pragma once

#include <chrono>
#include <cstdint>

namespace quorvane::server {

/// The server counts whole seconds of UTC.
using Instant = std::chrono::sys_seconds;

Instant Now();

/// Days start at midnight UTC, weeks on Monday.
enum class Period : std::uint8_t { Daily, Weekly, Monthly };

Instant StartOf(Period period, Instant time);

}  // namespace quorvane::server
