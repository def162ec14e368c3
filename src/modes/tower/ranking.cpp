/*
 * Fills the ranking window and the reward window with rows from one shared helper. The tower's
 * entries are requested when the window first opens, kept in `towerRanking`, and drawn from there
 * on later openings. Reward rows are built anew from tunable texts each time, when one of the two
 * named handlers runs.
 */
#include "modes/tower/ranking.hpp"

#include <array>

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "data/game.hpp"
#include "data/time_texts.hpp"
#include "data/tower_rules.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"

namespace quorvane {
namespace {

using Ranking::RankType;

constexpr int ListedPlayers = 100;

constexpr std::array MedalColors{Color::FromRgb(0xFFD75E), Color::FromRgb(0xD8DEEA), Color::FromRgb(0xD08A52)};

/// The rewards are numbered from 1: first the bands by place, which only an event has, then those by share.
constexpr std::array PlaceBands{"랭보확1위", "랭보확2위", "랭보확11위"};
// The order matters: a band's position, counted on from the end of `PlaceBands`, gives the number
// in its reward key.
constexpr std::array ShareBands{"등5",  "등10", "등15", "등20", "등30", "등40",
                                "등50", "등60", "등70", "등80", "등90", "등100"};

// Empty until an answer arrives. A failed request leaves it empty, so the next opening asks again,
// while a list without entries counts as fetched.
std::optional<Leaderboard> towerRanking;
const ResetAtShutdown Reset{towerRanking};

Node ListOf(Node window) {
    return window.Child("Scroll View/Viewport/Content");
}

/// The first three rows of a list get a medal.
Node AddRankRow(Node window, std::size_t index, std::string name, std::string record) {
    const Node row = AddRow(ListOf(window));
    row.Child("nameText - rank").SetLiteralText(std::move(name));
    row.Child("recordText - rank").SetText(std::move(record));
    row.Child("Medal").SetColor(index < MedalColors.size() ? MedalColors[index] : Color{}.WithAlpha(0));
    return row;
}

void DrawTowerRanking(const Leaderboard& entries) {
    const Node window = Objects::rankingPanel;
    Calculator::ResetObjectList(ListOf(window));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const LeaderboardEntry& entry = entries[index];
        const Node row = AddRankRow(window, index, fmt::format("{}. {}", index + 1, entry.displayName),
                                    Ranking::TowerRecordText(entry.value));
        // The player's own row is found by account, not by the displayed name.
        ShowSelected(row, entry.accountId == Game::player->backendID);
    }
    window.Child("Empty").SetShown(entries.empty());
}

/// Tunable texts name currencies and the like by language tokens.
std::string TunableText(std::string_view key) {
    return Localize::LoadLocalize(Calculator::GetVariousData(key));
}

void ShowRankRewards(RankType rankType) {
    const Node window = Objects::rankRewardPanel;
    Calculator::ResetObjectList(ListOf(window));
    // Without the event the place bands are skipped but still counted: the first row is then band
    // 3, whose tower key is "TRR4".
    const std::size_t first = GameEvent::advancedRanking ? 0 : PlaceBands.size();
    for (std::size_t band = first; band < PlaceBands.size() + ShareBands.size(); ++band) {
        const std::string label = band < PlaceBands.size() ? Localize::Get(PlaceBands[band])
                                                           : TunableText(ShareBands[band - PlaceBands.size()]);
        const std::string rewardKey = fmt::format("{}{}", rankType == RankType::Tower ? "TRR" : "ARR", band + 1);
        // The row index starts again at 0 whichever band comes first, so the medals go to the top
        // three rows shown.
        AddRankRow(window, band - first, label, TunableText(rewardKey));
    }
    Calculator::OnPanel(window);
}

const Handlers RankRewardHandlers{
    {"RankReward.TowerRankingReward", [] { ShowRankRewards(RankType::Tower); }},
    {"RankReward.ArenaRankingReward", [] { ShowRankRewards(RankType::Arena); }},
};

}  // namespace

void Ranking::ShowRanking(RankType rankType) {
    // Old rows and the "Empty" note go before the window opens, so neither shows while an answer
    // is awaited.
    Calculator::ResetObjectList(ListOf(Objects::rankingPanel));
    Objects::rankingPanel.Child("Empty").Hide();
    Calculator::OnPanel(Objects::rankingPanel);
    // The arena has no list to fetch, so its window stays without rows.
    if (rankType != RankType::Tower) {
        return;
    }
    if (towerRanking) {
        DrawTowerRanking(*towerRanking);
        return;
    }
    // `emplace` returns the stored list, so the rows are drawn from the kept entries and not from
    // the answer's own.
    const auto onAnswer = [](const Leaderboard& entries) { DrawTowerRanking(towerRanking.emplace(entries)); };
    Connection::Client().GetLeaderboard(TowerLeaderboard, 0, ListedPlayers, onAnswer,
                                        Calculator::ShowErrorMessagesBackendError);
}

std::string Ranking::TowerRecordText(int record) {
    using TowerRules::RecordPerFloor;
    // The record holds the seconds left, so they are taken from the time limit: at 1000 per floor,
    // 12045 is floor 12 with 45 seconds left, which under a limit of 180 shows as 135 seconds
    // used.
    return fmt::format("<color=yellow>{}{}</color>  {}", record / RecordPerFloor, Localize::Get("층"),
                       Calculator::ConvertIntToTime(TowerRules::Seconds - (record % RecordPerFloor)));
}

}  // namespace quorvane
