#pragma once

#include <cstdint>
#include <string>

namespace quorvane::Calculator {

/// The fixed gain that a reduced call announces.
enum class WhatParameter : std::uint8_t {
    GiveUpExpDungeon,
    GiveUpGoldDungeon,
    GiveUpJewelDungeon,
    AdGoldDungeonTicket,
};

/// Calls a server function behind the loading panel, without a parameter or a retry, and announces the gain unless the
/// call fails. Of the answer's lines it knows only "reload", "notenough" and "fail".
void ExecuteCloudScriptOnLoadingPanelAndSpecialMessage(std::string what, WhatParameter parameter);

}  // namespace quorvane::Calculator
