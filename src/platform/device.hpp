#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the game asks of the machine that it runs on.
namespace quorvane::Device {

/// A random secret kept in the profile's file `name`, made on first use.
std::string ProfileSecret(std::string_view name);

/// Identifies the open profile to the back end.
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
