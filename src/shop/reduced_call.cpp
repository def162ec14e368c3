/*
 * Runs a server function behind the loading panel and scans the lines of its answer for failure
 * words. The panel comes down on both endings, and the gain is announced if no line reported a
 * failure.
 */
#include "shop/reduced_call.hpp"

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "data/game.hpp"
#include "ui/gain_notices.hpp"
#include "ui/panels.hpp"

namespace quorvane::Calculator {
namespace {

// The codes and amounts are literals here and are not read from the answer, so they have to agree
// with what the server grants.
void Announce(WhatParameter gain) {
    switch (gain) {
        case WhatParameter::GiveUpExpDungeon:
            return NotifyItemAndItemCount("expScroll2", 5);
        case WhatParameter::GiveUpGoldDungeon:
            return NotifyGetGold(100);
        case WhatParameter::GiveUpJewelDungeon:
            return NotifyItemAndItemCount("jewel12", 2);
        case WhatParameter::AdGoldDungeonTicket:
            return NotifyItemAndItemCount("goldDTicket", 1);
    }
}

}  // namespace

void ExecuteCloudScriptOnLoadingPanelAndSpecialMessage(std::string what, WhatParameter parameter) {
    if (Game::offAccessServer) {
        return;
    }
    const auto onLines = [parameter](const std::vector<std::string>& lines) {
        bool hasFailed = false;
        for (const std::string& line : lines) {
            // A reload does not end the loop: a later "fail" still suppresses the announcement.
            if (line == "reload") {
                GetServerData::GetAllData();
            }
            hasFailed = hasFailed || line == "notenough" || line == "fail";
        }
        OffLoadingPanel();
        if (!hasFailed) {
            Announce(parameter);
        }
    };
    OnLoadingPanel();
    ExecuteDirectly(std::move(what), {.onLines = onLines, .onFailure = OffLoadingPanel});
}

}  // namespace quorvane::Calculator
