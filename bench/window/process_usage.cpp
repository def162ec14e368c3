/*
 * Reads processor time, memory use and process names from the text files of /proc. Nothing is kept
 * between calls, so a caller measures a span by subtracting two readings. A process whose stat
 * file cannot be read counts as zero seconds or as no match.
 */
#include "window/process_usage.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quorvane::bench {
namespace {

constexpr double KilobytesInMegabyte = 1024;
// Fields of /proc/PID/stat after the name, counted from 1 as the manual does.
constexpr int ParentField = 4;
constexpr int UserTimeField = 14;
constexpr int SystemTimeField = 15;

/// The fields of /proc/PID/stat; the name in brackets may hold spaces, so counting starts after it.
std::vector<std::string> StatFields(pid_t process, std::string* name = nullptr) {
    std::ifstream file(std::filesystem::path("/proc") / std::to_string(process) / "stat");
    const std::string line{std::istreambuf_iterator<char>(file), {}};
    const std::size_t open = line.find('(');
    // The last bracket ends the name, since a name may hold brackets itself: "12 (a) b) S" gives
    // "a) b".
    const std::size_t close = line.rfind(')');
    // An unreadable file leaves the line empty, which ends here; callers check the size before
    // they index.
    if (open == std::string::npos || close == std::string::npos) {
        return {};
    }
    if (name != nullptr) {
        *name = line.substr(open + 1, close - open - 1);
    }
    std::istringstream rest(line.substr(close + 1));
    // Fields 1 and 2, the id and the name, are behind us.
    std::vector<std::string> fields{"", ""};
    for (std::string field; rest >> field;) {
        fields.push_back(field);
    }
    return fields;
}

double StatusKilobytes(const std::string& key) {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key + ":")) {
            // For "VmRSS:   2048 kB", stod skips the blanks, stops at the unit and gives 2048,
            // which ResidentMegabytes turns into 2.
            return std::stod(line.substr(key.size() + 1));
        }
    }
    return 0;
}

}  // namespace

double ProcessorSeconds(pid_t process) {
    const std::vector<std::string> fields = StatFields(process);
    if (fields.size() <= SystemTimeField) {
        return 0;
    }
    const double ticks = std::stod(fields[UserTimeField]) + std::stod(fields[SystemTimeField]);
    // At 100 ticks a second, 250 ticks are 2.5 s.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes() {
    return StatusKilobytes("VmRSS") / KilobytesInMegabyte;
}

double PeakResidentMegabytes() {
    return StatusKilobytes("VmHWM") / KilobytesInMegabyte;
}

std::optional<pid_t> ChildNamed(const char* name) {
    const std::string parent = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string folder = entry.path().filename().string();
        // Only folders named in digits are processes, and stoi below would throw on a name such as
        // "self".
        if (folder.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::string found;
        const pid_t process = std::stoi(folder);
        const std::vector<std::string> fields = StatFields(process, &found);
        // The kernel cuts this name to 15 characters, so a longer one never matches.
        if (fields.size() > ParentField && fields[ParentField] == parent && found == name) {
            return process;
        }
    }
    return std::nullopt;
}

}  // namespace quorvane::bench
