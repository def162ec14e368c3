#include "platform/device.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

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

constexpr std::size_t SecretBytes = 16;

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

std::string ProfileSecret(std::string_view name) {
    const auto path = Profile::Folder() / name;
    if (const auto stored = ReadFile(path)) {
        std::string secret = stored->substr(0, stored->find_first_not_of("0123456789abcdef"));
        if (secret.size() == SecretBytes * 2) {
            return secret;
        }
        Log::Warning("{} is damaged and is made anew", path.string());
    }
    std::string secret = RandomToken(SecretBytes);
    WriteFileAtomically(path, secret + "\n");
    return secret;
}

std::string UniqueId() {
    return ProfileSecret("device-id");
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
