/*
 * Draws a set of other players from around this one on the leaderboard, keeps it in parallel lists
 * and shows it as rows that lead into battle. A new set clears the lists, picks leaderboard
 * entries at random and requests the record of each; an answer that holds a usable opponent
 * appends it and saves the set. The rows are drawn by a routine that waits a fixed time for the
 * answers instead of counting them. An opponent is known to the rows, the battle and the list of
 * wins by its position, so the lists must grow and be cleared together.
 */
#include "modes/arena/arena_opponents.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/get_server_data.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "data/arena_rules.hpp"
#include "data/chance.hpp"
#include "data/game.hpp"
#include "data/json_mapping.hpp"
#include "data/numbers.hpp"
#include "modes/arena/team_row.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::ArenaPanel {

std::vector<PlayerData> arenaPvPPlayerData;
std::vector<Wave> arenaPvPEnemies;
std::vector<int> arenaPvPEnemyScore;
std::vector<int> attackSuccessIndex;
UtcTime updateTime;

namespace {

/// A character of this name fights under a random one, and cannot be inspected.
constexpr std::string_view HiddenName = "rn:1";

/// Counts the sets of this run, so that a late answer can tell that its set has been replaced.
int setNumber = 0;

const ResetAtShutdown Reset{arenaPvPPlayerData, arenaPvPEnemies, arenaPvPEnemyScore,
                            attackSuccessIndex, updateTime,      setNumber};

Node Rows() {
    return Objects::arenaPanel.Child("UserScrollView/Viewport/ButtonBox");
}

Node NobodyText() {
    return Objects::arenaPanel.Child("UserScrollView/Empty");
}

// A missing key reads as empty text. The view points into the map and must not outlive it.
std::string_view TextOf(const KeyedTexts& userData, const char* key) {
    const auto found = userData.find(key);
    return found != userData.end() ? std::string_view{found->second} : std::string_view{};
}

/// A player who has saved no team defends with the first character.
Wave DefendersOf(const PlayerData& player, const std::vector<CharacterPtr>& roster) {
    auto deck = player.arenaDefenseDeck;
    if (std::ranges::all_of(deck, &std::string::empty) && !roster.empty()) {
        deck.front() = roster.front()->id;
    }
    Wave team;
    for (const std::string& id : deck) {
        const auto found = std::ranges::find(roster, id, &Character::id);
        // An id that is not in the roster, like an empty one, becomes null instead of being left
        // out, so members keep their positions: {"a", "", "b"} gives a, null, b.
        if (const CharacterPtr& member = team.emplace_back(found != roster.end() ? *found : nullptr)) {
            member->name = HiddenName;
        }
    }
    return team;
}

void AddOpponent(const std::string& accountId, const KeyedTexts& userData) {
    const std::string_view record = TextOf(userData, UserDataKey::PlayerData);
    const std::vector<CharacterPtr> roster = GetServerData::GetAllCharacter(TextOf(userData, UserDataKey::Characters));
    if (record.empty()) {
        return;
    }
    PlayerData player = GetServerData::GetPlayerData(record);
    // The back end sends the characters of the defence team only; an account without any and without a team is none.
    if (roster.empty() && std::ranges::all_of(player.arenaDefenseDeck, &std::string::empty)) {
        return;
    }
    player.backendID = accountId;
    // The score can arrive with a fraction: "1523.0" is cut to "1523" and read as 1523. Text that
    // is no number falls back to the default score.
    const std::string wholeScore = Split(TextOf(userData, UserDataKey::ArenaScore), ".").front();

    // The three lists grow together with no way out in between, which keeps their positions
    // aligned. The record is moved last because the defenders are read from it first.
    arenaPvPEnemies.push_back(DefendersOf(player, roster));
    arenaPvPEnemyScore.push_back(TryParseInt(wholeScore).value_or(PlayerData::DefaultArenaScore));
    arenaPvPPlayerData.push_back(std::move(player));
    // Saved after each arrival, so a set cut short still keeps those who had come in.
    SavePvPEnemyData();
}

/// Wraps the handler of an answer so that it runs only while the present set stands.
template <class Handler>
auto ForThisSet(Handler handler) {
    // The number is captured when the request is made, so it must already be that of the new set.
    // A request made under set 3 finds 4 after a refresh, and its answer is dropped.
    return [handler, set = setNumber](const auto& answer) {
        if (set == setNumber) {
            handler(answer);
        }
    };
}

void LoadEnemyPlayerDefenseDeck(const std::string& accountId) {
    const auto onAnswer = [accountId](const KeyedTexts& userData) {
        Calculator::OffLoadingPanel();
        AddOpponent(accountId, userData);
    };
    const auto onError = [](const BackendError&) { Calculator::OffLoadingPanel(); };
    // Opponents are appended as their answers arrive, so the order of sending does not fix their
    // places in the lists.
    Connection::Client().GetUserDataOf(accountId, ForThisSet(onAnswer), ForThisSet(onError));
}

/// Lowest first, by exchange: equal scores end up in no particular order.
void SortByScore(Leaderboard& entries) {
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        // For 30, 10, 20 the first round swaps 30 with 10, and the second swaps 30 with 20,
        // leaving 10, 20, 30.
        for (auto later = first + 1; later != entries.end(); ++later) {
            if (later->value < first->value) {
                std::iter_swap(first, later);
            }
        }
    }
}

void PickOpponents(Leaderboard neighbours) {
    // Removed before the size is taken for the draw, otherwise the player could be picked as an
    // opponent.
    std::erase_if(neighbours, [](const LeaderboardEntry& entry) { return entry.accountId == Game::player->backendID; });
    Leaderboard picks;
    for (const int index :
         Calculator::GenerateUniqueRandomList(static_cast<int>(neighbours.size()), GameEvent::showingArenaPvP)) {
        picks.push_back(neighbours[static_cast<std::size_t>(index)]);
    }
    SortByScore(picks);
    for (const LeaderboardEntry& pick : picks) {
        LoadEnemyPlayerDefenseDeck(pick.accountId);
    }
    // Started even with no picks: the routine then ends by showing the text for an empty list.
    StartRoutine(ShowPvPEnemy(false));
}

int AverageLevel(const Wave& team) {
    int sum = 0;
    int members = 0;
    for (const CharacterPtr& member : team) {
        // Empty slots and members of level 0 count neither in the sum nor in the divisor. Levels
        // 10 and 15 beside three empty slots give 25 / 2 = 12, rounded down, and a team without
        // counted members gives 0 instead of a division by zero.
        if (member && member->level != 0) {
            sum += member->level;
            ++members;
        }
    }
    return members > 0 ? sum / members : 0;
}

void PvPClick(std::size_t opponent) {
    // The row keeps only a position, so it is checked against the present lists before it is used,
    // and the key is asked for only after that.
    if (opponent >= arenaPvPEnemies.size() || !CheckArenaKey()) {
        return;
    }
    if (std::ranges::none_of(arenaPvPEnemies[opponent], [](const CharacterPtr& member) { return member != nullptr; })) {
        SoundManager::Error();
        return;
    }
    SoundManager::Click();
    SettingBattle::GotoArenaPvP(static_cast<int>(opponent));
}

void FillRow(Node row, std::size_t opponent) {
    // Wins are stored as positions in the set, so they hold only until the lists are cleared. A
    // beaten opponent's row stays visible but can't be pressed.
    const bool beaten = std::ranges::count(attackSuccessIndex, static_cast<int>(opponent)) > 0;
    row.OnClick([opponent] { PvPClick(opponent); }).SetInteractable(!beaten);
    row.Child("victory").SetShown(beaten);
    row.Child("FightMark").SetShown(!beaten);
    row.Child("userNameText").SetLiteralText(arenaPvPPlayerData[opponent].name);
    row.Child("scoreText").SetText(Calculator::PointWrite(arenaPvPEnemyScore[opponent]));
    row.Child("averageLevelText").SetText(fmt::format("Lv {}", AverageLevel(arenaPvPEnemies[opponent])));
    // The prize follows from this player's own score, so it is the same in each row.
    row.Child("text3").SetText(fmt::format("+{}", Arena::PvPWinCoins(Game::player->arenaScore)));
    ShowTeam(row, arenaPvPEnemies[opponent]);
}

}  // namespace

void LoadOpponentsOnce() {
    // Above zero, a set has already been taken up or requested in this run, and opening the view
    // again changes nothing.
    if (setNumber > 0) {
        return;
    }
    if (LoadPvPEnemyData()) {
        // Counted here as well, or the next visit would load the file again. GetArenaEnemyList
        // does its own counting.
        ++setNumber;
        StartRoutine(ShowPvPEnemy(true));
    } else {
        GetArenaEnemyList();
    }
}

void GetArenaEnemyList() {
    // Raised before the requests are wrapped below, so that they carry the new number while
    // answers still on their way for the old set are dropped.
    ++setNumber;
    arenaPvPPlayerData.clear();
    arenaPvPEnemies.clear();
    arenaPvPEnemyScore.clear();
    attackSuccessIndex.clear();
    updateTime = Clock::UtcNow();
    Calculator::ResetObjectList(Rows());
    NobodyText().Hide();

    const auto onError = [](const BackendError&) {
        Calculator::OffLoadingPanel();
        NobodyText().Show();
    };
    // On success this panel is taken down by the opponents' answers and by ShowPvPEnemy, not by
    // PickOpponents.
    Calculator::OnLoadingPanel();
    Connection::Client().GetLeaderboardAroundPlayer(ArenaLeaderboard, GameEvent::arenaRange, ForThisSet(PickOpponents),
                                                    ForThisSet(onError));
}

Routine ShowPvPEnemy(bool just) {
    constexpr float Delay = 0.3F;
    constexpr float TimeForAnswers = 2.2F;

    co_await WaitSeconds{Delay};
    if (!just) {
        Calculator::OnLoadingPanel();
        // With the delay above, a new set's rows appear after 2.5 seconds. An opponent who arrives
        // later is still added and saved, but gets no row in this drawing.
        co_await WaitSeconds{TimeForAnswers};
        Calculator::OffLoadingPanel();
    }
    // Cleared after the waiting, so the rows are built in one go from what the lists hold at that
    // moment.
    Calculator::ResetObjectList(Rows());
    for (std::size_t opponent = 0; opponent < arenaPvPPlayerData.size(); ++opponent) {
        FillRow(AddRow(Rows()), opponent);
    }
    NobodyText().SetShown(arenaPvPPlayerData.empty());
}

}  // namespace quorvane::ArenaPanel
