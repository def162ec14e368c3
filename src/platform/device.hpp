#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the game asks of the machine that it runs on.
namespace quorvane::Device {

/// The files of the secrets that stand for this machine's accounts.
inline constexpr std::string_view DeviceIdFile = "device-id";
inline constexpr std::string_view GameServicesFile = "game-services-id";

/// A random secret kept in the profile's file `name` and in a checked copy beside it, made on first use. A damaged
/// file is set aside under a name of its own and restored from the other. This gives nothing, also at later starts,
/// until `RenewProfileSecret`, when the account that the secret opened cannot be found, and the player should hear so
/// before a new one is made: when neither file is whole (both are set aside), when both are whole but differ (both are
/// left as they are), and when both are gone but the saves hold such an account.
std::optional<std::string> ProfileSecret(std::string_view name);
/// Makes a new secret. Two whole files that differ are kept under names of their own.
std::string RenewProfileSecret(std::string_view name);

/// Why `ProfileSecret` gives nothing.
struct SecretLoss {
    enum class Kind : std::uint8_t { Damaged, Missing, Disagreeing };
    Kind kind = Kind::Damaged;
    /// The names of the files in the profile folder that it concerns: those set aside, or the two.
    std::vector<std::string> files;
};
SecretLoss WhyLost(std::string_view name);

/// Tells whether this machine's saves hold an account that the secret of this name opened; none is asked by default.
void SetSecretWitness(std::function<bool(std::string_view name)> witness);

/// Identifies the open profile to the back end. Throws while the device id is lost.
std::string UniqueId();

/// The user's language as a lower-case ISO 639 code such as "ko"; "en" when none is set.
std::string Language();

/// From 0 to 1, or -1 where there is no battery.
float BatteryLevel();

/// The window applies this.
void KeepScreenAwake(bool awake);
bool KeepsScreenAwake();

/// Opens an http or https address in the user's browser. Refuses anything else.
bool OpenLink(std::string_view address);

/// Hands accepted links to `opener` in place of the browser; an empty one restores the browser.
void SetLinkOpener(std::function<void(const std::string&)> opener);

enum class Exit { None, Quit, Relaunch };

/// Both take effect when the frame has ended.
void Quit();
void Relaunch();

Exit RequestedExit();
void CancelExit();

/// Replaces this process by a new run of the program with the same arguments. Throws when that fails.
[[noreturn]] void ExecuteAgain(char** arguments);

}  // namespace quorvane::Device
