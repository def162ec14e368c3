#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/state.hpp"
#include "battle/types.hpp"

/// Starting a battle and driving it.
namespace quorvane::Battle {

struct PartyMember {
    CharacterPtr character;
    /// The place in the player's roster. Helpers and scripted allies have none, and their stats are not checked.
    std::optional<int> rosterIndex = std::nullopt;
};

/// What the starter of a battle supplies, beside the type and the waves in `state`.
struct Setup {
    /// Front first.
    std::vector<PartyMember> party;
    /// Told how the battle ended, after its last sound was queued. A tutorial battle never ends by itself.
    std::function<void(Outcome)> onEnd = nullptr;
    /// Called instead of BattleStart() once the cards are shown, for a battle that a script directs.
    std::function<void()> script = nullptr;
    /// Seeds the battle's own random source; without one, a seed is drawn from GameRandom().
    std::optional<std::uint64_t> seed = std::nullopt;
    /// The tables that the battle reads; null for the client's own.
    const Tables* tables = nullptr;
};

/// Finds the helper character of an id, or null for any other id.
using HelperLookup = std::function<CharacterPtr(const std::string& id)>;

/// The party of those ids, from the helpers and the player's roster. Throws for an id that is neither.
std::vector<PartyMember> GetMySortieCharacters(const std::vector<std::string>& ids,
                                               const HelperLookup& findHelper = {});

/// Cancels what is left of the last battle of this thread and sets up a new one. The fighting begins 2 s later.
void Process(Setup setup);

/// Adds a frame's game time to the battle's clock and runs the whole steps that are due, at most MaxStepsAFrame;
/// time beyond those is dropped. Call it every frame, also between waves and after the end.
void Update(float frameSeconds);
/// Runs one step of StepSeconds, the whole of what the battle does in that time.
void Step();

inline constexpr int MaxStepsAFrame = 600;

// The single steps of a set-up, for scripts and test battles that build the sides themselves.

void ClearCharacterList();
void InitializeAverageDeal();
/// Makes the next wave the enemy side, which is absent when no wave is left.
void GetEnemyWave();
/// Readies both sides for the first wave: acting order, stats, full HP and MP, no gains yet.
void SetBattlerAndBattleStart();
/// Opens a wave's fighting: fresh stats and gauges, the talents that act at the start, and `battling`.
void BattleStart();
/// Call this after putting battlers into the sides of a running battle.
void AddBattlerSetting();
/// Marks every battler of the ally side as an ally.
void SetAllySwitch();
/// Counts both sides for the balance bar.
void SetTugOfWarMaxHp();

}  // namespace quorvane::Battle
