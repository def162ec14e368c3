// When a skill is worth using.
#include <algorithm>
#include <array>
#include <string_view>

#include "battle/arithmetic.hpp"
#include "battle/battler.hpp"
#include "battle/skills/skill_cache.hpp"
#include "battle/skills/skill_choice.hpp"
#include "battle/skills/special_effects.hpp"
#include "battle/skills/summons.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "battle/targeting.hpp"
#include "data/skill_list.hpp"
#include "data/tables.hpp"
#include "data/various_data.hpp"

namespace quorvane::Battle {
namespace {

using Rule = Skill::SkillTarget;

/// Below this fraction of its HP a battler is healed even if some of the heal goes to waste.
constexpr float LowHpRatio = 0.6F;
/// A battler shares its life only from this percent of its HP, and with one below the second percent even if some of
/// the gift goes to waste.
constexpr float LeastHpPercentToShareLife = 10;
constexpr float LowHpPercentToReceiveLife = 65;
/// A skill that also strikes its caster is used only above this percent of the caster's HP.
constexpr float LeastHpPercentToHitSelf = 30;

// An empty list gives false, so a condition built on this says no when there is nobody to look at.
// Null entries are not checked for, as every pointer is dereferenced.
template <typename Predicate>
bool Any(const Battlers& battlers, Predicate matches) {
    return std::ranges::any_of(battlers, [&](const BattlerPtr& battler) { return matches(*battler); });
}

// Either reason is enough: the missing HP takes in the whole amount, or the HP ratio is under
// lowRatio. With 1000 max HP and a heal of 500, a battler at 700 HP is passed over, one at 500
// qualifies by the missing HP, and one at 590 by the ratio of 0.59.
bool NeedsHealing(const Battler& battler, float amount, float lowRatio = LowHpRatio) {
    return static_cast<float>(battler.MissingHp()) >= amount || battler.HpRatio() < lowRatio;
}

/// Whether anyone whom a supporting skill can reach matches. Only three target rules count as supporting.
template <typename Predicate>
bool AnySupported(const Battler& self, const Skill& skill, Predicate matches) {
    if (skill.target == Rule::Self) {
        return matches(self);
    }
    // Any other target rule gives false whatever the state of the side, so callers that negate the
    // result get true for such a skill.
    return (skill.target == Rule::AllAlly || skill.target == Rule::LowHpAlly) && Any(OwnSide(self), matches);
}

bool HasBuff(const Battler& battler) {
    return CheckCcCount(battler, CcType::Buff) > 0;
}

bool HasDebuff(const Battler& battler) {
    return CheckCcCount(battler, CcType::Debuff) > 0;
}

// Conditions that follow from a skill's fields.

bool CheckHealCondition(Battler& self, const Skill& skill) {
    // Two rows of FieldRules lead here. The first requires healPercent of at least 1 and so always
    // passes this test; the second, for skills that only restore their caster, always ends inside
    // it. With 2000 max HP and a recovery of 10 percent the threshold is 200, so the skill is
    // worth using from 1800 HP downwards.
    if (skill.healPercent <= 0) {
        return NeedsHealing(self, static_cast<float>(Share(self.maxHp, skill.selfRecoveryPercent)));
    }
    const auto amount = static_cast<float>(Share(self.GetMatk(), skill.healPercent));
    return AnySupported(self, skill, [&](const Battler& battler) {
        // A summoned friend's wounds do not justify a heal for the side, but a summoned friend
        // that heals itself still counts, hence the exception for Self.
        return NeedsHealing(battler, amount) && (skill.target == Rule::Self || !IsSummonedFriend(battler));
    });
}

// True when nobody within reach lacks HP, and also when the skill's target rule is not a
// supporting one.
bool CheckFullHpSkillTarget(const Battler& self, const Skill& skill) {
    return !AnySupported(self, skill, [](const Battler& battler) { return battler.hp < battler.maxHp; });
}

bool WorthRegenerating(Battler& self, const Skill& skill) {
    return !CheckFullHpSkillTarget(self, skill);
}

bool WorthSharingLife(Battler& self, const Skill& /*skill*/) {
    // The gift is worked out once from the caster and then measured against the ally found by
    // LowHpAlly. For a gift of 300 and an ally with 1000 max HP, 700 HP is low enough because all
    // of it fits, while 800 is not. If no ally is found, the answer is no.
    const float gift = SharedLife(self);
    return self.GetHpPercent() >= LeastHpPercentToShareLife &&
           Any(SetTarget(self, Rule::LowHpAlly), [gift](const Battler& weakest) {
               return static_cast<float>(weakest.MissingHp()) >= gift ||
                      weakest.GetHpPercent() < LowHpPercentToReceiveLife;
           });
}

// Counter picks the battler's field at compile time, so one template serves stun, silence and
// taunt. A target whose counter is still running makes the skill a waste, and having no target at
// all also gives false.
template <int Battler::* Counter>
bool TargetIsFreeOf(Battler& self, const Skill& /*skill*/) {
    const Battler* target = SetTargetForBasicAttack(self);
    return target != nullptr && target->*Counter == 0;
}

// Reached only by taunts that are not aimed at a single target, since the row for those comes
// earlier in FieldRules.
bool StandsBehindFront(Battler& self, const Skill& /*skill*/) {
    return GetBattlePosition(self) != 0;
}

bool SurvivesOwnHit(Battler& self, const Skill& skill) {
    const auto survives = [&self](int attack, int coefficient) {
        // The hit comes on top of what is already in damaged. With 20 there, attack 400 and a
        // coefficient of 100, deal is 420: a caster with 421 HP survives, one with 420 does not.
        const int deal = Sum(self.damaged, Share(attack, coefficient));
        // Without the test of the coefficient, a kind of damage that the skill lacks could pass on
        // the strength of damaged alone.
        return coefficient >= 1 && deal >= 1 && deal < self.hp;
    };
    return self.GetHpPercent() > LeastHpPercentToHitSelf &&
           (survives(self.GetAtk(), skill.damagePercent) || survives(self.GetMatk(), skill.magicDamagePercent));
}

template <int Skill::* Field>
bool Sets(const Skill& skill) {
    return skill.*Field >= 1;
}

template <int Skill::* Field>
bool SetsOnOneTarget(const Skill& skill) {
    return skill.*Field >= 1 && skill.target == Rule::Targetted;
}

bool SharesLife(const Skill& skill) {
    return skill.specialEffect == "sosang";
}

bool HitsCaster(const Skill& skill) {
    return (skill.damagePercent >= 1 || skill.magicDamagePercent >= 1) &&
           (skill.target == Rule::Self || skill.target == Rule::TargettedAndSelf);
}

using Condition = bool (*)(Battler& self, const Skill& skill);

// The order of the rows matters. A taunt on one target has to meet its own row before the general
// taunt row, which asks about the caster's position instead of the target's counter. A skill that
// both heals and gives energy is judged as a heal.
struct FieldRule {
    bool (*appliesTo)(const Skill& skill);
    Condition holds;
};

/// For an efficient battler the first rule that applies to the skill decides.
constexpr std::array FieldRules{
    FieldRule{Sets<&Skill::healPercent>, CheckHealCondition},
    FieldRule{Sets<&Skill::selfRecoveryPercent>, CheckHealCondition},
    FieldRule{SharesLife, WorthSharingLife},
    FieldRule{SetsOnOneTarget<&Skill::stun>, TargetIsFreeOf<&Battler::stun>},
    FieldRule{SetsOnOneTarget<&Skill::silence>, TargetIsFreeOf<&Battler::silence>},
    FieldRule{SetsOnOneTarget<&Skill::taunt>, TargetIsFreeOf<&Battler::taunt>},
    FieldRule{Sets<&Skill::taunt>, StandsBehindFront},
    FieldRule{HitsCaster, SurvivesOwnHit},
    FieldRule{Sets<&Skill::energy>, WorthRegenerating},
};

// Conditions of the special effects.

bool SomeComradeIsHurt(Battler& self, const Skill& /*skill*/) {
    return Any(OwnSide(self), [](const Battler& comrade) { return comrade.GetHpPercent() <= 90; });
}

bool WorthDrainingByMagic(Battler& self, const Skill& /*skill*/) {
    // With magic attack 200 the threshold is 300 missing HP, or an HP ratio below the default of
    // 0.6.
    return NeedsHealing(self, 1.5F * static_cast<float>(self.GetMatk()));
}

bool WorthDrainingByForce(Battler& self, const Skill& /*skill*/) {
    return NeedsHealing(self, 1.5F * static_cast<float>(self.GetAtk()));
}

bool WorthDrainingAll(Battler& self, const Skill& /*skill*/) {
    // The threshold grows with the number of battlers: attack 200 and three of them make 360. The
    // ratio that overrides it is 0.5 here, stricter than the default.
    return NeedsHealing(self, 0.6F * static_cast<float>(self.GetAtk()) * static_cast<float>(Enemy().size()), 0.5F);
}

bool WorthCuringSelf(Battler& self, const Skill& /*skill*/) {
    return HasDebuff(self) || self.GetHpPercent() < 75;
}

bool CanBearSharedPain(Battler& self, const Skill& /*skill*/) {
    const int ownHit = Share(self.GetMatk(), 75);
    // The margin lets the hit exceed the caster's HP by up to nine points. Magic attack 400 gives
    // a hit of 300, which is accepted at 291 HP and refused at 290.
    return ownHit >= 1 && ownHit < Sum(self.hp, 10);
}

bool IsNearlySpent(Battler& self, const Skill& /*skill*/) {
    return self.GetHpPercent() <= 40;
}

bool CanSummonAgain(Battler& self, const Skill& skill) {
    const auto isCoolingSummon = [](const SkillPtr& own) { return !own->summon.empty() && own->realCooldown > 0; };
    // The caster must pay for this skill and the summon together: costs of 30 and 50 need 80 MP. A
    // code that yields no skill counts as not affordable.
    const auto affordsAlso = [&](std::string_view summonCode) {
        const SkillPtr summon = TableSkill(summonCode);
        return summon && self.mp >= Sum(skill.needMana, summon->needMana);
    };
    return std::ranges::any_of(self.skillsData, isCoolingSummon) &&
           (affordsAlso("골렘 소환") || affordsAlso("임프 소환"));
}

bool TargetHasBuff(Battler& self, const Skill& /*skill*/) {
    return Any(SetTarget(self, Rule::Targetted), HasBuff);
}

bool SomeOpponentHasBuff(Battler& self, const Skill& /*skill*/) {
    return Any(OpposingSide(self), HasBuff);
}

bool SomeComradeHasDebuff(Battler& self, const Skill& /*skill*/) {
    return Any(OwnSide(self), HasDebuff);
}

bool SomeOpponentIsUnmarked(Battler& self, const Skill& /*skill*/) {
    return Any(OpposingSide(self), [](const Battler& opponent) { return !opponent.marked; });
}

bool AllOpponentsAreMarked(Battler& self, const Skill& skill) {
    // With no opponents this is true, because the search for an unmarked one finds nothing.
    return !SomeOpponentIsUnmarked(self, skill);
}

bool SomeComradeSuffersTicks(Battler& self, const Skill& /*skill*/) {
    return Any(OwnSide(self),
               [](const Battler& comrade) { return !comrade.turnDamage.empty() || !comrade.turnMagicDamage.empty(); });
}

bool IsNotYetEnduring(Battler& self, const Skill& /*skill*/) {
    return !self.endureSkillUse;
}

bool IsBelowHalf(Battler& self, const Skill& /*skill*/) {
    return self.GetHpPercent() < 50;
}

bool HasCompany(Battler& self, const Skill& /*skill*/) {
    // The caster is itself a member of its side, so two means at least one comrade.
    return OwnSide(self).size() >= 2;
}

bool TargetCanBeFinished(Battler& self, const Skill& /*skill*/) {
    return Any(SetTarget(self, Rule::Targetted), [](const Battler& target) {
        // Bosses have a threshold of their own in the data. The comparison includes the limit: if
        // the value were 20, a target with 200 of 1000 HP would qualify.
        const bool boss = target.monsterGrade == Character::MonsterGrade::Boss;
        return target.GetHpPercent() <=
               static_cast<float>(BattleTables().variousDataDB.GetInt(boss ? "isdP2" : "isdP"));
    });
}

bool LargestComradeIsFailing(Battler& self, const Skill& /*skill*/) {
    return Any(SetTarget(self, Rule::HighMaxHpValueAlly),
               [](const Battler& largest) { return largest.GetHpPercent() <= 40; });
}

bool SomeComradeHasFallen(Battler& self, const Skill& /*skill*/) {
    return !DeadOfOwnSide(self).empty();
}

bool SomeComradeHasHpToSpare(Battler& self, const Skill& /*skill*/) {
    return Any(OwnSide(self), [](const Battler& comrade) { return comrade.GetHpPercent() > 10; });
}

// Blocks a skill outright wherever its row in Prerequisites is the one that decides.
bool Never(Battler& /*self*/, const Skill& /*skill*/) {
    return false;
}

// The text must match the whole field, including case. Rows compare specialEffect unless they name
// another field, as the one that looks at the skill's code does.
struct SpecialRule {
    std::string_view text;
    Condition holds;
    /// The field of the skill that must equal `text`.
    std::string Skill::* field = &Skill::specialEffect;
};

/// These save an efficient battler from wasting a skill.
constexpr std::array EconomyRules{
    SpecialRule{"rapidHeal", SomeComradeIsHurt},   SpecialRule{"drain", WorthDrainingByMagic},
    SpecialRule{"selfcure", WorthCuringSelf},      SpecialRule{"drainAttack", WorthDrainingByForce},
    SpecialRule{"drainAll", WorthDrainingAll},     SpecialRule{"cayne", CanBearSharedPain},
    SpecialRule{"suicidebomb", IsNearlySpent},     SpecialRule{"initSkillCoolRandom1", CanSummonAgain},
    SpecialRule{"dispel", TargetHasBuff},          SpecialRule{"allpel", SomeOpponentHasBuff},
    SpecialRule{"cure", SomeComradeHasDebuff},     SpecialRule{"pyosik", SomeOpponentIsUnmarked},
    SpecialRule{"chill", SomeComradeSuffersTicks},
};

/// These hold for every battler.
constexpr std::array Prerequisites{
    SpecialRule{"habu", AllOpponentsAreMarked},
    SpecialRule{"endure", IsNotYetEnduring},
    SpecialRule{"liberation", IsBelowHalf},
    SpecialRule{"고양", HasCompany, &Skill::code},
    SpecialRule{"curses", HasCompany},
    SpecialRule{"instantdeath", TargetCanBeFinished},
    SpecialRule{"Recycle", LargestComradeIsFailing},
    SpecialRule{"solution", Never},
    SpecialRule{"chigi", Never},
    SpecialRule{"ressr", SomeComradeHasFallen},
    SpecialRule{"curse", SomeComradeHasHpToSpare},
};

/// The first condition that concerns the skill, or null.
Condition ConditionOf(const Skill& skill, bool efficient) {
    if (efficient) {
        for (const FieldRule& rule : FieldRules) {
            if (rule.appliesTo(skill)) {
                // The search ends here, so the special effect of a skill that a field rule covers
                // is not looked at for an efficient battler.
                return rule.holds;
            }
        }
    }
    const auto concerns = [&skill](const SpecialRule& rule) { return skill.*rule.field == rule.text; };
    // Other battlers skip this table even on a match and go on to the prerequisites.
    if (const auto* rule = std::ranges::find_if(EconomyRules, concerns); efficient && rule != EconomyRules.end()) {
        return rule->holds;
    }
    const auto* rule = std::ranges::find_if(Prerequisites, concerns);
    return rule != Prerequisites.end() ? rule->holds : nullptr;
}

}  // namespace

bool IsWorthUsing(Battler& self, const Skill& skill) {
    // Such a skill is decided by the caster's own hangi alone, before either kind of rule is
    // consulted.
    if (skill.hangi >= 1) {
        return self.hangi == 0;
    }
    const Condition holds = ConditionOf(skill, self.useSkillEfficient == Character::UseSkillEfficient::Efficient);
    // Null means that no rule concerns the skill, which makes it usable at any time.
    return holds == nullptr || holds(self, skill);
}

}  // namespace quorvane::Battle
