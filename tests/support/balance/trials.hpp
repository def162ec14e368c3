#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/balance/reference_party.hpp"

/// Many battles of the real engine against the game's tables. Each trial seeds the dice itself.
namespace quorvane::balance {

/// What a party meets, and how many may go.
struct Encounter {
    std::vector<Wave> waves;
    int partySize = 3;
};

/// The first stages are met before the player has recruited a full party.
Encounter StageEncounter(int stage);
Encounter BossEncounter(int code);
Encounter RaidEncounter(int code);
Encounter RivalEncounter(int team);  // counted from 0
/// `boss` is the Korean name of a dungeon's boss.
Encounter DungeonEncounter(const std::string& boss, int floor);

struct Score {
    int winPercent = 0;
    int seconds = 0;  // of an average fight
    int unfinished = 0;
};

Score RunTrial(const Encounter& encounter, const Standing& standing, int fights);

/// The floors of the tower that a party of five clears on average.
int ClimbTower(const Standing& standing, int climbs);

/// For each class, the percentage of random three-against-three fights won by the teams that hold it.
std::map<Skill::Class, int> ClassWinPercents(const Standing& standing, int fights);

}  // namespace quorvane::balance
