#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file in one step, readable by its owner only: a reader sees the old text or the new. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

/// Whether `name` names an entry of a folder and cannot lead out of it.
bool IsPlainFileName(std::string_view name);

/// The folder of the running program.
const std::filesystem::path& ProgramFolder();

/// The folder "assets" beside the program's own.
const std::filesystem::path& AssetFolder();

}  // namespace quorvane
