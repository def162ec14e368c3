#pragma once

#include <string_view>
#include <vector>

#include "battle/types.hpp"

/// What all status effects share: the roll, the duration, the countdown, clearing and counting.
namespace quorvane::Battle {

/// The chance in percent, unclamped, that an effect of `self` lands on an opponent.
double GetEffectSuccessProbability(const Battler& self, const Battler& target, GreatCC kind);
/// Rolls for an effect and shows a resistance. An effect on one's own side always lands; one carried by a hit that
/// missed never does.
bool GetCCHitSuccess(const Battler& self, Battler& target, bool miss, GreatCC kind = GreatCC::None);

/// Lengthens a counter to `turns`, or to one more on oneself, so that the action under way does not use one up.
/// Durations never add up, and an immune target refuses a debuff.
void SetCc(const Battler& self, Battler& target, int Battler::* counter, int turns, CcType group);
/// Puts the mark on a target that is not immune.
void Mark(Battler& target);

/// Takes a turn off every counter of the battler whose action ends.
void ReduceCcCount(Battler& battler);
/// Removes the effects of a group. `All` also ends hiding and resets the count of turns taken.
void ClearCC(Battler& battler, CcType group);
void ClearTolerance(Battler& battler);
/// The number of active effects of a group. Hiding belongs to none.
int CheckCcCount(const Battler& battler, CcType group);

/// A row of the status panel.
struct StatusLine {
    /// A key of the language table.
    std::string_view label;
    /// Turns left; for pain, its size.
    int value;
    /// Shown in blue.
    bool beneficial;

    bool operator==(const StatusLine&) const = default;
};

/// One line for each effect on the battler, in the panel's order.
std::vector<StatusLine> StatusLines(const Battler& battler);

}  // namespace quorvane::Battle
