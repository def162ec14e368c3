/*
 * Builds a battler from a character and keeps its HP, mana and derived stats within their rules.
 * Construction copies the character, resolves its skills and then computes its stats. Changes to
 * HP go through SetHp, which holds the rules for enduring and for the dead, while the getters work
 * out buffs and debuffs on each call and leave the stored stats untouched.
 */
#include "battle/battler.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/arithmetic.hpp"
#include "battle/skills/skill_cache.hpp"
#include "battle/state.hpp"
#include "data/enemy_db.hpp"
#include "data/skill_list.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

using Battle::Raised;

constexpr int AttackSwingPercent = 30;
constexpr int SpeedSwingPercent = 30;
constexpr int DefenseSwing = 40;
constexpr double AimSwing = 35;
constexpr double EffectSwing = 40;
constexpr double HyperEvade = 90;
/// The percent of attack that Berserk grants for each percent of HP lost.
constexpr float BerserkRate = 0.6F;

constexpr int MaxTolerance = 75;
/// What the first, second, ... application adds to a tolerance; every later one adds the last.
constexpr std::array ToleranceSteps{25, 18, 14, 10, 7, 5, 4, 3, 2, 1};

/// +1 under a buff alone, -1 under a debuff alone; together they cancel.
int Swing(int upTurns, int downTurns) {
    return static_cast<int>(upTurns > 0) - static_cast<int>(downTurns > 0);
}

int Swung(int value, int swing, int percent) {
    // Without a swing the value skips single precision, which cannot hold every int above
    // 16,777,216.
    return swing == 0 ? value : Raised(value, swing * percent);
}

int WithBerserk(const Battler& battler, int attack) {
    if (!battler.HasTalent(Talent::Berserk)) {
        return attack;
    }
    // At 40% HP the bonus is 60 * 0.6 = 36 percent.
    const float percent = (100 - battler.GetHpPercent()) * BerserkRate;
    return Calculator::Truncate(Calculator::AddPercent(static_cast<float>(attack), percent));
}

int GetGreatCcTolerance(int earlierApplications) {
    return ToleranceSteps.at(std::min(static_cast<std::size_t>(earlierApplications), ToleranceSteps.size() - 1));
}

/// The source keeps a name drawn at random, for later waves and repeats.
const Character& Named(const Character& character) {
    character.ResolveRandomName();
    return character;
}

}  // namespace

// From 0 the points run 25, 43, 57, 67, 74 and then 75, where the cap cuts 79. The count goes on
// rising after that, so the step lookup has to clamp its index.
void Tolerance::Grow() {
    points = std::min(points + GetGreatCcTolerance(count++), MaxTolerance);
}

Battler::Battler(const Character& character)
    : Character(Named(character)), code(character.id), nextTargeting(character.temporaryTargeting) {
    // `code` has already taken the id from the source, so clearing the copy's own loses nothing.
    id.clear();
    isBattler = true;
    targeting = temporaryTargeting;
    SetSkillsData();
    SetStatus();
}

void Battler::SetSkillsData() {
    skillsData.clear();
    for (const std::string& skillCode : skills) {
        // A dropped code moves the later skills up, so an index into `skills` need not fit
        // `skillsData`.
        if (SkillPtr skill = Battle::TableSkill(skillCode)) {
            skillsData.push_back(std::move(skill));
        }
    }
}

void Battler::SetAddBattler() {
    // Must come first, because SetHp only lowers the HP of a battler whose death has been shown.
    deathShown = false;
    SetHp(maxHp);
    SetMp(maxMp);
}

// With 50 HP and the talent Endure, a blow of 80 gives -30, which becomes 1 and spends the
// survival; a further blow of 5 gives -4, which becomes 0. A battler that cannot endure keeps the
// negative value, so test for death with `hp <= 0`, not `hp == 0`. Landing on exactly 0 does not
// spend the survival.
void Battler::SetHp(int value) {
    if (deathShown) {
        hp = std::min(hp, value);
        return;
    }
    hp = std::min(value, maxHp);
    if (hp >= 0) {
        return;
    }
    if (endure) {
        hp = 0;
    } else if (endureSkillUse || HasTalent(Talent::Endure)) {
        hp = 1;
        endure = true;
    }
}

void Battler::SetMp(int value) {
    mp = std::min(value, maxMp);
}

void Battler::SetGauge(float value) {
    gauge = std::max(value, 0.0F);
}

void Battler::ReduceHP(int damage) {
    if (invincible > 0) {
        return;
    }
    SetHp(Battle::Difference(hp, damage));
    Battle::FlagTugOfWar(true);
}

// The two discounts do not add up; the larger wins. Truncation makes both turn the light heal's
// cost of 3 into 2 (from 2.25 and 2.7). There is no floor at 0 here or in SetMp, so the caller
// checks first that the cost can be paid, as CanLightHeal does with the full cost.
void Battler::ReductionMp(int cost) {
    constexpr int FreeCastChance = 15;
    if (HasTalent(Talent::ConsumeManaReduce25)) {
        cost = Battle::PercentOf(cost, 100 - 25);
    } else if (HasTalent(Talent::ConsumeManaReduce10)) {
        cost = Battle::PercentOf(cost, 100 - 10);
    }
    // The chance is drawn only for holders of the talent, so moving it ahead of the test would
    // change the random sequence for everyone else.
    if (HasTalent(Talent::NotConsumeMana15) && Battle::Chance(FreeCastChance)) {
        cost = 0;
    }
    SetMp(Battle::Difference(mp, cost));
}

int Battler::GetAtk() const {
    // Berserk multiplies the attack after the buff, with a truncation at each step: 200 under
    // attackUp is 260, and at 40% HP it becomes 353.
    return WithBerserk(*this, Swung(atk, Swing(attackUp, attackDown), AttackSwingPercent));
}

int Battler::GetMatk() const {
    return WithBerserk(*this, Swung(matk, Swing(magicAttackUp, magicAttackDown), AttackSwingPercent));
}

int Battler::GetSpeed() const {
    return Swung(speed, Swing(speedUp, speedDown), SpeedSwingPercent);
}

double Battler::GetEvade() const {
    // The hyper bonus stands apart from the swing, so evadeDown does not cancel it: a base of 10
    // under both gives 10 - 35 + 90 = 65.
    return evade + (Swing(evadeUp, evadeDown) * AimSwing) + (evadeHyperUp > 0 ? HyperEvade : 0);
}

double Battler::GetAccuracy() const {
    return accuracy + (Swing(accuracyUp, accuracyDown) * AimSwing);
}

double Battler::GetCcResist() const {
    return ccResist + (Swing(resistUp, resistDown) * EffectSwing);
}

double Battler::GetCcHit() const {
    return ccHit + (Swing(effectHitUp, effectHitDown) * EffectSwing);
}

double Battler::GetCriticalHit() const {
    return criticalHit + (Swing(criticalUp, criticalDown) * AimSwing);
}

int Battler::GetDefensePercent() const {
    // The swing adds points instead of scaling as it does for attack: 20 becomes 60 under a buff
    // and -20 under a debuff.
    return Battle::Sum(defPercent, Swing(defenseUp, defenseDown) * DefenseSwing);
}

int Battler::GetMagicDefensePercent() const {
    return Battle::Sum(mdefPercent, Swing(magicDefenseUp, magicDefenseDown) * DefenseSwing);
}

float Battler::GetHpPercent() const {
    // Converted before the multiplication, so that a large HP times 100 cannot overflow an int.
    return Battle::Ratio(static_cast<float>(hp) * 100, maxHp);
}

float Battler::GetMpPercent() const {
    return Battle::Ratio(static_cast<float>(mp) * 100, maxMp);
}

float Battler::HpRatio() const {
    return Battle::Ratio(static_cast<float>(hp), maxHp);
}

int Battler::MissingHp() const {
    return Battle::Difference(maxHp, hp);
}

SkillPtr Battler::GetSkillData(std::string_view skillCode) const {
    const auto found = std::ranges::find(skillsData, skillCode, &Skill::code);
    return found == skillsData.end() ? nullptr : *found;
}

std::string Battler::ShowName() const {
    return GetName(name, isAlly);
}

std::string Battler::ShowLevel() const {
    return std::to_string(level);
}

std::string Battler::GetName(const std::string& battlerName, bool isAlly) {
    if (isAlly || battlerName.empty()) {
        return battlerName;
    }
    const EnemyDB& enemies = Battle::BattleTables().enemyDB;
    // The lookup uses the full name, tag included; the tag is cut only from the text to be shown.
    // A name without a row is shown as it is, up to any "[".
    const std::optional<int> row = enemies.FindRow(battlerName);
    const std::string shown = row ? enemies.GetNameLangauge(*row, Battle::BattleTables().language) : battlerName;
    return shown.substr(0, shown.find('['));
}

BattlerPtr MakeBattler(const Character& character) {
    return std::make_shared<Battler>(character);
}

BattlerPtr RemakeBattler(const Battler& battler) {
    // Only the Character part is copied, so buffs, counters and HP stay behind. That part's id was
    // cleared when the battler was built, so `code` has to be carried over by hand.
    auto remade = MakeBattler(battler);
    remade->code = battler.code;
    return remade;
}

}  // namespace quorvane
