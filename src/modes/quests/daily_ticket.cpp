// The home screen's button for the day's dungeon tickets.

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "data/daily_rules.hpp"
#include "data/game.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "shop/ad_cooldowns.hpp"

namespace quorvane {
namespace {

/// The answer's lines have shown the notice and hidden the button.
void OnCollected() {
    GetServerData::GetAllData();
    Calculator::ResetAdViewCounter();
}

void GetDailyTicket() {
    if (!UnlockContents::CheckUnlockDailyTicket()) {
        return;
    }
    if (Game::player->dailyTicket) {
        Notices::Problem("이미받음");
    } else if (Daily::HoldsTooManyTickets()) {
        Notices::Problem("많은티켓보유중");
    } else {
        Calculator::ExecuteCloudScript("DailyTicket", {.loadingPanel = true, .retry = true, .onTrue = OnCollected});
    }
}

const Handlers DailyTicketHandlers{{"GetDailyTicket.OnClick", GetDailyTicket}};

}  // namespace
}  // namespace quorvane
