// A new set of opponents: free when all are beaten or the interval has passed, and otherwise for crystals.

#include <algorithm>

#include "backend/gateway.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/time_texts.hpp"
#include "engine/scene/registry.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "ui/gain_notices.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::ArenaPanel {
namespace {

int RefreshCost() {
    return Calculator::GetIntVariousData("arenaPvPRefreshCost");
}

// Capping the elapsed time at the interval keeps the result from falling below 0. With an interval
// of 600, 250 seconds elapsed leave 350, and 900 leave 0. Fractions are floored, so the last
// second has to pass in full.
int SecondsUntilFree() {
    const std::int64_t interval = Calculator::GetIntVariousData("arenaRefreshInterval");
    const std::int64_t elapsed = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow() - updateTime).count();
    return static_cast<int>(interval - std::min(elapsed, interval));
}

// The paid way comes here with the window open, and the free way can come with it closed, hence
// the check before OffPanel.
void CloseAndRefresh() {
    if (Objects::arenaPvPRefreshPanel.IsShown()) {
        Calculator::OffPanel(Objects::arenaPvPRefreshPanel);
    }
    GetArenaEnemyList();
}

void RefreshPvPEnemies() {
    // Equal sizes mean that every opponent is beaten. With 3 of 5 beaten and 40 seconds left the
    // window opens; with 5 of 5 the refresh starts at once, whatever the time. Two empty lists
    // count as equal too.
    if (attackSuccessIndex.size() != arenaPvPEnemies.size() && SecondsUntilFree() > 0) {
        Calculator::OnPanel(Objects::arenaPvPRefreshPanel);
    } else {
        CloseAndRefresh();
    }
}

void SayTooFewCrystals() {
    Notices::Problem("크리부족");
}

void OnRefreshPaid() {
    // This runs after the server has accepted the payment. The amount in memory is lowered to
    // match, and that has to come before RenderCrystalBox for the box to show the new sum.
    Game::player->crystal -= RefreshCost();
    Calculator::RenderCrystalBox();
    SoundManager::Ok();
    CloseAndRefresh();
}

void RefreshRightNowRequireCrystal() {
    // The check in memory spares a call that would be refused. Holding exactly the cost is enough.
    // If the server refuses all the same, onFalse shows the same notice.
    if (Game::player->crystal < RefreshCost()) {
        SayTooFewCrystals();
        return;
    }
    Calculator::ExecuteCloudScript("RightNowRefresh",
                                   {.loadingPanel = true, .onTrue = OnRefreshPaid, .onFalse = SayTooFewCrystals});
}

/// On the refresh window's countdown. It offers the paid button until the free one is due.
class ShowRefreshArenaTime : public Component {
public:
    void OnShow() override {
        // Part needs the refresh panel, so nothing is touched until the objects are initialized.
        // The direct call of Update then replaces the old countdown text as the window appears.
        if (Objects::isInitialized) {
            Part("ButtonCrystal/justRefreshCostText").SetText(Calculator::PointWrite(RefreshCost()));
            Update();
        }
    }

    void Update() override {
        const int left = SecondsUntilFree();
        Owner().SetText(Calculator::ConvertIntToTime(left));
        // SecondsUntilFree does not go below 0, so exactly one of the two buttons is shown.
        Part("ButtonFree").SetShown(left == 0);
        Part("ButtonCrystal").SetShown(left > 0);
    }

private:
    static Node Part(std::string_view path) { return Objects::arenaPvPRefreshPanel.Child(path); }
};

const ComponentType<ShowRefreshArenaTime> CountdownType{"ShowRefreshArenaTime"};

const Handlers RefreshHandlers{
    {"ArenaPanel.RefreshPvPEnemies", RefreshPvPEnemies},
    {"ArenaPanel.RefreshRightNowRequireCrystal", RefreshRightNowRequireCrystal},
};

}  // namespace
}  // namespace quorvane::ArenaPanel
