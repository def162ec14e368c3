#pragma once

#include <filesystem>

/// The folder that holds one player's preferences, save files, device id and local database.
namespace quorvane::Profile {

/// "quorvane" in the user's XDG data folder.
std::filesystem::path DefaultFolder();

/// Creates the folder if need be and loads its preferences. Throws, with a line for the user, when it is not writable.
void Open(const std::filesystem::path& folder);

/// Throws when no profile is open.
const std::filesystem::path& Folder();

}  // namespace quorvane::Profile
