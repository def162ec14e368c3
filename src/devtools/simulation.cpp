/*
 * Carries the balance simulation from the end of one test battle to the start of the next.
 * ReBattleToTestBattle clears leftover effects, turns both records into summary texts, lets
 * HandleFixCondition count streaks, write teams and renew or restore the sides, and then starts
 * the next fight. A side in `state` loses members while it fights; its record in `test` keeps the
 * line-up, and a side that stays is refilled from it. Saving and summarising come before a reset,
 * because a reset empties the record. A side left empty ends the chain.
 */
#include "devtools/simulation.hpp"

#include <fstream>
#include <ranges>
#include <thread>

#include <fmt/format.h>

#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/gauges.hpp"
#include "battle/lifecycle.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "data/enemy_db.hpp"
#include "devtools/random_battler.hpp"
#include "devtools/test_battle.hpp"
#include "devtools/test_jewels.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"
#include "ui/home/power_saving.hpp"

namespace quorvane::Battle {
namespace {

std::function<void()> battleEnded;
const ResetAtShutdown Reset{battleEnded};

// In seconds, and waited twice in a rematch: before the battlers are set up and again before the
// fight begins, 4 in all.
constexpr float RematchDelay = 2;
// Both caps limit one count that a whole side shares. A first slot refused 1499 times brings the
// count from 1 to 1500 and gives up; the next slot raises it to 1501, over 1499, and is skipped
// without a try.
constexpr int AttemptCap = 1499;
constexpr int RefusalCap = 1500;
// One wait follows each of the first four failures, 19 seconds in all; the fifth failure ends the
// tries.
constexpr std::array<std::chrono::milliseconds, 4> CsvRetryWaits{
    std::chrono::milliseconds{1000}, std::chrono::milliseconds{3000}, std::chrono::milliseconds{5000},
    std::chrono::milliseconds{10000}};

/// The summary texts of the last rematch, enemies' and allies'.
std::vector<std::string> enemyDataString;
std::vector<std::string> allyDataString;
const ResetAtShutdown ResetTexts{enemyDataString, allyDataString};

/// Which side a regeneration fills.
struct Target {
    Battlers& side;
    Battlers& record;
    const char* failure;
};

Target Allies() {
    return {state.ally, test.allyRecord, "아군 생성 실패"};
}

// Creates an empty list when there is none, so that the reference has something to refer to.
Target Enemies() {
    if (!state.enemy) {
        state.enemy.emplace();
    }
    return {*state.enemy, test.enemyRecord, "적군 생성 실패"};
}

// Expects the newcomer as the last entry of the record and leaves that entry out of the
// comparison; on an empty record size() - 1 would wrap around. With the enhancer rule on, a
// newcomer with enhancer 2 is refused beside a member with 1, while one with 0 passes that rule.
bool Refused(const Battler& newcomer, const Battlers& record, const DeveloperSettings& settings) {
    const auto earlier = std::span{record}.first(record.size() - 1);
    const auto sameClass = [&](const BattlerPtr& member) { return member->mainClass == newcomer.mainClass; };
    const auto enhancer = [](const BattlerPtr& member) { return member->enhancer >= 1; };
    return (settings.doNotDuplicateClass && std::ranges::any_of(earlier, sameClass)) ||
           (settings.doNotDuplicateClassItIsEnhancer && newcomer.enhancer >= 1 &&
            std::ranges::any_of(earlier, enhancer));
}

// Appends without clearing, so callers empty both lists first. When the tries run out, the side
// stays shorter than partyMemberCount or even empty.
void Regenerate(const Target& target, const DeveloperSettings& settings) {
    int attempts = 0;
    for (int slot = 0; slot < settings.partyMemberCount; ++slot) {
        if (++attempts > AttemptCap) {
            Log::Developer("{}", target.failure);
            continue;
        }
        while (true) {
            // A generator that gives up counts as a refused try.
            if (const BattlerPtr made = CreateRandomBattler(settings)) {
                // Two battlers are built from the generated one, one for each list. They go in
                // before the check because Refused looks for the newcomer at the end of the
                // record.
                target.side.push_back(MakeTestBattler(*made, settings));
                target.record.push_back(MakeTestBattler(*made, settings));
                if (!Refused(*target.record.back(), target.record, settings)) {
                    break;
                }
                target.side.pop_back();
                target.record.pop_back();
            }
            if (++attempts >= RefusalCap) {
                Log::Developer("{}", target.failure);
                break;
            }
        }
    }
}

// Refills the side with everyone in the record, the fallen included.
void Rebuild(const Target& target) {
    target.side = target.record;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += text + "\n";
    }
    return joined;
}

/// A side's streak has ended after `streak` wins: the engine log tells of the fallen team and of its victor.
void LogBrokenStreak(int streak, const std::vector<std::string>& fallen, const std::vector<std::string>& victors) {
    Log::Info("{}연승깨짐!!\n{}\n\n깨버린 자 : \n{}", streak, Joined(fallen), Joined(victors));
}

// One side as WinnerStays and LoserStays see it, so that both serve allies and enemies alike.
// `wins` and `record` refer to the fields of `test`, so changes take effect there at once.
struct Party {
    Target (*sides)();
    int& wins;
    Battlers& record;
    const std::vector<std::string>& texts;
    void (*reset)(const DeveloperSettings&);
};

/// The winner stays; the loser's streak, if long enough, is written.
void WinnerStays(const Party& winner, const Party& loser, const DeveloperSettings& settings) {
    ++winner.wins;
    // Has to run before the loser's reset empties the record and its streak goes to 0. With
    // recordStreak 5, a team that falls after 5 wins is written, one with 4 is not.
    if (loser.wins >= settings.recordStreak) {
        LogBrokenStreak(loser.wins, loser.texts, winner.texts);
        SaveCSV(loser.record, loser.wins, settings);
    }
    if (settings.victoryTeamCapture) {
        Log::Developer(
            "{}", ToCsv(winner.record, 0,
                        &winner.record == &test.allyRecord ? test.allySkillsDataString : test.enemySkillsDataString));
    }
    loser.wins = 0;
    loser.reset(settings);
    Rebuild(winner.sides());
    // The streak is saved before the reset clears the record. The loser was reset above, so both
    // sides now start new with streaks of 0.
    if (winner.wins >= settings.streakMax) {
        SaveCSV(winner.record, winner.wins, settings);
        winner.reset(settings);
        Log::Developer("3000연승.. 리셋");
        winner.wins = 0;
    }
}

/// The loser stays; after `recordStreak` losses in a row it is written and both sides are new.
void LoserStays(const Party& loser, const Party& winner, const DeveloperSettings& settings) {
    Rebuild(loser.sides());
    winner.reset(settings);
    winner.wins = 0;
    // Here `wins` counts losses in a row. With recordStreak 5, the fifth loss writes the team and
    // renews it; its opponent was already renewed above.
    ++loser.wins;
    if (loser.wins >= settings.recordStreak) {
        Log::Developer("{}연패, 기록 후 리셋", settings.recordStreak);
        SaveCSV(loser.record, loser.wins, settings);
        test.allyWin = 0;
        test.enemyWin = 0;
        loser.reset(settings);
    }
}

void ResetBoth(const DeveloperSettings& settings) {
    EnemyReset(settings);
    AllyReset(settings);
}

// A whole number loses its fraction toward zero, so 12.9 becomes "12". Otherwise a widened
// single-precision value shows all its digits: 9.1F is written as 9.100000381469727.
std::string Number(double value, bool whole) {
    // The shortest text that reads back as this very double.
    return whole ? fmt::format("{}", static_cast<long long>(value)) : fmt::format("{}", value);
}

void AppendJewelCells(std::string& line, const Battler& member) {
    using enum StatType;
    struct Cell {
        StatType stat;
        bool whole;
    };
    // The order of the rows is the order of the CSV columns, and it differs from that of the jewel
    // code's Stats table.
    static constexpr std::array<Cell, 16> Cells{{{MaxHp, true},
                                                 {MaxMp, true},
                                                 {Atk, true},
                                                 {Matk, true},
                                                 {Evade, false},
                                                 {Accuracy, false},
                                                 {CriticalHit, false},
                                                 {CriticalResist, false},
                                                 {Speed, true},
                                                 {DefPercent, true},
                                                 {MdefPercent, true},
                                                 {CriticalDamage, false},
                                                 {CcHit, false},
                                                 {CcResist, false},
                                                 {HealCriticalDamage, false},
                                                 {HealCriticalHit, false}}};
    // One empty socket turns all 16 cells to "0", even if the other five jewels carry stats.
    const bool allWorn =
        member.jewel1 && member.jewel2 && member.jewel3 && member.jewel4 && member.jewel5 && member.jewel6;
    for (const Cell& cell : Cells) {
        line += (allWorn ? Number(JewelSum(member, cell.stat), cell.whole) : "0") + ",";
    }
}

constexpr std::size_t SkillCells = 12;
constexpr std::size_t TalentCells = 4;

// Writes exactly 12 cells. "a/b/" splits into "a", "b" and an empty last part, so two cells are
// filled and ten stay empty; codes past the twelfth are dropped.
void AppendSkill(std::string& line, std::string_view skillsText) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(skillsText, '/')) {
        parts.emplace_back(part.begin(), part.end());
    }
    for (std::size_t cell = 0; cell < SkillCells; ++cell) {
        line += fmt::format("{},", cell < parts.size() ? parts[cell] : std::string_view{});
    }
}

void AppendTalent(std::string& line, const Battler& member) {
    for (std::size_t cell = 0; cell < TalentCells; ++cell) {
        line += fmt::format("{},",
                            cell < member.talentList.size() ? EnumName(member.talentList[cell]) : std::string_view{});
    }
}

// The 48 cells are 8 of level, stats and race, 8 class points, 16 jewel sums, 12 skills and 4
// talents. Each helper must keep its count for every member, or the columns of later members move.
void AppendMember(std::string& line, const Battler& member, std::string_view skillsText) {
    line += fmt::format("{},{},{},{},{},{},{},{},", member.level, member.strength, member.dexterity,
                        member.intelligence, member.constitution, member.luck, member.wisdom, EnumName(member.race));
    line += fmt::format("{},{},{},{},{},{},{},{},", member.warrior, member.rogue, member.hunter, member.pyro,
                        member.cryo, member.enhancer, member.curse, member.holy);
    AppendJewelCells(line, member);
    AppendSkill(line, skillsText);
    AppendTalent(line, member);
}

std::vector<std::string> Summaries(const Battlers& record, const std::vector<std::string>& skillsTexts, bool ally) {
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < record.size(); ++index) {
        texts.push_back(MemberSummary(*record[index], ally, index < skillsTexts.size() ? skillsTexts[index] : ""));
    }
    return texts;
}

void ClearEffects() {
    state.deadAllies.clear();
    state.deadEnemies.clear();
    // Called only for its effect: it creates a missing enemy list, which the dereference below
    // needs.
    Enemies();
    for (const Battlers* side : {&state.ally, &*state.enemy}) {
        for (const BattlerPtr& battler : *side) {
            ClearCC(*battler, CcType::All);
            ClearTolerance(*battler);
        }
    }
}

}  // namespace

// There is room for one listener: a second call replaces the first.
void OnTestBattleEnded(std::function<void()> listener) {
    battleEnded = std::move(listener);
}

std::string MemberSummary(const Battler& member, bool ally, std::string_view skillsText) {
    return fmt::format(
        "힘 : {} 민첩 : {} 콘 : {} 럭 : {} 인트 : {} 위즈 : {} 종족 : {}\n스킬 : {}{}전사 : {} 도적 : {} "
        "사냥꾼 : {} 화염 : {}냉기 : {} 강화 : {} 저주 : {} 신성 : {}",
        member.strength, member.dexterity, member.constitution, member.luck, member.intelligence, member.wisdom,
        EnumName(member.race), skillsText, ally ? "\n\n\n" : "\n\n", member.warrior, member.rogue, member.hunter,
        member.pyro, member.cryo, member.enhancer, member.curse, member.holy);
}

// A team of three gives 3 x 48 + 1 = 145 cells, so the column of the streak depends on the team's
// size. An empty team gives the streak cell alone.
std::string ToCsv(const Battlers& team, int streak, const std::vector<std::string>& skillsTexts) {
    std::string line;
    for (std::size_t index = 0; index < team.size(); ++index) {
        AppendMember(line, *team[index], index < skillsTexts.size() ? skillsTexts[index] : "");
    }
    return line + fmt::format("{},", streak);
}

bool AppendCsvLine(const std::filesystem::path& file, std::string_view line, const Sleeper& sleep) {
    for (std::size_t attempt = 0;; ++attempt) {
        // Each try opens a new stream, as a failed one keeps its error state. Binary mode keeps
        // the line end a single "\n" on Windows.
        std::ofstream stream{file, std::ios::app | std::ios::binary};
        stream << line << '\n';
        // Pushes out the buffered text so that a write error shows in the check below; in the
        // destructor it would go unnoticed.
        stream.flush();
        if (stream) {
            return true;
        }
        if (attempt == CsvRetryWaits.size()) {
            return false;
        }
        sleep(CsvRetryWaits.at(attempt));
    }
}

// `team` has to be one of the two records in `test` itself: the skills texts are picked by its
// address, so a copy of the ally record would be paired with the enemies' texts.
void SaveCSV(const Battlers& team, int streak, const DeveloperSettings& settings) {
    if (!settings.saveResult) {
        return;
    }
    const auto& texts = &team == &test.allyRecord ? test.allySkillsDataString : test.enemySkillsDataString;
    const std::filesystem::path file = settings.fileName + ".csv";
    if (!AppendCsvLine(file, ToCsv(team, streak, texts),
                       [](std::chrono::milliseconds wait) { std::this_thread::sleep_for(wait); })) {
        Log::Warning("Could not write a line to {}", file.string());
    }
}

void AllyReset(const DeveloperSettings& settings) {
    state.ally.clear();
    test.allyRecord.clear();
    Regenerate(Allies(), settings);
}

void EnemyReset(const DeveloperSettings& settings) {
    const Target enemies = Enemies();
    enemies.side.clear();
    enemies.record.clear();
    if (settings.fixedSpecificEnemy && !settings.specificEnemy.empty()) {
        for (const std::string& name : settings.specificEnemy) {
            try {
                enemies.side.push_back(MakeTestBattler(*EnemyDB::GetData(name), settings));
            } catch (const std::exception& error) {
                Log::Warning("The test battle leaves out the enemy {}: {}", name, error.what());
            }
        }
        enemies.record = enemies.side;
        return;
    }
    Regenerate(enemies, settings);
}

void HandleFixCondition(const DeveloperSettings& settings) {
    // The empty side has lost. Should both be empty, the allies count as the winners.
    const bool alliesWon = Enemy().empty();
    const bool enemiesWon = !alliesWon && state.ally.empty();
    const Party allies{Allies, test.allyWin, test.allyRecord, allyDataString, AllyReset};
    const Party enemies{Enemies, test.enemyWin, test.enemyRecord, enemyDataString, EnemyReset};
    // Measured before the sides change. LosingFixed follows a losing run only between records of
    // equal size; 3 against 2 renews both sides.
    const bool sameSize = test.allyRecord.size() == test.enemyRecord.size();
    switch (settings.fixCondition) {
        case FixCondition::AllFixed:
            Rebuild(Allies());
            Rebuild(Enemies());
            return;
        case FixCondition::WinningFixed:
            if (alliesWon) {
                WinnerStays(allies, enemies, settings);
            } else if (enemiesWon) {
                WinnerStays(enemies, allies, settings);
            }
            return;
        case FixCondition::LosingFixed:
            if (alliesWon && sameSize) {
                LoserStays(enemies, allies, settings);
            } else if (enemiesWon && sameSize) {
                LoserStays(allies, enemies, settings);
            } else {
                ResetBoth(settings);
            }
            return;
        case FixCondition::NotFixed:
        case FixCondition::AllyFixed:
        case FixCondition::EnemyFixed:
            ResetBoth(settings);
            test.allyWin = 0;
            test.enemyWin = 0;
            return;
    }
}

Routine ReBattleToTestBattle() {
    ++test.battlesFought;
    Log::Developer("Test battle {} is over: {} allies and {} enemies stand", test.battlesFought, state.ally.size(),
                   Enemy().size());
    if (battleEnded) {
        battleEnded();
    }
    const DeveloperSettings& settings = DevTools::Settings();
    if (!settings.rebattleRandomGame) {
        co_return;
    }
    ClearEffects();
    // Made now because the next step may empty the records, while LogBrokenStreak still needs the
    // texts of the teams that just fought.
    enemyDataString = Summaries(test.enemyRecord, test.enemySkillsDataString, false);
    allyDataString = Summaries(test.allyRecord, test.allySkillsDataString, true);
    HandleFixCondition(settings);
    PowerSavingMode::SetTestBattleWins(LeadingStreak());
    // Reached, for example, when the generator ran out of tries or no named enemy could be loaded.
    // Returning without BattleStart means that no further rematch follows.
    if (state.ally.empty() || Enemy().empty()) {
        Log::Warning("The balance simulation stops: a side has no battler to fight with");
        co_return;
    }
    co_await WaitSeconds{RematchDelay};
    SetBattlerAndBattleStart();
    SetMaxGauge();
    View().SetUI();
    SetTugOfWarMaxHp();
    View().SetTugOfWar(false);
    co_await WaitSeconds{RematchDelay};
    // HandleFixCondition above still needed the skills texts of the finished fight; from here on
    // they describe the new records, for the next rematch to read.
    WriteSkillsDataStrings();
    BattleStart();
}

}  // namespace quorvane::Battle
