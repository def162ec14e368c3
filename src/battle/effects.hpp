#pragma once

#include <cstdint>
#include <string_view>

#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/types.hpp"

/// The single effects that skills are made of. In each, `self` causes the effect, `target` receives it, and `miss`
/// says that the hit which carries it missed.
namespace quorvane::Battle {

/// A buff or debuff that lasts some turns. Call it like a function: `AttackUp(self, target, miss, turns)`.
struct TimedEffect {
    enum class Heard : std::uint8_t { WhenLanded, Always };

    int Battler::* counter;
    CcType group;
    std::string_view sound;
    Heard heard = Heard::WhenLanded;

    void operator()(const Battler& self, Battler& target, bool miss, int turns) const;
};

constexpr TimedEffect StatDown(int Battler::* counter, TimedEffect::Heard heard = TimedEffect::Heard::WhenLanded) {
    return {counter, CcType::Debuff, Clip::Downgrade, heard};
}

constexpr TimedEffect StatUp(int Battler::* counter, TimedEffect::Heard heard = TimedEffect::Heard::Always) {
    return {counter, CcType::Buff, Clip::Upgrade, heard};
}

inline constexpr TimedEffect AttackReduction = StatDown(&Battler::attackDown);
inline constexpr TimedEffect MagicAttackReduction = StatDown(&Battler::magicAttackDown);
inline constexpr TimedEffect AccuracyDown = StatDown(&Battler::accuracyDown);
inline constexpr TimedEffect HealReduction = StatDown(&Battler::healReduction);
inline constexpr TimedEffect ResistDown = StatDown(&Battler::resistDown);
inline constexpr TimedEffect EffectHitDown = StatDown(&Battler::effectHitDown);
inline constexpr TimedEffect DefenseDown = StatDown(&Battler::defenseDown);
inline constexpr TimedEffect MagicDefenseDown = StatDown(&Battler::magicDefenseDown);
inline constexpr TimedEffect EvadeDown = StatDown(&Battler::evadeDown);
inline constexpr TimedEffect CriticalDown = StatDown(&Battler::criticalDown, TimedEffect::Heard::Always);
inline constexpr TimedEffect AttackUp = StatUp(&Battler::attackUp, TimedEffect::Heard::WhenLanded);
inline constexpr TimedEffect MagicAttackUp = StatUp(&Battler::magicAttackUp, TimedEffect::Heard::WhenLanded);
inline constexpr TimedEffect SpeedUp = StatUp(&Battler::speedUp, TimedEffect::Heard::WhenLanded);
inline constexpr TimedEffect EvadeUp = StatUp(&Battler::evadeUp);
inline constexpr TimedEffect EvadeHyperUp = StatUp(&Battler::evadeHyperUp);
inline constexpr TimedEffect AccuracyUp = StatUp(&Battler::accuracyUp);
inline constexpr TimedEffect ResistUp = StatUp(&Battler::resistUp);
inline constexpr TimedEffect EffectHitUp = StatUp(&Battler::effectHitUp);
inline constexpr TimedEffect DefenseUp = StatUp(&Battler::defenseUp);
inline constexpr TimedEffect MagicDefenseUp = StatUp(&Battler::magicDefenseUp);
inline constexpr TimedEffect CriticalUp = StatUp(&Battler::criticalUp);
inline constexpr TimedEffect Hangi{&Battler::hangi, CcType::Buff, Clip::Cold};
inline constexpr TimedEffect Anjung{&Battler::anjung, CcType::Buff, Clip::Protect, TimedEffect::Heard::Always};
inline constexpr TimedEffect Flame{&Battler::flame, CcType::Buff, {}};
inline constexpr TimedEffect Immune{&Battler::immune, CcType::Buff, Clip::Protect};
inline constexpr TimedEffect Invincible{&Battler::invincible, CcType::Buff, Clip::Protect};

// Crowd control. A boss may be immune to each, and all but confusion grow harder to land each time.
void Silence(const Battler& self, Battler& target, bool miss, int turns);
void Stun(const Battler& self, Battler& target, bool miss, int turns);
void Confuse(const Battler& self, Battler& target, bool miss, int turns);
void Taunt(Battler& self, Battler& target, bool miss, int turns);

void SpeedDown(const Battler& self, Battler& target, bool miss, int turns);
void SpeedDownUnresistable(const Battler& self, Battler& target, int turns);
void Hide(const Battler& self, Battler& target, int turns);
/// Adds a stack of regeneration.
void Energy(const Battler& self, Battler& target, bool miss, int turns);

void GaugeReduction(const Battler& self, Battler& target, bool miss, int percent);
void GaugeUpSkill(const Battler& self, Battler& target, bool miss, int percent);

// Shields do not add up: the larger one stays.
void ShieldProportionForMaxHp(const Battler& self, int percent, Battler& target);
void ShieldProportionForMagicAtk(const Battler& self, int percent, Battler& target);
void ShieldProportionForAtkAndMatk(const Battler& self, int percent, Battler& target);

// Each adds a stack of damage over time, with every tick rolled now.
void PerTurnDamage(const Battler& self, Battler& target, bool miss, const Skill& skill);
void PerTurnMagicDamage(const Battler& self, Battler& target, bool miss, const Skill& skill);

// Pain.
void SetDamaged(const Battler& self, Battler& target, int value);
/// Pain as a percentage of the last hit's deal.
void AdditionalDamageOnHit_ItIsPain(const Battler& self, Battler& target, bool miss, int percent);
void PainFromMagicAtk(const Battler& self, Battler& target, bool miss, int percent);
void NaturalRecoveryDamaged(Battler& battler);
void ReductionDamagedWhenHit(Battler& battler);

// Cooldowns.
/// The countdown at the start of a turn, which a stun stops.
void ReduceCooldown(const Battler& battler);
void CooldownReduction(const Battler& self, Battler& target, bool miss, int turns);
/// Delays every skill of the target by a number of turns or, for "max", sets it to its whole cooldown.
void SetCooldown(const Battler& self, Battler& target, bool miss, std::string_view cooldownValue);
/// Starts the skill's cooldown, so that a cooldown of n blocks its owner's next n actions.
void SetCooldown(Skill& skill);

// Additions to the raw attack, which last until the next wave.
void AttackAttach(const Battler& self, Battler& target, bool miss, int value);
void MagicAttackAttach(const Battler& self, Battler& target, bool miss, int value);

/// Cuts the target's present HP, whatever protects it.
void ReductionNowHpPercent(Battler& target, int percent);

}  // namespace quorvane::Battle
