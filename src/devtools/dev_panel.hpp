#pragma once

#include <string_view>

#include "devtools/dev_settings.hpp"

/// The developer panel's buttons, the battle debug selector and the developer accounts' logins.
namespace quorvane {

namespace Battle {
/// The detail that the debug display would show. No part of the game reads it.
extern WhatDebug whatDebug;
}  // namespace Battle

namespace LoadDeveloperPanel {
/// Opens the developer panel, when the scene still has one; the main scene removes it when it is filled.
void OpenSpecialWindow();
}  // namespace LoadDeveloperPanel

namespace SelectDebug {
/// "next" and "prev" step the selection round; any other text only clicks.
void OnClick(std::string_view what);
}  // namespace SelectDebug

namespace DebugButton {
/// Writes the number of battlers on each side to the log.
void OnClick();
}  // namespace DebugButton

namespace DeveloperLogin {

/// The notice of a developer login on a device that may not use one.
inline constexpr const char* RefusalNotice = "이거 만든 새끼만 접근 가능합니다.\nGuest 를 누르세요.";

/// Whether this device may sign in with that account: the settings name it, and name this device.
bool MayUse(const DeveloperSettings& settings, const std::optional<std::string>& accountId);
/// The two developer accounts' logins of the "Login" scene.
void TestAccount();
void SecondTestAccount();

}  // namespace DeveloperLogin
}  // namespace quorvane
