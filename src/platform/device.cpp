#include "platform/device.hpp"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/profile.hpp"
#include "platform/random.hpp"
#include "platform/url.hpp"

namespace quorvane::Device {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t SecretBytes = 16;
constexpr std::string_view CopySuffix = ".copy";
constexpr std::string_view DamagedSuffix = ".damaged";

/// One of the two files of a secret, as read.
struct Copy {
    bool present = false;
    /// Set when the file is whole.
    std::optional<std::string> secret;
};

fs::path CopyPath(const fs::path& folder, std::string_view name) {
    return folder / fmt::format("{}{}", name, CopySuffix);
}

/// FNV-1a: enough to tell a damaged copy, which is all that it is for.
std::string Check(std::string_view secret) {
    constexpr std::uint32_t Offset = 2166136261U;
    constexpr std::uint32_t Prime = 16777619U;
    std::uint32_t hash = Offset;
    for (const char letter : secret) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * Prime;
    }
    return fmt::format("{:08x}", hash);
}

std::string CopyText(std::string_view secret) {
    return fmt::format("{} {}\n", secret, Check(secret));
}

bool IsSecret(std::string_view text) {
    return text.size() == SecretBytes * 2 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The file holds the secret and a line break; the second copy also its check.
Copy ReadCopy(const fs::path& path, bool checked) {
    const std::optional<std::string> text = ReadFile(path);
    std::error_code ignored;
    Copy copy{.present = text.has_value() || fs::exists(path, ignored), .secret = std::nullopt};
    if (!text || !text->ends_with('\n')) {
        return copy;
    }
    const std::string_view line = std::string_view(*text).substr(0, text->size() - 1);
    const std::string_view secret = line.substr(0, SecretBytes * 2);
    const bool whole = line == (checked ? fmt::format("{} {}", secret, Check(secret)) : std::string(secret));
    if (whole && IsSecret(secret)) {
        copy.secret = std::string(secret);
    }
    return copy;
}

/// Keeps the bytes of a damaged file under a name of its own, so that nothing is ever written over them.
void SetAside(const fs::path& path, const Copy& copy) {
    if (!copy.present) {
        return;
    }
    fs::path aside = path;
    aside += DamagedSuffix;
    for (int number = 2; fs::exists(aside); ++number) {
        aside = path;
        aside += fmt::format("{}-{}", DamagedSuffix, number);
    }
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        throw std::system_error(error, fmt::format("cannot set the damaged {} aside", path.string()));
    }
    Log::Warning("{} was damaged and is kept as {}", path.string(), aside.filename().string());
}

bool AnySetAside(const fs::path& folder, std::string_view name) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{folder, ignored}) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(name) && file.find(DamagedSuffix, name.size()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool screenAwake = false;
Exit requestedExit = Exit::None;
std::function<void(const std::string&)> linkOpener;

bool StartBrowser(std::string address) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("cannot start a browser for {}", address);
        return false;
    }
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
    return true;
}

}  // namespace

std::optional<std::string> ProfileSecret(std::string_view name) {
    const fs::path& folder = Profile::Folder();
    const Copy primary = ReadCopy(folder / name, false);
    const Copy second = ReadCopy(CopyPath(folder, name), true);
    // The second copy carries a check, so when both look whole but differ, it is the one to believe.
    const std::optional<std::string> secret = second.secret ? second.secret : primary.secret;
    if (!secret) {
        SetAside(folder / name, primary);
        SetAside(CopyPath(folder, name), second);
        if (primary.present || second.present || AnySetAside(folder, name)) {
            return std::nullopt;
        }
        return RenewProfileSecret(name);
    }
    if (primary.secret != secret) {
        SetAside(folder / name, primary);
        WriteFileAtomically(folder / name, *secret + "\n");
    }
    if (second.secret != secret) {
        SetAside(CopyPath(folder, name), second);
        WriteFileAtomically(CopyPath(folder, name), CopyText(*secret));
    }
    return secret;
}

std::string RenewProfileSecret(std::string_view name) {
    const fs::path& folder = Profile::Folder();
    std::string secret = RandomToken(SecretBytes);
    // The copy first: a kill between the two leaves one whole copy, which the next start restores from.
    WriteFileAtomically(CopyPath(folder, name), CopyText(secret));
    WriteFileAtomically(folder / name, secret + "\n");
    return secret;
}

std::string UniqueId() {
    std::optional<std::string> id = ProfileSecret(DeviceIdFile);
    if (!id) {
        throw std::runtime_error(fmt::format("{} is damaged and has been set aside", DeviceIdFile));
    }
    return *std::move(id);
}

std::string Language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string locale = value;
            const std::string code = locale.substr(0, locale.find_first_of("_.@:-"));
            return code == "C" || code == "POSIX" ? "en" : code;
        }
    }
    return "en";
}

float BatteryLevel() {
    std::error_code ignored;
    for (const auto& supply : std::filesystem::directory_iterator{"/sys/class/power_supply", ignored}) {
        const bool powersTheMachine =
            ReadFile(supply.path() / "type") == "Battery\n" && ReadFile(supply.path() / "scope") != "Device\n";
        if (const auto percent = ReadFile(supply.path() / "capacity"); percent && powersTheMachine) {
            return std::strtof(percent->c_str(), nullptr) / 100;
        }
    }
    return -1;
}

void KeepScreenAwake(bool awake) {
    screenAwake = awake;
}

bool KeepsScreenAwake() {
    return screenAwake;
}

bool OpenLink(std::string_view address) {
    if (!Url::Parse(address)) {
        Log::Warning("\"{}\" is not a web address and is not opened", address);
        return false;
    }
    if (linkOpener) {
        linkOpener(std::string{address});
        return true;
    }
    return StartBrowser(std::string{address});
}

void SetLinkOpener(std::function<void(const std::string&)> opener) {
    linkOpener = std::move(opener);
}

void Quit() {
    requestedExit = Exit::Quit;
}

void Relaunch() {
    requestedExit = Exit::Relaunch;
}

Exit RequestedExit() {
    return requestedExit;
}

void CancelExit() {
    requestedExit = Exit::None;
}

void ExecuteAgain(char** arguments) {
    execv("/proc/self/exe", arguments);
    throw std::system_error(errno, std::generic_category(), "cannot start the program again");
}

}  // namespace quorvane::Device
