/*
 * Fills a database once with ready-made accounts whose level, gear and scores all follow from one
 * strength between 0 and 1. The entry function checks a mark, builds one `Seeder`, and asks it for
 * accounts of rising strength. The seeder sorts the skill and equipment tables by class and by
 * slot and grade when it is built, and each account then draws its team from those lists. Every
 * character is trained and outfitted before the defence deck is filled and the player saved. The
 * mark is written after the last account.
 */
#include "server/seeding.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "data/equipment_rules.hpp"
#include "data/growth.hpp"
#include "data/naming.hpp"
#include "data/skill_rules.hpp"
#include "data/strings.hpp"
#include "data/tower_rules.hpp"
#include "platform/random.hpp"
#include "server/content.hpp"
#include "server/jewels.hpp"
#include "server/player.hpp"
#include "server/storage/marks.hpp"

namespace quorvane::server {
namespace {

constexpr std::string_view SeededMark = "seeded";

/// A figure of the weakest account and of the strongest.
struct Spread {
    int weakest;
    int strongest;

    // The ends come out exactly, and halves round away from zero: `TowerFloor` at 0.5 is 41.5, so
    // floor 42.
    [[nodiscard]] int At(double strength) const {
        return static_cast<int>(std::lround(std::lerp(weakest, strongest, strength)));
    }
};

constexpr Spread ArenaScore{760, 1900};
constexpr Spread TowerFloor{3, 80};
constexpr Spread Level{16, Character::MaxLevel};
constexpr Spread GearGrade{2, 7};
constexpr Spread GearUpgrade{2, 18};
constexpr Spread Awakening{0, 4};
// Grade 0 stands for no jewels at all, which `Outfit` tests for.
constexpr Spread JewelGrade{0, MaxJewelGrade};
/// Above 1, more accounts are near the bottom, where every player starts.
constexpr double Crowding = 1.6;

/// The top tier is for characters made with a creation stone.
constexpr int HighestCommonTier = SkillRules::TopTier - 1;
constexpr int MostSecondsLeft = 120;

/// Builds accounts from the skills and the equipment that the tables offer to players.
class Seeder {
public:
    explicit Seeder(const World& world) : world_(world) {
        const Tables& tables = world.content.tables;
        for (int row = 1; row < tables.skillListDB.LineSize(); ++row) {
            if (!tables.skillListDB.IsMonsterOnly(row)) {
                SkillPtr skill = tables.skillListDB.GetSkta(tables.skillListDB.Cell(row, 0), tables.language);
                skills_[skill->skillClass].push_back(skill);
            }
        }
        for (int row = 1; row < tables.equipmentDB.LineSize(); ++row) {
            // Made without upgrades, for its type, grade and attack figures only. `Outfit` asks
            // for the chosen piece again by its code, with the upgrade that the strength calls
            // for.
            EquipmentPtr piece = EquipmentData::GetEquipmentData(tables.equipmentDB.Cell(row, 0), 0, false, tables);
            gear_[{piece->type, piece->grade}].push_back(piece);
        }
    }

    /// `strength` runs from 0 to 1.
    void AddAccount(double strength) {
        const Account account = Accounts::Create(world_.database, world_.now, true);
        Player player(world_, account);
        // The account must exist before a name can be claimed for it, and the player then takes
        // the very name that was accepted.
        player.Create(ClaimName(account));
        PlayerData& data = player.Data();
        data.arenaScore = ArenaScore.At(strength);
        // The floor is multiplied up and a small random rest added, so that accounts that reached
        // the same floor can still differ in their records.
        data.getTowerReward =
            TowerFloor.At(strength) * TowerRules::RecordPerFloor + random_.Between(0, MostSecondsLeft);

        // Dealing from a shuffled copy gives each slot its own entry of `PlayerClasses`, where
        // separate draws could repeat one. `at` throws if the deck ever has more slots than there
        // are classes.
        auto classes = PlayerClasses;
        random_.Shuffle(classes);
        for (std::size_t slot = 0; slot < data.arenaDefenseDeck.size(); ++slot) {
            const auto race =
                static_cast<Character::Race>(random_.Between(1, static_cast<int>(Character::Race::Undead)));
            Character& member = player.AddCharacter(FirstName(), race, classes.at(slot));
            Train(member, strength);
            Outfit(member, strength);
        }
        // The sturdiest stand in front.
        std::ranges::sort(data.characters, std::greater{}, &Character::constitution);
        // Must follow the sort, since the deck takes the ids in roster order. One id is written
        // for each character, so the roster may not be longer than the deck.
        std::ranges::transform(data.characters, data.arenaDefenseDeck.begin(), &Character::id);
        player.Save();
    }

private:
    static std::string FirstName() { return std::string(Trim(Calculator::RandomName())); }

    /// The number leaves the plain names to people.
    std::string ClaimName(const Account& account) {
        // A name that the database turns down is dropped, and both the name and the number are
        // drawn again.
        while (true) {
            std::string name = fmt::format("{}{}", FirstName(), random_.Between(10, 99));
            if (Accounts::TrySetDisplayName(world_.database, account.id, name)) {
                return name;
            }
        }
    }

    // Each skill of the class votes: magic damage or healing counts 1, physical damage counts -1,
    // and a skill with both or neither counts 0. Three magic skills, one physical and one mixed
    // give 2, a caster. A tie, or a class without skills, is not a caster.
    bool IsCaster(Skill::Class skillClass) {
        int balance = 0;
        for (const SkillPtr& skill : skills_[skillClass]) {
            balance +=
                (skill->magicDamagePercent + skill->healPercent > 0 ? 1 : 0) - (skill->damagePercent > 0 ? 1 : 0);
        }
        return balance > 0;
    }

    // Level and awakening are set first, because `Calculator` works out the free points from the
    // member as it stands. `Outfit` asks `IsCaster` again, so that gear and stats follow the same
    // choice.
    void Train(Character& member, double strength) {
        // The random part sets teammates slightly apart: at strength 0 the level lies from 14 to
        // 16.
        member.level = Level.At(strength) - random_.Between(0, 2);
        member.awaken = member.level >= world_.content.Int("awakenUnlock") ? Awakening.At(strength) : 0;

        const bool caster = IsCaster(member.mainClass);
        member.basicAttack = caster ? Character::BasicAttackType::MagicHit : Character::BasicAttackType::NormalHit;
        const auto attack = caster ? &BaseStats::intelligence : &BaseStats::strength;
        const auto support = caster ? &BaseStats::wisdom : &BaseStats::dexterity;
        // Repeats act as weights. With even picks, 60 points come to about 30 in the attack stat,
        // 20 in constitution and 10 in the support stat.
        const std::array favoured{attack, attack, attack, &BaseStats::constitution, &BaseStats::constitution, support};
        // The rest is counted anew after each raised stat, which is what ends the loop.
        while (Calculator::GetRemainStatPoint(member) > 0) {
            ++(member.*random_.Pick(favoured));
        }

        const int points = std::min(SkillRules::TopTier, 1 + Calculator::GetRemainSkillPoint(member));
        member.SetClassPoints(member.mainClass, points);
        std::vector<SkillPtr> known = skills_[member.mainClass];
        random_.Shuffle(known);
        // The smaller of the two limits holds: a skill must be within the class points, and one of
        // the top tier is dropped even where the points would reach it.
        std::erase_if(known, [&](const SkillPtr& skill) {
            return skill->skillRequireClassLevel > std::min(points, HighestCommonTier);
        });
        // The list was shuffled before this cut, so chance decides which skills stay. Taking the
        // smaller size means the list can only shrink and gains no null entries. The sort below
        // then puts the highest requirements first.
        known.resize(std::min(known.size(), static_cast<std::size_t>(Calculator::MaxSkillCount(member))));
        std::ranges::sort(known, std::greater{}, &Skill::skillRequireClassLevel);
        std::ranges::transform(known, std::back_inserter(member.skills), &Skill::name);
        member.usableSkills = member.skills;
    }

    void Outfit(Character& member, double strength) {
        const Tables& tables = world_.content.tables;
        const bool caster = IsCaster(member.mainClass);
        for (const Equipment::EquipType slot : EquipSlots) {
            // A copy, so that the filter leaves the shared list whole. A slot and grade without
            // pieces give an empty list, and the slot is then left as it was.
            std::vector<EquipmentPtr> fitting = gear_[{slot, GearGrade.At(strength)}];
            // Drops only what serves the other kind of fighter alone. A piece with both attack
            // figures, or with neither, fits everyone.
            std::erase_if(fitting, [&](const EquipmentPtr& piece) {
                return caster ? piece->atk > 0 && piece->matk == 0 : piece->matk > 0 && piece->atk == 0;
            });
            if (!fitting.empty()) {
                const EquipmentPtr& piece = random_.Pick(fitting);
                // Accessories stay at upgrade 0 at every strength; other pieces get 10 at strength
                // 0.5.
                const int upgrade = Calculator::CheckThisEquipmentIsAccessory(*piece) ? 0 : GearUpgrade.At(strength);
                member.Slot(slot) = EquipmentData::GetEquipmentData(piece->itemCode, upgrade, false, tables);
            }
        }
        if (const int grade = JewelGrade.At(strength); grade > 0) {
            for (const Equipment::EquipType socket : JewelSlots) {
                member.Slot(socket) = RollJewel(world_.content, grade, socket);
            }
        }
    }

    const World& world_;
    Random& random_ = GameRandom();
    std::map<Skill::Class, std::vector<SkillPtr>> skills_;
    std::map<std::pair<Equipment::EquipType, int>, std::vector<EquipmentPtr>> gear_;
};

}  // namespace

void SeedComputerAccounts(const World& world, int count) {
    // A count of 0 returns without setting the mark, so a later call with a real count can still
    // seed.
    if (count == 0 || Marks::Get(world.database, SeededMark)) {
        return;
    }
    Seeder seeder(world);
    for (int index = 0; index < count; ++index) {
        // The divisor is kept at 1 or more, so that a single account gets strength 0 and not a
        // division by zero. Of three accounts the middle one gets 0.5 to the power 1.6, about
        // 0.33, and so an arena score of 1136 where an even spread would give 1330.
        seeder.AddAccount(std::pow(index / std::max(1.0, count - 1.0), Crowding));
    }
    Marks::Set(world.database, SeededMark, world.now);
}

}  // namespace quorvane::server
