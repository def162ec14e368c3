#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/enum_names.hpp"
#include "data/fwd.hpp"

namespace quorvane {

/// One row of the skill table with its effect text parsed. Every battler has its own copies.
struct Skill {
    enum class Class : std::uint8_t {
        None,
        Warrior,
        Rogue,
        Hunter,
        Pyromancer,
        Cryomancer,
        Enhancer,
        Curse,
        Holy,
        ForMonster
    };
    enum class SkillTarget : std::uint8_t {
        None,
        Targetted,
        AllEnemy,
        Self,
        AllAlly,
        TargettedAndSelf,
        All,
        LowHpAlly,
        HighHpValueAllyOver10,
        FrontAlly,
        FrontEnemy,
        AllEnemyExceptFront,
        BackEnemy,
        DebuffAlly,
        DebuffEnemy,
        HighHpValueAlly,
        HighMaxHpValueAlly,
        HighAtkOrMAtkValueAlly,
        BackNotSilence,
        FrontNotStun,
        RandomEnemy,
        AllAllyExceptSelf,
        DazeEnemy,
        SecondEnemy,
        NotMarkedEnemy,
        NotStunEnemy,
        NotFrontEnemy
    };
    enum class SkillEffect : std::uint8_t {
        None,
        Normal,
        Debuff,
        Frost,
        Flame,
        Wind,
        Holy,
        Nature,
        Lightning,
        Dark,
        Poison
    };
    enum class SkillSound : std::uint8_t { None, RunningSkill };

    std::string name;         // the skill's code, its key in the table
    std::string code;         // the Korean name, by which the battle engine recognises particular skills
    std::string explanation;  // tokens not yet expanded
    Class skillClass = Class::None;
    int needMana = 0;
    int cooldown = 0;
    SkillTarget target = SkillTarget::None;
    int skillRequireClassLevel = 0;
    SkillEffect effect = SkillEffect::None;  // the trail
    std::string imageCode;
    SkillSound runningSkillSound = SkillSound::None;

    /// Effect values: 0 or empty unless the effect text names them.
    int damagePercent = 0;
    int perTurnDamage = 0;
    int perTurnDamageDuration = 0;
    int magicDamagePercent = 0;
    int perTurnMagicDamage = 0;
    int perTurnMagicDamageDuration = 0;
    int healPercent = 0;
    int selfHealPercent = 0;
    int recoveryPercent = 0;
    int selfRecoveryPercent = 0;
    int recoveryManaPercent = 0;
    int shield = 0;
    int shield2 = 0;
    int shield3 = 0;
    int attackCount = 0;
    std::string summon;
    int reductionNowHpPercent = 0;
    int additionalDamageOnHit = 0;
    int painFromMagicAtk = 0;
    int immune = 0;
    int invincible = 0;
    int silence = 0;
    int stun = 0;
    int taunt = 0;
    int confuse = 0;
    int gaugeReduction = 0;
    int healReduction = 0;
    int hide = 0;
    int attackReduction = 0;
    int magicAttackReduction = 0;
    int attackUp = 0;
    int magicAttackUp = 0;
    int speedUp = 0;
    int speedDown = 0;
    int evadeUp = 0;
    int evadeDown = 0;
    int evadeHyperUp = 0;
    int accuracyUp = 0;
    int accuracyDown = 0;
    int energy = 0;
    int hangi = 0;
    int resistUp = 0;
    int resistDown = 0;
    int effectHitUp = 0;
    int effectHitDown = 0;
    int defenseUp = 0;
    int magicDefenseUp = 0;
    int defenseDown = 0;
    int magicDefenseDown = 0;
    int criticalUp = 0;
    int criticalDown = 0;
    int anjung = 0;
    int gaugeUp = 0;
    int selfGaugeUp = 0;
    int skillCooldownReduction = 0;
    std::string setCooldown;
    int flame = 0;
    int atkAttach = 0;
    int selfAtkAttach = 0;
    int matkAttach = 0;
    int selfMAtkAttach = 0;
    int requireTurn = 0;
    std::string specialEffect;

    int realCooldown = 0;  // still to run in this battle

    /// Applies an effect text such as "d-150/stun-1/ignite".
    void ParseEffects(std::string_view function);
    void SetRealCooldown(int turns) { realCooldown = std::max(turns, 0); }

    std::string GetNameLanguage() const;
    std::string GetExplanationLanguage() const;
    std::string GetClassLanguage() const;
    /// Whether the character has enough points in this skill's class.
    bool CheckUsable(const Character& character) const;
};

/// The eight classes that take class points.
inline constexpr std::array PlayerClasses{Skill::Class::Warrior,    Skill::Class::Rogue,      Skill::Class::Hunter,
                                          Skill::Class::Pyromancer, Skill::Class::Cryomancer, Skill::Class::Enhancer,
                                          Skill::Class::Curse,      Skill::Class::Holy};

constexpr bool IsPlayerClass(Skill::Class skillClass) {
    return skillClass >= Skill::Class::Warrior && skillClass <= Skill::Class::Holy;
}

/// The Korean word of a player class, in the skill table and as a language key; empty for any other class.
std::string_view ClassWord(Skill::Class skillClass);

EnumNames MemberNames(Skill::Class);

}  // namespace quorvane
