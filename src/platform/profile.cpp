/*
 * Picks, opens and remembers the one profile folder on which preferences and save files rest.
 * `Open` has to come before `Folder`; when it finds a folder that it cannot write to, the former
 * one stays open.
 */
#include "platform/profile.hpp"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "platform/preferences.hpp"

namespace quorvane::Profile {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;

fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

}  // namespace

fs::path DefaultFolder() {
    // An unset or relative XDG_DATA_HOME is passed over: with HOME=/home/u the result is
    // /home/u/.local/share/quorvane.
    const fs::path data = FolderFromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : FolderFromEnvironment("HOME") / ".local/share") / "quorvane";
}

void Open(const fs::path& folder) {
    std::error_code error;
    // True only for a folder made just now, so one that was there keeps its permissions.
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::system_error(error, "cannot write to the profile folder " + folder.string());
    }
    // Set before `Load`, which reaches it through `Folder`, and absolute, so that a later change
    // of the working directory does not move it.
    openFolder = fs::absolute(folder);
    Preferences::Load();
}

const fs::path& Folder() {
    if (openFolder.empty()) {
        throw std::logic_error("no profile is open");
    }
    return openFolder;
}

}  // namespace quorvane::Profile
