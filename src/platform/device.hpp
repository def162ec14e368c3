#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What the game asks of the machine that it runs on.
namespace quorvane::Device {

/// The files of the secrets that stand for this machine's accounts.
inline constexpr std::string_view DeviceIdFile = "device-id";
inline constexpr std::string_view GameServicesFile = "game-services-id";

/// A random secret kept in the profile's file `name` and in a checked copy beside it, made on first use. A damaged
/// file is set aside under a name of its own and restored from the other. When neither is whole, both are set aside
/// and this gives nothing, also at later starts, until `RenewProfileSecret`: the account that the secret opened
/// cannot be found, and the player should hear so before a new one is made.
std::optional<std::string> ProfileSecret(std::string_view name);
std::string RenewProfileSecret(std::string_view name);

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
