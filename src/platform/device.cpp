/*
 * Handles what the program asks of the machine: stored secrets, language, battery, links and
 * leaving the program. Each secret lies in two files of the profile folder, a plain one and a
 * checked copy. `ProfileSecret` mends one from the other and creates a secret only when there is
 * no sign of an earlier one; otherwise it returns nothing, `WhyLost` tells the reason, and
 * `RenewProfileSecret` can start afresh. Exit and screen requests are only noted here, for the
 * caller to read.
 */
#include "platform/device.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/profile.hpp"
#include "platform/random.hpp"
#include "platform/shutdown.hpp"
#include "platform/url.hpp"

namespace quorvane::Device {
namespace {

namespace fs = std::filesystem;

// Counted before encoding: the text of a secret has two hex digits per byte, so 32.
constexpr std::size_t SecretBytes = 16;
constexpr std::string_view CopySuffix = ".copy";
constexpr std::string_view DamagedSuffix = ".damaged";
constexpr std::string_view ReplacedSuffix = ".replaced";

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
        // The cast keeps a negative `char` from spreading its sign over the upper bits. The
        // product is meant to wrap at 32 bits.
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
    // A file that exists but cannot be read still counts as present, so it is not taken for a
    // first start.
    Copy copy{.present = text.has_value() || fs::exists(path, ignored), .secret = std::nullopt};
    // The line break is the last byte written, so a file without one was cut short.
    if (!text || !text->ends_with('\n')) {
        return copy;
    }
    const std::string_view line = std::string_view(*text).substr(0, text->size() - 1);
    const std::string_view secret = line.substr(0, SecretBytes * 2);
    // The expected line is rebuilt from the first 32 characters and compared in full, so anything
    // missing, changed or added fails. In the copy, a whole line is 32 digits, a blank and 8
    // digits of check.
    const bool whole = line == (checked ? fmt::format("{} {}", secret, Check(secret)) : std::string(secret));
    if (whole && IsSecret(secret)) {
        copy.secret = std::string(secret);
    }
    return copy;
}

/// Moves a file to a name of its own, ending in `suffix`, so that nothing is ever written over its bytes.
fs::path KeepAside(const fs::path& path, std::string_view suffix) {
    fs::path aside = path;
    aside += suffix;
    // Renaming would replace a file of the same name, so a free one is sought first: "x.damaged",
    // then "x.damaged-2", then "x.damaged-3".
    for (int number = 2; fs::exists(aside); ++number) {
        aside = path;
        aside += fmt::format("{}-{}", suffix, number);
    }
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        throw std::system_error(error, fmt::format("cannot set {} aside", path.string()));
    }
    return aside;
}

// Does nothing for an absent file. If the rename fails, the exception stops the caller before it
// writes over the damaged bytes.
void SetAside(const fs::path& path, const Copy& copy) {
    if (copy.present) {
        const fs::path aside = KeepAside(path, DamagedSuffix);
        Log::Warning("{} was damaged and is kept as {}", path.string(), aside.filename().string());
    }
}

/// The names of the secret's files that were set aside as damaged, in order.
std::vector<std::string> SetAsideFiles(const fs::path& folder, std::string_view name) {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{folder, ignored}) {
        std::string file = entry.path().filename().string();
        // The copy's name starts with the secret's name, so its set-aside files are found as well,
        // such as "x.copy.damaged-2".
        if (file.starts_with(name) && file.find(DamagedSuffix, name.size()) != std::string::npos) {
            files.push_back(std::move(file));
        }
    }
    std::ranges::sort(files);
    return files;
}

struct Files {
    Copy primary;
    Copy second;

    /// Both are whole, and nothing tells which account is the player's.
    [[nodiscard]] bool Disagree() const { return primary.secret && second.secret && primary.secret != second.secret; }
};

Files ReadFiles(const fs::path& folder, std::string_view name) {
    return {.primary = ReadCopy(folder / name, false), .second = ReadCopy(CopyPath(folder, name), true)};
}

// Asked whether the saves hold an account of the named secret. While none is set, the answer
// counts as no.
std::function<bool(std::string_view name)> secretWitness;

const ResetAtShutdown Reset{secretWitness};

bool SavesHoldAccountOf(std::string_view name) {
    return secretWitness && secretWitness(name);
}

bool screenAwake = false;
Exit requestedExit = Exit::None;
std::function<void(const std::string&)> linkOpener;

// Takes its own string because the argument list needs writable characters. The address is passed
// as one argument, with no shell in between.
bool StartBrowser(std::string address) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("cannot start a browser for {}", address);
        return false;
    }
    // Someone has to wait for the child, or it stays behind as a zombie. A detached thread does so
    // without holding up the caller, so the browser's own exit status is not reported.
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
    return true;
}

}  // namespace

std::optional<std::string> ProfileSecret(std::string_view name) {
    const fs::path& folder = Profile::Folder();
    const Files files = ReadFiles(folder, name);
    const Copy& primary = files.primary;
    const Copy& second = files.second;
    // Returns before any file is touched, so both remain for `WhyLost` to report and for
    // `RenewProfileSecret` to keep aside.
    if (files.Disagree()) {
        Log::Warning("{} and its copy name different accounts", (folder / name).string());
        return std::nullopt;
    }
    // Which one goes first makes no difference, since two whole files are known to agree here.
    const std::optional<std::string> secret = second.secret ? second.secret : primary.secret;
    if (!secret) {
        SetAside(folder / name, primary);
        SetAside(CopyPath(folder, name), second);
        // `present` was read before the files were moved, so it still tells of them now. On later
        // calls the set-aside files give the same answer, and no new secret replaces the lost one
        // unasked.
        if (primary.present || second.present || !SetAsideFiles(folder, name).empty() || SavesHoldAccountOf(name)) {
            return std::nullopt;
        }
        return RenewProfileSecret(name);
    }
    // True for a missing file as well as a damaged one. The bad file must be moved before the
    // write, which would otherwise take its place.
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
    // Only two whole files that disagree are kept aside here. Damaged ones are moved by
    // `ProfileSecret` before it returns nothing, so it should run first.
    if (ReadFiles(folder, name).Disagree()) {
        for (const fs::path& file : {folder / name, CopyPath(folder, name)}) {
            const fs::path aside = KeepAside(file, ReplacedSuffix);
            Log::Warning("{} is kept as {}", file.string(), aside.filename().string());
        }
    }
    std::string secret = RandomToken(SecretBytes);
    // The copy first: a kill between the two leaves one whole copy, which the next start restores from.
    WriteFileAtomically(CopyPath(folder, name), CopyText(secret));
    WriteFileAtomically(folder / name, secret + "\n");
    return secret;
}

// Meant to follow a `ProfileSecret` that returned nothing. Damage is recognised by the set-aside
// files alone, so a damaged file still in its place would be reported as missing.
SecretLoss WhyLost(std::string_view name) {
    const fs::path& folder = Profile::Folder();
    const std::vector<std::string> both{std::string(name), CopyPath(folder, name).filename().string()};
    if (ReadFiles(folder, name).Disagree()) {
        return {.kind = SecretLoss::Kind::Disagreeing, .files = both};
    }
    std::vector<std::string> setAside = SetAsideFiles(folder, name);
    if (setAside.empty()) {
        return {.kind = SecretLoss::Kind::Missing, .files = both};
    }
    return {.kind = SecretLoss::Kind::Damaged, .files = std::move(setAside)};
}

void SetSecretWitness(std::function<bool(std::string_view name)> witness) {
    secretWitness = std::move(witness);
}

std::string UniqueId() {
    std::optional<std::string> id = ProfileSecret(DeviceIdFile);
    if (!id) {
        // A fresh identifier would stand for another account, so the loss is thrown to the caller
        // instead of being covered up.
        throw std::runtime_error(fmt::format("the account that {} named cannot be found", DeviceIdFile));
    }
    return *std::move(id);
}

std::string Language() {
    // The first variable that is set and not empty decides; the later ones are not consulted.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string locale = value;
            // Cuts at the first separator: "pt_BR.UTF-8" gives "pt", "de:en" gives "de", and
            // "C.UTF-8" gives "C", which becomes "en" below.
            const std::string code = locale.substr(0, locale.find_first_of("_.@:-"));
            return code == "C" || code == "POSIX" ? "en" : code;
        }
    }
    return "en";
}

float BatteryLevel() {
    std::error_code ignored;
    for (const auto& supply : std::filesystem::directory_iterator{"/sys/class/power_supply", ignored}) {
        // The files end in a line break, so it belongs to the comparison. A scope of "Device"
        // marks the battery of a peripheral such as a mouse; a supply with no scope file passes.
        const bool powersTheMachine =
            ReadFile(supply.path() / "type") == "Battery\n" && ReadFile(supply.path() / "scope") != "Device\n";
        if (const auto percent = ReadFile(supply.path() / "capacity"); percent && powersTheMachine) {
            // The conversion stops at the line break, so "87" and its break give 0.87.
            return std::strtof(percent->c_str(), nullptr) / 100;
        }
    }
    // Below the range of a real level, so a caller can tell that no battery was found.
    return -1;
}

void KeepScreenAwake(bool awake) {
    screenAwake = awake;
}

bool KeepsScreenAwake() {
    return screenAwake;
}

bool OpenLink(std::string_view address) {
    // Checked before either way of opening, so a custom opener also gets nothing but addresses
    // that parse.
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
    // Nothing ends here; the wish waits until `RequestedExit` is read. A later `Relaunch` or
    // `CancelExit` replaces it.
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
    // On success this never returns: the new program takes over the process, and no destructors
    // run. The link leads to the running executable whatever the working directory, and the throw
    // is reached only on failure.
    execv("/proc/self/exe", arguments);
    throw std::system_error(errno, std::generic_category(), "cannot start the program again");
}

}  // namespace quorvane::Device
