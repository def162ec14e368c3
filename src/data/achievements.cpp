/*
 * Holds the fixed table of achievements and tells which of them a player has earned, claimed or
 * may see. Each row ties a number to a function that measures the player, and progress is measured
 * afresh at each question instead of being stored. What has been claimed is read from the player's
 * list of codes. The number leads to the code and the reward in the tables, so both can be looked
 * up without a place in the row.
 */
#include "data/achievements.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/growth.hpp"
#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

using enum Skill::Class;

// `measure` is a plain function pointer and cannot carry a value along, so the field is a template
// argument and each field gets a function of its own. The templates below do the same with a
// level, a class or a grade.
template <int PlayerData::* Field>
int Counter(const PlayerData& player) {
    return player.*Field;
}

// The level decides which characters count, and the row's goal how many are needed: AtLevel<40>
// stands once with the default goal of 1 and once with 5.
template <int Level>
int AtLevel(const PlayerData& player) {
    return Calculator::GetCharactersOverLevelCount(Level, player);
}

template <Skill::Class MainClass>
int Masters(const PlayerData& player) {
    constexpr int MasterLevel = 45;
    return Calculator::GetCharactersOverLevelCount(MasterLevel, MainClass, player);
}

int CreationStones(const PlayerData& player) {
    return static_cast<int>(std::ranges::count(player.characters, true, &Character::isCreateStone));
}

// Looks through the inventory as well as the weapons that characters carry, so equipping a piece
// does not lower the result. Empty places and pieces that are not weapons are skipped, and a
// player without a weapon gets 0.
int BestWeaponUpgrade(const PlayerData& player) {
    int best = 0;
    const auto consider = [&best](const EquipmentPtr& piece) {
        if (piece && piece->type == Equipment::EquipType::Weapon) {
            best = std::max(best, piece->upgrade);
        }
    };
    std::ranges::for_each(player.equipInventory, consider);
    std::ranges::for_each(player.characters, consider, &Character::weapon);
    return best;
}

template <int Grade>
int Faces(const PlayerData& player) {
    return player.faceInven.GetHavingCount(Grade);
}

// Turns yes or no into 1 or 0, which fits the default goal of 1.
template <int Grade>
int AllFaces(const PlayerData& player) {
    return player.faceInven.CheckAllCollect(Grade) ? 1 : 0;
}

constexpr auto TowerRecord = Counter<&PlayerData::getTowerReward>;
constexpr auto FaceDraws = Counter<&PlayerData::getFaceCount>;

// Number, measure, goal, predecessor.
constexpr auto Achievements = std::to_array<Achievement>({
    {42, AtLevel<25>},
    {43, AtLevel<30>},
    {44, AtLevel<35>},
    {1, AtLevel<40>},
    {45, AtLevel<45>},
    {2, AtLevel<40>, 5},
    {3, AtLevel<50>},
    {4, AtLevel<50>, 5},
    {5, Masters<Warrior>},
    {6, Masters<Rogue>},
    {7, Masters<Hunter>},
    {8, Masters<Pyromancer>},
    {9, Masters<Cryomancer>},
    {10, Masters<Enhancer>},
    {11, Masters<Curse>},
    {12, Masters<Holy>},
    {13, Counter<&PlayerData::clearedStage>, 227},
    {14, Counter<&PlayerData::labyCount>, 2},
    {15, Counter<&PlayerData::clearedArenaRival>, 60},
    {16, Counter<&PlayerData::clearedBoss>, 30},
    {46, CreationStones, 5},
    {47, CreationStones, 10, 46},
    {17, CreationStones, 20, 47},
    {48, CreationStones, 30, 17},
    {49, CreationStones, 40, 48},
    {50, CreationStones, 50, 49},
    {18, BestWeaponUpgrade, 30},
    {19, AtLevel<60>},
    {20, AtLevel<60>, 5},
    {21, TowerRecord, 15'000},
    {22, TowerRecord, 20'000, 21},
    {23, TowerRecord, 25'000, 22},
    {24, TowerRecord, 30'000, 23},
    {25, TowerRecord, 35'000, 24},
    {26, TowerRecord, 40'000, 25},
    {27, TowerRecord, 45'000, 26},
    {28, TowerRecord, 50'000, 27},
    {29, Counter<&PlayerData::clearedJewelDungeon>, 10},
    {30, Counter<&PlayerData::clearedGoldDungeon>, 10},
    {31, Counter<&PlayerData::clearedExpDungeon>, 10},
    {32, Faces<3>},
    {33, Faces<4>},
    {34, Faces<5>},
    {35, FaceDraws, 50},
    {36, FaceDraws, 200, 35},
    {37, FaceDraws, 500, 36},
    {38, FaceDraws, 1'000, 37},
    {39, FaceDraws, 10'000, 38},
    {40, AllFaces<2>},
    {41, AllFaces<3>},
});

// Number 42 reads the key "achQc42". Claims are kept by code, so giving a row another number would
// also detach it from the claims already made.
const std::string& CodeOf(int number, const Tables& tables) {
    return tables.variousDataDB.GetData(fmt::format("achQc{}", number));
}

bool CheckAlreadyClearedAchievement(int number, const PlayerData& player, const Tables& tables) {
    return std::ranges::find(player.clearedAchievement, CodeOf(number, tables)) != player.clearedAchievement.end();
}

}  // namespace

std::span<const Achievement> Achievement::All() {
    return Achievements;
}

// Compares the code of one row after another and returns the first match. The pointer leads into
// the constant table, so it stays valid and must not be freed.
const Achievement* Achievement::Find(std::string_view code, const Tables& tables) {
    const auto* found =
        std::ranges::find_if(Achievements, [&](const Achievement& each) { return each.Code(tables) == code; });
    return found != Achievements.end() ? found : nullptr;
}

const std::string& Achievement::Code(const Tables& tables) const {
    return CodeOf(number, tables);
}

int Achievement::Crystals(const Tables& tables) const {
    return tables.variousDataDB.GetInt(fmt::format("achQRCC{}", number));
}

bool Achievement::IsClaimed(const PlayerData& player, const Tables& tables) const {
    return CheckAlreadyClearedAchievement(number, player, tables);
}

// Both tests are needed, because a claimed achievement usually still measures as earned and would
// otherwise pay again.
bool Achievement::CanBeClaimed(const PlayerData& player, const Tables& tables) const {
    return IsEarned(player) && !IsClaimed(player, tables);
}

// Row 47 needs 10 creation stones and follows row 46, which needs 5. With 7 stones it is listed
// only once 46 has been claimed; with 12 it is listed in any case. A claimed row stays listed even
// if its measure drops later, as the best weapon upgrade can when a weapon is gone.
bool Achievement::IsListed(const PlayerData& player, const Tables& tables) const {
    return predecessor == 0 || IsEarned(player) || IsClaimed(player, tables) ||
           CheckAlreadyClearedAchievement(predecessor, player, tables);
}

}  // namespace quorvane
