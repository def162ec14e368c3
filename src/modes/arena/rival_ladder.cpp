/*
 * Draws the arena's ladder of rival floors and handles its fights and first-clear rewards.
 * Everything is derived from two counters in the player's record, the rivals cleared and the
 * rewards claimed, and from a seed per floor that picks the rival to replay. RenderLadder reads
 * the seeds of completed floors, so SetRivalSeed must have sized the list before. A claimed reward
 * does not change the record here: the data is reloaded from the server, and then the panel is
 * drawn again.
 */
#include "modes/arena/rival_ladder.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/enemy_waves.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "data/arena_prizes.hpp"
#include "data/arena_rules.hpp"
#include "data/chance.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "items/item_icons.hpp"
#include "modes/arena/arena_panel.hpp"
#include "modes/arena/team_row.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::ArenaPanel {
namespace {

using Arena::RivalsPerFloor;

constexpr int FloorCount = Arena::RivalCount / RivalsPerFloor;
/// Locked floors that are shown beyond the one in progress.
constexpr int PreviewedFloors = 2;
// Floors count from 0, so -1 cannot be mistaken for one.
constexpr int NoReplay = -1;

Node Ladder() {
    return Objects::arenaPanel.Child("Scroll View");
}

/// Floors count from 0. After the last rival this is one beyond the top.
int FloorInProgress() {
    return Game::player->clearedArenaRival / RivalsPerFloor;
}

int ShownFloors() {
    // With 7 rivals cleared and three to a floor, floor 2 is in progress and 5 rows are shown,
    // floors 0 to 4. Near the top the number of floors is the limit.
    return std::min(FloorInProgress() + PreviewedFloors + 1, FloorCount);
}

int& SeedOf(int floor) {
    // The result is a reference, so ResetRivalSeed can write through it. at() throws for a floor
    // without a seed.
    return Game::rivalSeed.at(static_cast<std::size_t>(floor));
}

/// The rival whom a floor's row shows.
int RivalOf(int floor) {
    const int first = floor * RivalsPerFloor;
    // A completed floor shows the rival its seed picks: floor 2 with seed 1 gives 6 + 1 = 7. The
    // floor in progress shows the next rival to beat, since the number cleared is also that
    // rival's index. A locked floor lies above that number and shows its first rival.
    return floor < FloorInProgress() ? first + SeedOf(floor) : std::max(first, Game::player->clearedArenaRival);
}

void ShowPrize(Node icon, int floor) {
    const Arena::Prize prize = Arena::FloorPrize(floor);
    Calculator::RenderItemIcon(icon, prize.code);
    // A count of 1 is left off the icon, except for gold, where the number is an amount.
    const bool single = prize.count == 1 && prize.code != GoldCode;
    icon.Child("itemCountText").SetText(single ? "" : Calculator::PointWrite(prize.count));
    // Rewards are claimed in order, so the counter marks every floor below it as claimed.
    icon.Child("check").SetShown(floor < Game::player->getFirstClearRewardArenaRival);
}

void RenderFloor(Node row, int floor) {
    const int firstRival = floor * RivalsPerFloor;
    const int rival = RivalOf(floor);
    const bool reached = floor <= FloorInProgress();
    const bool complete = floor < FloorInProgress();

    // The floor's level is that of its first rival, who is most often the one shown.
    const Wave shown = SettingBattle::SetArenaRival(rival);
    // The team already built is used again when the first rival is the one shown. Otherwise a
    // second team is built for the level alone. A null leader gives level 0.
    const CharacterPtr leader = (rival == firstRival ? shown : SettingBattle::SetArenaRival(firstRival)).at(0);
    row.Child("FloorNumberText").SetText(Calculator::PointWrite(floor + 1));
    row.Child("EnemyLevelText").SetText(fmt::format("Lv {}", leader ? leader->level : 0));
    ShowTeam(row, shown);
    ShowSelected(row, floor == FloorInProgress());

    row.Child("Lock").SetShown(!reached);
    for (const char* const part : {"ProgressText", "scoreimage", "text3", "RewardIcon", "text2"}) {
        row.Child(part).SetShown(reached);
    }
    // With 7 rivals cleared, floor 2 begins at rival 6 and shows "2 / 3": the fight that comes
    // next, not the number won.
    row.Child("ProgressText")
        .SetText(complete ? Localize::Get("클리어") : fmt::format("{} / {}", rival - firstRival + 1, RivalsPerFloor));
    row.Child("text3").SetText(fmt::format("+{}", Arena::RivalWinCoins(firstRival)));
    ShowPrize(row.Child("RewardIcon"), floor);

    const bool claimable = complete && floor >= Game::player->getFirstClearRewardArenaRival;
    // GetGift disables this button while its request runs, and after a success it is this line
    // that enables it again.
    row.Child("GetRewardButton").SetShown(claimable).SetInteractable(true);
    row.Child("FightMark").SetShown(reached && !claimable);
}

/// Every floor that is not complete leads to the next rival in order.
void Fight(int floor) {
    if (!CheckArenaKey()) {
        return;
    }
    SoundManager::Click();
    const bool replay = floor < FloorInProgress();
    // The state records the floor of a replay, or NoReplay for a fight that advances the ladder.
    // The rival himself goes to GotoArenaRival.
    Battle::state.arenaRivalNumber = replay ? floor : NoReplay;
    SettingBattle::GotoArenaRival(replay ? RivalOf(floor) : Game::player->clearedArenaRival);
}

Routine Rerender() {
    constexpr float Delay = 2;

    // By then the gateway has taken its own cover down.
    co_await WaitEndOfFrame{};
    // The flag is shared with the callbacks, so it lives as long as whichever needs it last. It
    // stays set, so a reload that ends during the delay below is not missed.
    const auto reloadEnded = std::make_shared<bool>(false);
    const auto noteEnd = [reloadEnded] { *reloadEnded = true; };
    Calculator::OnLoadingPanel();
    // Failure sets the flag as well. Otherwise the wait would not end and the loading panel would
    // stay up.
    GetServerData::GetAllData({.andThen = noteEnd, .onFailure = noteEnd});
    // The cover stays for at least two seconds, and longer if the reload takes longer.
    co_await WaitSeconds{Delay};
    co_await WaitUntil{[reloadEnded] { return *reloadEnded; }};
    Calculator::OffLoadingPanel();
    Render();
}

void GetGift(Node button, int floor) {
    // Rewards must be taken from the bottom up. With 2 claimed, floor 2 is next, and a press on
    // floor 4 gets the notice.
    if (Game::player->getFirstClearRewardArenaRival < floor) {
        Notices::Problem("이전보상먼저");
        return;
    }
    // Disabled before the request goes out, so that a second press cannot send another. A refusal
    // or a failure enables it again, and a success leaves that to the new drawing.
    button.SetInteractable(false);
    const auto enable = [button] { button.SetInteractable(true); };
    Calculator::ExecuteCloudScript(
        "GetArenaRivalReward",
        {.loadingPanel = true, .onTrue = [] { StartRoutine(Rerender()); }, .onFalse = enable, .onFailure = enable});
}

const Handlers LadderHandlers{{"ArenaPanel.OnClick", Fight}, {"ArenaPanel.GetGift", GetGift}};

}  // namespace

void RenderLadder() {
    const Node rows = Ladder().Get<ScrollView>().Content();
    for (int floor = 0; floor < FloorCount; ++floor) {
        // The content must hold a row for every floor, in order. Hidden rows are not filled, which
        // spares building their teams.
        if (const Node row = rows.ChildAt(floor).SetShown(floor < ShownFloors()); row.IsShown()) {
            RenderFloor(row, floor);
        }
    }
}

void RevealCurrentFloor() {
    const int last = ShownFloors() - 1;
    const int floor = std::min({FloorInProgress(), Game::player->getFirstClearRewardArenaRival, last});
    // Floor 0 gives position 1 and the last shown floor gives 0. With last = 4, floor 1 gives
    // 0.75. The twenty floors keep last at 2 or more, so the division is sound.
    Ladder().Get<ScrollView>().SetPosition({0, 1 - (static_cast<float>(floor) / static_cast<float>(last))});
}

void SetRivalSeed() {
    Game::rivalSeed.resize(FloorCount);
    std::ranges::generate(Game::rivalSeed, [] { return Calculator::GetRandom(0, RivalsPerFloor - 1); });
}

void ResetRivalSeed(int floor) {
    // The step is at least 1 and less than a full round, so the new seed differs from the old one.
    // Seed 2 with a step of 1 wraps to 0.
    SeedOf(floor) = (SeedOf(floor) + Calculator::GetRandom(1, RivalsPerFloor - 1)) % RivalsPerFloor;
}

}  // namespace quorvane::ArenaPanel
