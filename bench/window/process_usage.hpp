#pragma once

#include <optional>

#include <sys/types.h>

namespace quorvane::bench {

/// Processor seconds, user and system, that a process and all its threads have used so far.
double ProcessorSeconds(pid_t process);

/// Resident memory of this process, now and at its highest, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// A program that this process has started, found by its name.
std::optional<pid_t> ChildNamed(const char* name);

}  // namespace quorvane::bench
