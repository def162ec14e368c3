#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/routines/routine.hpp"

/// The play log: notable actions, kept in an encrypted file of the profile until the back end has taken them.
namespace quorvane::Logging {

/// The size in bytes from which the log is uploaded.
inline constexpr std::size_t FileMaxSize = 20000;

void Log(std::string_view title, std::string_view what);
void LogSpoilList(std::span<const std::string> spoilList);

/// What has not been uploaded yet.
std::string GetLogData();
/// Uploads what earlier runs have left, half a minute from now.
Routine TransferLogSet();

}  // namespace quorvane::Logging
