/*
 * Reads files whole and replaces them through a draft that takes the target's name only after its
 * text has been synced. A write that fails throws with the system's reason and leaves the old
 * file; a read that fails gives nothing. The program's folders are looked up once and then kept.
 */
#include "platform/files.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace quorvane {
namespace {

// `write` may take only a part: of 10 bytes it may accept 4, and the loop goes on with the other
// 6. On false, `errno` still holds the reason.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void FailToWrite(const std::filesystem::path& path, int reason) {
    throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::ifstream file{path, std::ios::binary};
    // Opening a folder as a stream can succeed on Linux, so folders are ruled out separately.
    if (!file || std::filesystem::is_directory(path, ignored)) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    // The draft lies in the target's folder because `rename` cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) {
        FailToWrite(path, errno);
    }
    const bool replaced = WriteAll(file, text) && fdatasync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    // Kept before `close` and `unlink`, which may overwrite `errno`.
    const int reason = errno;
    close(file);
    if (!replaced) {
        unlink(draft.c_str());
        FailToWrite(path, reason);
    }
}

bool IsPlainFileName(std::string_view name) {
    // Without the length 3 the view would end before the NUL, and names that hold one would pass.
    constexpr std::string_view Forbidden{"/\\\0", 3};
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

const std::filesystem::path& ProgramFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const std::filesystem::path& AssetFolder() {
    static const auto folder = ProgramFolder().parent_path() / "assets";
    return folder;
}

}  // namespace quorvane
