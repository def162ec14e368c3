/*
 * Turns a skill, a targeting rule or a battler's habit into the battlers that an action is aimed
 * at. SetTarget for an action goes through SkillTargets or BasicAttackTargets, which mostly hand a
 * rule to the other SetTarget; that one builds the lists for whole sides and leaves the rest to
 * SingleTarget, whose null becomes an empty list. Sides are read from the thread's battle state
 * and ordered front first, so index 0 is the front. Lists are returned by value, and the one thing
 * changed on a battler is a taunt that has ended.
 */
#include "battle/targeting.hpp"

#include <algorithm>
#include <iterator>
#include <limits>

#include "battle/battler.hpp"
#include "battle/skills/summons.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "data/chance.hpp"

namespace quorvane::Battle {
namespace {

using Rule = Skill::SkillTarget;

constexpr int PositionBehindThird = 3;
/// A battler must have more than this percent of its HP to be sacrificed from.
constexpr float SpareHpPercent = 10;

// The battler must be owned by a shared pointer, as shared_from_this() requires.
Battlers Only(Battler* battler) {
    return battler != nullptr ? Battlers{battler->shared_from_this()} : Battlers{};
}

/// The battler at that position, or the last one of a side that is too short.
Battler* At(const Battlers& side, std::size_t position) {
    // Emptiness is tested first because size() - 1 would wrap around on an empty side. On a side
    // of one, position 1 becomes min(1, 0) = 0, the front.
    return side.empty() ? nullptr : side[std::min(position, side.size() - 1)].get();
}

Battler* Back(const Battlers& side) {
    // size() is one past the end, which At() pulls back to the last battler.
    return At(side, side.size());
}

template <typename Predicate>
Battler* First(const Battlers& side, Predicate matches, Battler* otherwise = nullptr) {
    const auto found = std::ranges::find_if(side, [&](const BattlerPtr& battler) { return matches(*battler); });
    return found == side.end() ? otherwise : found->get();
}

// Searches from the back, so the match nearest the back wins, where First() takes the one nearest
// the front.
template <typename Predicate>
Battler* Last(const Battlers& side, Predicate matches, Battler* otherwise) {
    const auto found =
        std::find_if(side.rbegin(), side.rend(), [&](const BattlerPtr& battler) { return matches(*battler); });
    return found == side.rend() ? otherwise : found->get();
}

/// The first battler with the highest score above `floor`.
template <typename Score>
Battler* Highest(const Battlers& side, Score score, double floor = 0) {
    Battler* best = nullptr;
    for (const BattlerPtr& battler : side) {
        // The comparison is strict, so the battler nearer the front wins a tie, and a score equal
        // to the starting floor is not picked. With the default floor, a side where everyone
        // scores 0 gives null.
        if (const auto value = static_cast<double>(score(*battler)); value > floor) {
            floor = value;
            best = battler.get();
        }
    }
    return best;
}

bool IsVisible(const Battler& battler) {
    return !battler.IsHidden();
}

Battler* Weakest(const Battlers& side) {
    // Negating the ratio turns the lowest HP into the highest score: -0.3 beats -0.8. These scores
    // are not above 0, hence the lowest possible floor.
    const auto hurt = [](const Battler& battler) { return -battler.HpRatio(); };
    return Highest(side, hurt, std::numeric_limits<double>::lowest());
}

Battler* MostDebuffed(const Battlers& side) {
    // The floor of -1 lets a count of 0 win, so a side without debuffs yields its front battler
    // instead of null.
    return Highest(side, [](const Battler& battler) { return CheckCcCount(battler, CcType::Debuff); }, -1);
}

Battler* HealthiestComrade(Battler& self) {
    Battler* found = Highest(OwnSide(self), [&self](const Battler& battler) {
        // A score of 0 rules a battler out, as Highest() needs more than 0. A comrade with 500 HP
        // at exactly 10 percent loses to one with 300 HP at 40 percent.
        return &battler != &self && battler.GetHpPercent() > SpareHpPercent ? battler.hp : 0;
    });
    // With no comrade able to spare HP, the battler itself is the one picked.
    return found != nullptr ? found : &self;
}

Battler* AtRandom(const Battlers& side) {
    // Without this the range to draw from would be 0 to -1.
    if (side.empty()) {
        return nullptr;
    }
    return At(side, static_cast<std::size_t>(Calculator::GetRandom(0, static_cast<int>(side.size()) - 1)));
}

Battler* ByHabit(const Battler& self, const Battlers& opponents) {
    if (self.targeting == Character::Targeting::Back) {
        return Back(opponents);
    }
    // The second place falls back to the front when only one opponent stands.
    return At(opponents, self.targeting == Character::Targeting::Second ? 1 : 0);
}

/// Heals are not spent on the summoned friend.
Battlers AddTargetLowHpAlly(const Battler& self, const Skill* skill) {
    // A copy, so that leaving out the friend does not remove it from the battle. If the friend is
    // the only one standing, the result is empty.
    Battlers candidates = OwnSide(self);
    // A null skill means a basic attack that heals. A skill for the weakest ally that heals
    // nothing may still choose the friend.
    if (skill == nullptr || skill->healPercent > 0) {
        std::erase_if(candidates, [](const BattlerPtr& battler) { return IsSummonedFriend(*battler); });
    }
    return Only(Weakest(candidates));
}

/// The battler that a rule for a single target picks; null for any other rule.
Battler* SingleTarget(Battler& self, Rule rule) {
    const Battlers& own = OwnSide(self);
    const Battlers& opponents = OpposingSide(self);
    switch (rule) {
        case Rule::Targetted:
            return SetTargetForBasicAttack(self);
        case Rule::LowHpAlly:
            return Weakest(own);
        case Rule::HighHpValueAllyOver10:
            return HealthiestComrade(self);
        case Rule::FrontAlly:
            return At(own, 0);
        case Rule::DebuffAlly:
            return MostDebuffed(own);
        case Rule::HighHpValueAlly:
            return Highest(own, [](const Battler& battler) { return battler.hp; });
        case Rule::HighMaxHpValueAlly:
            return Highest(own, [](const Battler& battler) { return battler.maxHp; });
        case Rule::HighAtkOrMAtkValueAlly:
            return Highest(own, [](const Battler& battler) { return std::max(battler.atk, battler.matk); });
        case Rule::FrontEnemy:
            return At(opponents, 0);
        case Rule::SecondEnemy:
            return At(opponents, 1);
        case Rule::BackEnemy:
            return Back(opponents);
        case Rule::RandomEnemy:
            return AtRandom(opponents);
        case Rule::DebuffEnemy:
            return MostDebuffed(opponents);
        case Rule::BackNotSilence:
            // When every opponent is silenced the front one is taken, so the skill still has a
            // target. The stun rules below do the same.
            return Last(opponents, [](const Battler& battler) { return battler.silence < 1; }, At(opponents, 0));
        case Rule::FrontNotStun:
        case Rule::NotStunEnemy:
            return First(opponents, [](const Battler& battler) { return battler.stun < 1; }, At(opponents, 0));
        case Rule::DazeEnemy:
            // There is no fallback here or for the mark: when nobody fits, the target list is
            // empty.
            return First(opponents, [](const Battler& battler) { return battler.daze > 0; });
        case Rule::NotMarkedEnemy:
            return First(opponents, [](const Battler& battler) { return !battler.marked; });
        default:
            return nullptr;
    }
}

Battlers SkillTargets(Battler& self, const Skill& skill) {
    switch (skill.target) {
        case Rule::Self:
            return Only(&self);
        case Rule::TargettedAndSelf: {
            // Goes by the basic attack's choice, taunt included. The battler itself comes first in
            // the list, and stays alone there if no opponent is left.
            Battlers targets = SetTarget(self, Rule::Targetted);
            targets.insert(targets.begin(), self.shared_from_this());
            return targets;
        }
        case Rule::All:
            return state.battlers;
        case Rule::LowHpAlly:
            // Handled here and not by SetTarget(), because the plain rule in SingleTarget() would
            // also consider the summoned friend.
            return AddTargetLowHpAlly(self, &skill);
        default:
            return SetTarget(self, skill.target);
    }
}

Battlers BasicAttackTargets(Battler& self) {
    return self.CanLightHeal() ? AddTargetLowHpAlly(self, nullptr) : SetTarget(self, Rule::Targetted);
}

}  // namespace

Battler* SetTargetForBasicAttack(Battler& self) {
    const Battlers& opponents = OpposingSide(self);
    Battler* candidate = self.taunt > 0 ? self.tauntTarget.lock().get() : nullptr;
    if (candidate == nullptr) {
        // Reached without a taunt or when the taunter no longer exists. Zeroing the counter in the
        // second case stops the taunt from running on with nobody behind it.
        self.taunt = 0;
        candidate = ByHabit(self, opponents);
    }
    if (candidate != nullptr && IsVisible(*candidate)) {
        return candidate;
    }
    // Searches from the end that the habit prefers; the habit for the second place searches from
    // the front. If the second of three is hidden, the first is taken when visible. With nobody
    // visible the hidden candidate is returned, so callers can still get a hidden target.
    return self.targeting == Character::Targeting::Back ? Last(opponents, IsVisible, candidate)
                                                        : First(opponents, IsVisible, candidate);
}

Battlers SetTarget(Battler& self, const Skill* skill) {
    Battlers targets = skill != nullptr ? SkillTargets(self, *skill) : BasicAttackTargets(self);
    // Lists of several targets keep their hidden battlers, so an area skill reaches them.
    if (targets.size() == 1) {
        targets.front() = ReSearchTarget(*targets.front()).shared_from_this();
    }
    return targets;
}

Battlers SetTarget(Battler& self, Rule rule) {
    const Battlers& opponents = OpposingSide(self);
    switch (rule) {
        case Rule::AllEnemy:
            return opponents;
        case Rule::AllEnemyExceptFront:
            // A lone opponent is hit although it is the front one; of three, the last two are
            // returned.
            return opponents.size() > 1 ? Battlers(std::next(opponents.begin()), opponents.end()) : opponents;
        case Rule::AllAlly:
            return OwnSide(self);
        case Rule::AllAllyExceptSelf: {
            Battlers comrades = OwnSide(self);
            std::erase(comrades, self.shared_from_this());
            return comrades;
        }
        default:
            return Only(SingleTarget(self, rule));
    }
}

Battler& ReSearchTarget(Battler& target) {
    constexpr std::size_t StepsForward = 4;
    if (IsVisible(target)) {
        return target;
    }
    const Battlers& side = OwnSide(target);
    // A hidden target that is not at the back gives way to the visible battler nearest the back,
    // or stays the target if there is none.
    if (Back(side) != &target) {
        return *Last(side, IsVisible, &target);
    }
    // From the back the search walks forward, and settles for a hidden battler when it runs out of steps.
    Battler* choice = &target;
    // On a side of six whose back is hidden, this tries indexes 4, 3, 2 and 1 and stops at the
    // first visible one; the front at index 0 is out of reach. The size test keeps the index from
    // going below 0 on shorter sides.
    for (std::size_t step = 1; step <= StepsForward && step < side.size() && choice->IsHidden(); ++step) {
        choice = side[side.size() - 1 - step].get();
    }
    return *choice;
}

Battler& SetTargetConfuseState(Battler& self) {
    // Being hidden does not matter here. A battler alone on its side gets itself back.
    return *First(OwnSide(self), [&self](const Battler& battler) { return &battler != &self; }, &self);
}

int GetBattlePosition(const Battler& self) {
    const Battlers& side = OwnSide(self);
    // Compares addresses, so it finds this very battler. One no longer listed on its side gets 3,
    // the same as the fourth place and beyond.
    const auto found = std::ranges::find(side, &self, &BattlerPtr::get);
    return found == side.end() ? PositionBehindThird
                               : std::min(static_cast<int>(found - side.begin()), PositionBehindThird);
}

Battlers FrontOf(const Battlers& side, std::size_t count) {
    // The count is capped before it moves the iterator, which must not pass the end: asking for 3
    // of a side of 2 gives both.
    return {side.begin(), side.begin() + static_cast<std::ptrdiff_t>(std::min(count, side.size()))};
}

bool CheckTargetIsEnemyAndStealth(const Battler& self, const Battlers& targets) {
    // The size test comes first, so front() is not called on an empty list.
    return targets.size() == 1 && targets.front()->IsHidden() && targets.front()->isAlly != self.isAlly;
}

}  // namespace quorvane::Battle
