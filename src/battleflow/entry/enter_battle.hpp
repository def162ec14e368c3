#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/types.hpp"
#include "engine/routines/routine.hpp"

/// The pending battle, which the set-up window fills, and the way from there into the fight.
namespace quorvane::EnterBattle {

using BattleType = quorvane::BattleType;

/// The party, front first. It may hold one helper.
extern std::vector<std::string> sortiePartyCharactersId;
/// The mode last set up. It stays after the battle.
extern BattleType battleType;
/// The code of the stage, boss stage or raid.
extern std::string dungeonCode;
extern int dungeonLevel;
/// The rival's number, or the opponent's place in the arena's list.
extern int arenaNumber;
/// A `MapLevel`.
extern int labyrinthMapLevel;

/// The battle that the back end has fixed for the coming or running fight, which its claim names, and the seed of
/// its chance. Both are empty for a battle that pays nothing.
extern std::string battleId;
extern std::optional<std::uint64_t> battleSeed;

/// Whether the back end fixes this type of battle before it starts, and pays only what its own replay earns.
bool IsPaying(BattleType type);
/// Asks the back end to fix the pending battle, with the aims that the set-up window shows. On its "True" the fight's
/// waves, made from its seed (and, in an arena player fight, from the defence team that it names), are in
/// `Battle::state` when `onFixed` runs, and `StartFight` fields a copy of the party that matched the answer's digest.
/// `onRefused` follows a "False", `onFailure` an error, a lost answer or a party that the back end holds otherwise
/// (the records are then loaded again); the player has been told of those.
void FixBattle(std::function<void()> onFixed, std::function<void()> onRefused, std::function<void()> onFailure);

/// Checks the party, spends a key where the mode needs one, and starts the pending battle.
void Enter();
/// The same for the exploration that `SettingBattle::Explore` has set up. No button of the game leads here.
void EnterExplore();

/// Resets what belongs to one battle.
void InitializeThing();
/// The transition into the battle, which it then starts. Where "BeginBattle" went out with it, the fight waits for the
/// answer only if it has not come when the curtain is due to open, and a refusal opens it on the set-up window.
Routine DungeonEnterEffect();
/// Sets the battle of `Battle::state` going with the pending party.
void StartFight();
/// Hides the lists that lead to a battle.
void OffWindow();

std::string SortieCharacterListToString();

}  // namespace quorvane::EnterBattle

namespace quorvane::Calculator {

/// True when the party names someone who is neither on the roster nor a helper.
bool CheckSortiePartyCharacterID();
bool CheckSortiePartyUseHelper();
/// Whether the running battle, or the last, is in one of the four dungeons.
bool CheckThisBattleTypeIsDungeon();

}  // namespace quorvane::Calculator
