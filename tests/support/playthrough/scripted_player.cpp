/*
 * Plays the game by script against a real back end, on the calling thread and by a virtual clock.
 * PlayDay brings the clock to the evening, opens the day and hands a budget of seconds to Play,
 * whose rounds use it up on chores, battles and claims; Summary then reads off the totals.
 * Requests made through Call, Claim and Fight charge Spend, which moves the budget and the clock
 * together. The player decides from data_, a copy of the stored record that is only as fresh as
 * the last Reload. Fight leaves its proof in lastProof_ for Claim, so a battle has to be claimed
 * before the next one begins.
 */
#include "support/playthrough/scripted_player.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/fixture.hpp"
#include "battle/inputs.hpp"
#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "data/labyrinth_map.hpp"
#include "data/party_presets.hpp"
#include "data/strings.hpp"
#include "server/battles.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane::playthrough {
namespace {

constexpr std::string_view AccountName = "Wanderer";
/// What a result screen, a reload and a tap cost between two battles.
constexpr double SecondsBetweenBattles = 4;
// Counted in rounds of Play: the chores and the rarer modes come in rounds 0, 8, 16 and so on, and
// the rounds between play stages only.
constexpr int FightsBetweenChores = 8;

/// In the order of `BattleType`.
constexpr std::array<std::string_view, 15> BattleNames{"none",     "stage",     "boss",  "explore", "rival",
                                                       "arena",    "jewel",     "gold",  "witch",   "experience",
                                                       "tutorial", "labyrinth", "tower", "raid",    "castle"};

}  // namespace

// client_ is built from the member, as the parameter has been moved from by then; this relies on
// backend_ being declared before client_.
ScriptedPlayer::ScriptedPlayer(std::shared_ptr<server::Backend> backend, VirtualClock& clock)
    : backend_(std::move(backend)), clock_(clock), client_(backend_) {
    // The server runs on this thread, and its seeds follow the simulation's.
    server::SeedBattleSeeds(GameRandom().Next());
    client_.EnterAsGuest("device of the scripted player", Game::VersionCode);
    // These two calls cost a second each, so timeLeft_ stands at -2 afterwards; that does no harm,
    // as Play sets the budget anew. Reload comes last, to pick up the record they leave.
    Call("NewPlayerData", std::string(AccountName));
    Call("NewUserData", fmt::format("{}/Human/Warrior", AccountName));
    Reload();
}

// Only an error counts as a fault; an answer other than "True" without one is an ordinary refusal,
// and the caller just gets false. The second is charged either way, so a loop that checks HasTime
// ends even if every call is refused. data_ is not refreshed here.
bool ScriptedPlayer::Call(std::string_view name, const std::string& parameter) {
    const FunctionResult answer = client_.Call(name, parameter);
    if (answer.error) {
        faults_.push_back(fmt::format("{}({}): {} {}", name, parameter, answer.error->code, answer.error->message));
    }
    Spend(1);
    return answer.result == "True";
}

// Stricter than Call: a plain refusal is a fault too, noted with the answer's log lines, since a
// claim is backed by a battle already fought.
bool ScriptedPlayer::Claim(std::string_view name, const std::string& parameter) {
    const FunctionResult answer = client_.Call(name, parameter, lastProof_);
    if (answer.error || answer.result != "True") {
        faults_.push_back(fmt::format("{}({}): {} {}", name, parameter,
                                      answer.error ? answer.error->message : answer.result, answer.logs));
    }
    Spend(1);
    return answer.result == "True";
}

// Reads the store directly, so it costs no player time. Game::player gets the same record for code
// that reads the global. References into the old data_.characters do not survive this.
void ScriptedPlayer::Reload() {
    data_ = server::StoredPlayer(*backend_, client_.AccountId());
    *Game::player = data_;
}

// The budget may end below zero, as nothing is cut short: with 3 seconds left, a battle charged at
// 64 leaves -61, and HasTime turns false.
void ScriptedPlayer::Spend(double seconds) {
    timeLeft_ -= seconds;
    clock_.Advance(Seconds{seconds});
}

// Gold is kept as money and not in the item list, so its code needs a case of its own.
int ScriptedPlayer::Count(std::string_view code) const {
    return code == "gold" ? data_.money : data_.itemList.GetItemCount(code);
}

// modesUsed_ is never cleared here, so a mode enters openedToday_ once in the player's life, on
// the day of its first use.
void ScriptedPlayer::Used(const std::string& mode) {
    if (modesUsed_.insert(mode).second) {
        openedToday_.push_back(mode);
    }
}

// Clears only the day's own notes; battles_ and wins_ run on over all days. The request has to
// precede Reload, or data_ would still show the state before the resets.
void ScriptedPlayer::StartDay() {
    ++day_;
    openedToday_.clear();
    fightsToday_.clear();
    lostToday_.clear();
    client_.Ask(request::GetAccountInfo{});  // the day's resets
    Reload();
}

// The round count starts at 0 on each call, so a GoOn later the same day begins with the chores
// again. The last ClaimEverything runs after the budget is gone, and its calls still move the
// clock.
void ScriptedPlayer::Play(double seconds) {
    timeLeft_ = seconds;
    for (int round = 0; HasTime(); ++round) {
        if (round % FightsBetweenChores == 0) {
            DailyChores();
            TakeOffers();
            ClaimEverything();
            CreateCharacters();
            Develop();
            PlayBosses();
            PlayRaids();
            PlayDungeons();
            PlayArena();
            PlayLabyrinth();
            PlayTower();
        }
        PlayStages();
    }
    ClaimEverything();
}

// The server begins the battle first, and the same battle is then replayed here from its seed. If
// it is refused, the empty result comes back, nothing is counted and lastProof_ still belongs to
// the battle before.
Battle::MatchResult ScriptedPlayer::Fight(const std::vector<int>& party, BattleType type, const std::string& target) {
    const FunctionResult begun =
        client_.Call("BeginBattle", fmt::format("{}/{}/{}", EnumName(type), target, PartyText(party)));
    Spend(1);
    if (begun.result != "True") {
        return {};
    }
    // Finds the log line with that prefix and returns the rest: "seed:42" gives "42" for "seed:".
    // A missing line gives an empty text, on which std::stoull below throws.
    const auto value = [&](std::string_view name) {
        const auto line =
            std::ranges::find_if(begun.logs, [&](const std::string& text) { return text.starts_with(name); });
        return line == begun.logs.end() ? std::string() : line->substr(name.size());
    };
    Battle::Fixture fixture{.kind = type, .target = target, .seed = std::stoull(value("seed:"))};
    if (type == BattleType::ArenaPvP) {
        fixture.opponent = Battle::DefenceTeamOf(server::StoredPlayer(*backend_, target));
    } else if (type == BattleType::Labyrinth) {
        // The level is worked out from data_, so the copy has to be current when a labyrinth
        // battle begins.
        fixture.mapLevel = LabyrinthMap(data_, Game::tables).MapLevelOf(*LabyrinthCell::Parse(target)).value();
    }
    Battle::Match match{
        .waves = Battle::WavesOf(fixture, Game::tables), .type = type, .seed = fixture.seed, .tables = &Game::tables};
    for (const int index : party) {
        // The battle may change what it is given, and the record stays as the server keeps it.
        match.party.push_back({std::make_shared<Character>(*data_.characters[index]), index});
    }
    const Battle::MatchResult result = Battle::Replay(std::move(match), {});
    // The replay above ran without inputs, and the proof has to say the same, so its inputs are
    // empty.
    lastProof_ = {.id = value("battle:"), .inputs = "", .shown = Battle::ShownOf(result)};
    ++battles_;
    wins_ += result.Won() ? 1 : 0;
    // The first battle of a mode creates its entry as {0, 0}; the two names are references into
    // the map, so the increments are kept.
    auto& [fought, won] = fightsToday_[std::string(BattleNames.at(static_cast<std::size_t>(type)))];
    ++fought;
    won += result.Won() ? 1 : 0;
    Spend(result.seconds + SecondsBetweenBattles);
    return result;
}

DayLine ScriptedPlayer::Summary(int day) const {
    DayLine line{.day = day,
                 .characters = static_cast<int>(data_.characters.size()),
                 .stage = data_.clearedStage,
                 .boss = data_.clearedBoss,
                 .quest = data_.clearedQuest,
                 .gold = data_.money,
                 .battles = battles_,
                 .wins = wins_,
                 .fights = fightsToday_,
                 .opened = openedToday_};
    for (const CharacterPtr& character : data_.characters) {
        line.topLevels.push_back(character->level);
    }
    std::ranges::sort(line.topLevels, std::greater{});
    // Only weapons and armour actually worn are counted, so empty slots do not pull the averages
    // down. The division drops the fraction: grades 3, 4 and 4 give 11 / 3 = 3. With no pieces the
    // sums stay 0 and nothing is divided.
    int pieces = 0;
    for (const int index : Party(MaxStagePartySize)) {
        const Character& member = *data_.characters[index];
        line.awaken = std::max(line.awaken, member.awaken);
        for (const Equipment::EquipType slot : EquipSlots) {
            if (const EquipmentPtr& piece = member.Slot(slot);
                piece && Calculator::CheckThisEquipmentIsWeaponOrArmor(*piece)) {
                ++pieces;
                line.gearGrade += piece->grade;
                line.gearUpgrade += piece->upgrade;
            }
        }
    }
    if (pieces > 0) {
        line.gearGrade /= pieces;
        line.gearUpgrade /= pieces;
    }
    // Cut only after sorting, so the highest remain. The minimum keeps a roster of two at two
    // entries, where a plain resize to 3 would add a level of 0.
    line.topLevels.resize(std::min<std::size_t>(line.topLevels.size(), 3));
    return line;
}

namespace {

constexpr std::chrono::sys_seconds FirstEvening =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{18};

server::Backend::Options WorldOptions() {
    return {.content = server::SharedContent()};
}

}  // namespace

// The members are built in the order of their declaration: the clock first, as player_ keeps a
// reference to it and already advances it while being constructed.
Playthrough::Playthrough()
    : clock_(FirstEvening), backend_(std::make_shared<server::Backend>(WorldOptions())), player_(backend_, clock_) {}

// Day n starts n times 24 hours after the first evening, counting from 0, so the third call aims
// 48 hours on. The clock only moves forward: if play has already run past that time, the day
// starts late. day_ goes up afterwards, so summaries count from 1.
DayLine Playthrough::PlayDay(double seconds) {
    const UtcTime start = FirstEvening + std::chrono::days{day_};
    if (Clock::UtcNow() < start) {
        clock_.Advance(start - Clock::UtcNow());
    }
    ++day_;
    player_.StartDay();
    return GoOn(seconds);
}

// StartDay is not called, so the day's fights add up and battles lost earlier today stay barred.
DayLine Playthrough::GoOn(double seconds) {
    player_.Play(seconds);
    return player_.Summary(day_);
}

}  // namespace quorvane::playthrough
