/*
 * Plays series of battles without a window and reduces them to percentages and averages. The
 * encounter functions turn game data into enemy waves and a party size, which RunTrial sets
 * against parties from MakeParty; ClimbTower and ClassWinPercents arrange their own battles. All
 * of them fight through Play. Each trial reseeds the shared dice before it builds a team, so its
 * rolls do not depend on what ran earlier. RunTrial and ClimbTower divide by their number of
 * battles, which must be above 0.
 */
#include "support/balance/trials.hpp"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "battle/headless.hpp"
#include "data/game.hpp"
#include "platform/random.hpp"

namespace quorvane::balance {
namespace {

constexpr int FullParty = 5;
constexpr int Seed = 1;
constexpr float PatienceSeconds = 900;

Battle::MatchResult Play(const Wave& party, const std::vector<Wave>& waves, BattleType type = BattleType::Stage) {
    Battle::Match match{
        .party = {}, .waves = waves, .type = type, .timeLimit = PatienceSeconds, .tables = &Game::tables};
    for (const CharacterPtr& member : party) {
        match.party.push_back({member});
    }
    return Battle::PlayBattle(std::move(match));
}

}  // namespace

Encounter StageEncounter(int stage) {
    // Stages 1 and 2 allow one character, 3 and 4 allow two, and from stage 5 on it is three.
    return {Game::stageDB.GetStageMonsterData(std::to_string(stage)), std::min(3, (stage + 1) / 2)};
}

Encounter BossEncounter(int code) {
    return {Game::bossStageDB.GetBossStageMonsterData(std::to_string(code))};
}

Encounter RaidEncounter(int code) {
    return {Game::raidStageDB.GetBossStageMonsterData(std::to_string(code)), FullParty};
}

Encounter RivalEncounter(int team) {
    Wave rivals;
    for (int member = 1; member <= FullParty; ++member) {
        // Five consecutive codes for each team: team 0 takes ar1-1 to ar1-5, team 1 takes ar1-6 to
        // ar1-10.
        const CharacterPtr rival = EnemyDB::GetDataCode(fmt::format("ar1-{}", team * FullParty + member));
        // The arena awakens its rivals at levels 20 and 30.
        rival->awaken = std::clamp(rival->level / 10 - 1, 0, 2);
        rivals.push_back(rival);
    }
    return {{rivals}, FullParty};
}

Encounter DungeonEncounter(const std::string& boss, int floor) {
    // The key has an opening bracket and no closing one: floor 3 is looked up as the boss's name
    // followed by "[3".
    Wave wave{EnemyDB::GetData(fmt::format("{}[{}", boss, floor))};
    if (boss == "마녀 사미라") {
        wave.push_back(EnemyDB::GetData(fmt::format("마법 인형[{}", floor)));
    }
    return {{wave}, FullParty};
}

Score RunTrial(const Encounter& encounter, const Standing& standing, int fights) {
    SeedRandom(Seed);
    int wins = 0;
    int unfinished = 0;
    float seconds = 0;
    for (int fight = 0; fight < fights; ++fight) {
        // The fight's number is the variant, so the lineups take turns; a multiple of four fights
        // weighs them equally.
        const Battle::MatchResult result = Play(MakeParty(standing, encounter.partySize, fight), encounter.waves);
        wins += result.Won() ? 1 : 0;
        // A battle without an outcome is counted here, and its seconds still enter the average.
        unfinished += result.outcome ? 0 : 1;
        seconds += result.seconds;
    }
    // Both divisions round down: 2 wins in 3 fights are 66 percent.
    return {100 * wins / fights, static_cast<int>(seconds) / fights, unfinished};
}

int ClimbTower(const Standing& standing, int climbs) {
    SeedRandom(Seed);
    int floors = 0;
    for (int climb = 0; climb < climbs; ++climb) {
        // Only the thousands of the record count as floors: 12345 adds 12.
        floors += Play(MakeParty(standing, FullParty, climb), {}, BattleType::Tower).towerRecord / 1000;
    }
    return floors / climbs;
}

std::map<Skill::Class, int> ClassWinPercents(const Standing& standing, int fights) {
    SeedRandom(Seed);
    std::map<Skill::Class, int> wins;
    std::map<Skill::Class, int> played;
    const auto record = [&](const Wave& team, bool won) {
        // A set, so that a class held twice by one team is counted once for that fight.
        std::set<Skill::Class> classes;
        for (const CharacterPtr& member : team) {
            classes.insert(member->mainClass);
        }
        for (const Skill::Class skillClass : classes) {
            ++played[skillClass];
            // Adding 0 still creates the entry, so a class that has lost every fight is reported
            // with 0. Both maps get the same keys, which keeps the division below from meeting a
            // zero.
            wins[skillClass] += won ? 1 : 0;
        }
    };
    for (int fight = 0; fight < fights; ++fight) {
        const Wave home = MakeRandomTeam(standing);
        const Wave away = MakeRandomTeam(standing);
        const auto outcome = Play(home, {away}).outcome;
        record(home, outcome == Battle::Outcome::Won);
        // The outcome is told from the home side, so its loss is the away team's win. Without an
        // outcome both teams have played and neither has won.
        record(away, outcome == Battle::Outcome::Lost);
    }
    for (auto& [skillClass, count] : wins) {
        count = 100 * count / played[skillClass];
    }
    return wins;
}

}  // namespace quorvane::balance
