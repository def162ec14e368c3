#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/types.hpp"
#include "data/character.hpp"
#include "data/skill.hpp"

namespace quorvane {

/// The scene handles of a battler's card. The battle view defines it; the rules never look inside.
struct BattlerCard;

/// How well a battler has learned to shrug off one kind of crowd control.
struct Tolerance {
    /// Taken off the chance of the next application.
    int points = 0;
    /// Applications so far.
    int count = 0;

    void Grow();
};

/// One combatant: a copy of a character, plus everything that a fight needs. Make one with MakeBattler().
struct Battler : Character, std::enable_shared_from_this<Battler> {
    static constexpr int LightHealMpCost = 3;

    /// Computes the stats and resolves the skills. HP, MP and the side are left to the battle's set-up.
    explicit Battler(const Character& character);
    Battler(const Battler&) = delete;
    Battler& operator=(const Battler&) = delete;
    Battler(Battler&&) = delete;
    Battler& operator=(Battler&&) = delete;
    ~Battler() = default;

    /// The id of the character that this battler was made from.
    std::string code;
    std::shared_ptr<BattlerCard> card;
    bool isAlly = false;

    int hp = 0;
    int maxHp = 0;
    int shield = 0;
    int mp = 0;
    int maxMp = 0;
    float gauge = 0;
    /// What the gauge gained in the last frame.
    float gaugeUpValue = 0;
    /// Actions taken in this wave.
    int turn = 0;
    /// Becomes `targeting` when the battler's next action ends.
    Targeting nextTargeting = Targeting::Front;

    // Computed by SetStatus(). The `item` fields are what gear, awakening and the portrait add to the base stats.
    int itemSTR = 0;
    int itemDEX = 0;
    int itemINT = 0;
    int itemCON = 0;
    int itemWIS = 0;
    int itemLUK = 0;
    int atk = 0;
    int matk = 0;
    int defPercent = 0;
    int mdefPercent = 0;
    int def = 0;
    int mdef = 0;
    int speed = 0;
    int dealAmplification = 0;
    double evade = 0;
    double accuracy = 0;
    double criticalHit = 0;
    double criticalResist = 0;
    double criticalDamage = 0;
    double ccHit = 0;
    double ccResist = 0;
    double healCriticalHit = 0;
    double healCriticalDamage = 0;
    int exploreExhaust = 0;
    /// The stats were set by hand, so SetStatus() leaves them alone.
    bool isDontSetStatus = false;

    // Status effects, each as the number of the carrier's own actions that it still lasts.
    int immune = 0;
    int invincible = 0;
    int silence = 0;
    int stun = 0;
    int taunt = 0;
    int confuse = 0;
    int daze = 0;
    int healReduction = 0;
    int hide = 0;
    int attackUp = 0;
    int attackDown = 0;
    int magicAttackUp = 0;
    int magicAttackDown = 0;
    int speedUp = 0;
    int speedDown = 0;
    int evadeUp = 0;
    int evadeDown = 0;
    int evadeHyperUp = 0;
    int accuracyUp = 0;
    int accuracyDown = 0;
    int resistUp = 0;
    int resistDown = 0;
    int effectHitUp = 0;
    int effectHitDown = 0;
    int defenseUp = 0;
    int defenseDown = 0;
    int magicDefenseUp = 0;
    int magicDefenseDown = 0;
    int criticalUp = 0;
    int criticalDown = 0;
    /// The carrier's hits push gauges back.
    int hangi = 0;
    /// The carrier can be neither pushed back nor slowed.
    int anjung = 0;
    /// The carrier's hits gain a magic part.
    int flame = 0;

    // A boss's immunities, which never run out.
    int immuneSilence = 0;
    int immuneStun = 0;
    int immuneTaunt = 0;
    int immuneConfuse = 0;
    int immunePoison = 0;

    Tolerance silenceTolerance;
    Tolerance stunTolerance;
    Tolerance tauntTolerance;
    Tolerance setCooldownTolerance;
    std::weak_ptr<Battler> tauntTarget;

    /// The turns left on each stack of regeneration.
    std::vector<int> energy;
    /// Stacks of damage over time, each the amounts of its ticks still to come.
    std::vector<std::vector<int>> turnDamage;
    std::vector<std::vector<int>> turnMagicDamage;
    /// Pain: added to every hit that this battler takes.
    int damaged = 0;
    /// The number of coming hits that are doubled.
    int deadlyCurse = 0;
    /// Uses so far of the skills that grow stronger with each use.
    int debilitate = 0;
    bool marked = false;

    /// A skill has granted the survival at 1 HP that the talent Endure gives.
    bool endureSkillUse = false;
    /// That survival is spent.
    bool endure = false;
    /// The bonus on the first attack is spent.
    bool firstAttack = false;
    /// This ally has lacked the mana for a skill at least once.
    bool requireMana = false;
    /// The death has been shown. The battler stays listed until the turn ends, but nothing lifts its HP any more.
    bool deathShown = false;

    std::vector<SkillPtr> skillsData;
    /// Where the next scan of a battler that uses its skills in order begins.
    std::size_t lastUseSkillIndex = 0;

    /// Recomputes every combat stat from the character's record.
    void SetStatus();
    /// Resolves `skills` into fresh records. Unknown codes are dropped.
    void SetSkillsData();
    /// Fills HP and MP, as for a battler that joins the fight.
    void SetAddBattler();
    void ClearEquipment();

    /// Caps the value at the maximum. Below 0, a battler that can endure stays at 1 HP, once.
    void SetHp(int value);
    void SetMp(int value);
    void SetGauge(float value);
    /// Takes HP, past the shield, unless the battler is invincible.
    void ReduceHP(int damage);
    /// Pays a mana cost, less what the mana talents save.
    void ReductionMp(int cost);

    // The stats under the present buffs and debuffs.
    [[nodiscard]] int GetAtk() const;
    [[nodiscard]] int GetMatk() const;
    [[nodiscard]] int GetSpeed() const;
    [[nodiscard]] double GetEvade() const;
    [[nodiscard]] double GetAccuracy() const;
    [[nodiscard]] double GetCcResist() const;
    [[nodiscard]] double GetCcHit() const;
    [[nodiscard]] double GetCriticalHit() const;
    [[nodiscard]] double GetCriticalResist() const { return criticalResist; }
    [[nodiscard]] int GetDefensePercent() const;
    [[nodiscard]] int GetMagicDefensePercent() const;
    [[nodiscard]] int GetDefense() const { return def; }
    [[nodiscard]] int GetMagicDefense() const { return mdef; }

    [[nodiscard]] float GetHpPercent() const;
    [[nodiscard]] float GetMpPercent() const;
    /// HP as a fraction of the maximum.
    [[nodiscard]] float HpRatio() const;
    [[nodiscard]] int MissingHp() const;
    [[nodiscard]] bool IsHidden() const { return hide > 0; }
    /// Whether its basic attack is the light heal, and it has the mana for one.
    [[nodiscard]] bool CanLightHeal() const { return basicAttack == BasicAttackType::Heal && mp >= LightHealMpCost; }
    /// The battler's skill of that Korean name, or null.
    [[nodiscard]] SkillPtr GetSkillData(std::string_view skillCode) const;

    [[nodiscard]] std::string ShowName() const;
    [[nodiscard]] std::string ShowLevel() const;
    /// An ally's name as it is; an enemy's in the game language, without the tag that follows a "[".
    static std::string GetName(const std::string& battlerName, bool isAlly);
};

BattlerPtr MakeBattler(const Character& character);
/// A fresh battler of the same character: stats, counters and gauge start anew.
BattlerPtr RemakeBattler(const Battler& battler);

}  // namespace quorvane
