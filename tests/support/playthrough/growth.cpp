// How the scripted player grows its roster: new characters, stats, skills, gear and the items that help them.

#include "data/growth.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/character_rules.hpp"
#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "data/gold_shop.hpp"
#include "data/party_presets.hpp"
#include "data/recipes.hpp"
#include "data/skill_rules.hpp"
#include "data/unlock_contents.hpp"
#include "data/upgrade_rules.hpp"
#include "data/usable_items.hpp"
#include "support/balance/reference_party.hpp"
#include "support/playthrough/scripted_player.hpp"

namespace quorvane::playthrough {
namespace {

using enum Skill::Class;
using Slot = Equipment::EquipType;

/// The order in which characters are made; the first is the tutorial's.
constexpr std::array RosterClasses{Warrior, Hunter, Holy, Rogue, Pyromancer};
constexpr std::int64_t Unaffordable = std::numeric_limits<std::int32_t>::max();
constexpr int MaxGrade = 7;
/// A recipe may lead through this many others.
constexpr int DeepestRecipe = 6;
/// The share of the gold that one piece may take, and one round of upgrades.
constexpr int PiecePercent = 60;
constexpr int UpgradePercent = 25;
constexpr int UpgradeAttempts = 6;
constexpr int UpgradesForEachGrade = 3;
/// The share of the gold that a character outside the stage party may spend on gear at a time: one in this many.
constexpr std::int64_t ReserveShare = 10;

std::string_view ClassName(Skill::Class skillClass) {
    return EnumName(skillClass);
}

/// Splits a count into the amounts that a shop or a recipe takes at once, largest first.
std::vector<int> Portions(std::int64_t count, std::span<const int> sizes) {
    std::vector<int> portions;
    for (const int size : std::views::reverse(sizes)) {
        while (count >= size && size > 1) {
            portions.push_back(size);
            count -= size;
        }
    }
    portions.insert(portions.end(), static_cast<std::size_t>(count), 1);
    return portions;
}

std::optional<Recipe> RecipeFor(const std::string& code) {
    static const std::vector<Recipe> Recipes = ReadRecipes(Game::tables);
    const auto recipe = std::ranges::find(Recipes, code, [](const Recipe& each) { return each.result.code; });
    return recipe != Recipes.end() ? std::optional{*recipe} : std::nullopt;
}

/// What the member at `place` of the party may spend of `money`: a member of the stage party an even part of what the
/// members before it have left, anyone else a small share.
std::int64_t GearShare(std::int64_t money, std::size_t place) {
    return place < MaxStagePartySize ? money / static_cast<std::int64_t>(MaxStagePartySize - place)
                                     : money / ReserveShare;
}

bool IsAccessory(Slot slot) {
    return slot == Slot::Ring || slot == Slot::Necklace;
}

}  // namespace

void ScriptedPlayer::CreateCharacters() {
    for (const Skill::Class skillClass : RosterClasses) {
        const bool has =
            std::ranges::any_of(data_.characters, [&](const CharacterPtr& c) { return c->mainClass == skillClass; });
        if (has || !CharacterRules::CanCreateClass(skillClass, data_, Game::tables) ||
            data_.money < CharacterRules::CreationCost(data_)) {
            continue;
        }
        const bool withStone = Count("createStone") > 0;
        if (Call("NewUserData", fmt::format("{}/Human/{}/{}", data_.name, ClassName(skillClass), withStone))) {
            Used("character");
            Reload();
        }
    }
}

/// The stage party shares the gold for gear evenly, so that no one member takes every piece while the others fall
/// behind.
void ScriptedPlayer::Develop() {
    UseItems();
    if (UnlockContents::CheckUnlockEquipment(data_, Game::tables)) {
        SortDrops();
    }
    const std::vector<int> party = Party(MaxPartySize);
    for (std::size_t place = 0; place < party.size(); ++place) {
        DevelopCharacter(party[place], GearShare(data_.money, place));
    }
    for (int index = 0; index < std::ssize(data_.characters); ++index) {
        if (std::ranges::count(party, index) == 0) {
            DevelopCharacter(index, GearShare(data_.money, MaxPartySize));
        }
    }
}

std::int64_t ScriptedPlayer::Purse() const {
    return std::max<std::int64_t>(purse_ - (purseFrom_ - data_.money), 0);
}

void ScriptedPlayer::DevelopCharacter(int index, std::int64_t share) {
    purse_ = share;
    purseFrom_ = data_.money;
    LearnSkills(index);
    Character edited = *data_.characters[index];
    balance::InvestStatPoints(edited);
    edited.SetClassPoints(edited.mainClass, std::min(SkillRules::TopTier, edited.ClassPoints(edited.mainClass) +
                                                                              Calculator::GetRemainSkillPoint(edited)));
    std::vector<std::string> skills;
    int topTier = 0;
    for (const std::string& code : balance::BuildSkills(edited.mainClass)) {
        const SkillPtr skill = SkillList::GetSkillData(code);
        const bool isTop = SkillRules::IsTopTier(*skill);
        if (std::ssize(skills) < Calculator::MaxSkillCount(edited) && skill->CheckUsable(edited) &&
            std::ranges::count(edited.usableSkills, code) > 0 &&
            (!isTop || topTier < SkillRules::MostTopTierSkills(edited))) {
            skills.push_back(code);
            topTier += isTop ? 1 : 0;
        }
    }
    edited.skills = skills;
    const std::string parameter = CharacterRules::ChangeStatParameter(edited, index);
    if (parameter != CharacterRules::ChangeStatParameter(*data_.characters[index], index)) {
        Call("ChangeStat", parameter);
        Reload();
    }
    if (UnlockContents::CheckUnlockEquipment(data_, Game::tables)) {
        Dress(index);
        Upgrade(index);
        UpgradeAccessories(index);
    }
    if (UnlockContents::CheckUnlockJewel(data_, Game::tables)) {
        DressJewels(index);
    }
}

void ScriptedPlayer::LearnSkills(int index) {
    for (const std::string& code : balance::BuildSkills(data_.characters[index]->mainClass)) {
        const SkillPtr skill = SkillList::GetSkillData(code);
        if (!SkillRules::HasLearned(*data_.characters[index], *skill) &&
            SkillRules::IsOpen(*skill, data_, Game::tables) && SkillRules::GetSkillPrice(*skill) <= data_.money) {
            Call("PurchaseSkill", fmt::format("{}/{}", index, code));
            Reload();
        }
    }
}

std::int64_t ScriptedPlayer::Price(const std::string& code, std::int64_t count, int depth) const {
    const std::int64_t missing = std::max<std::int64_t>(count - Count(code), 0);
    if (missing == 0) {
        return 0;
    }
    if (const std::optional<ShopWare> ware = FindShopWare(code, Game::tables)) {
        return ware->PriceOf(static_cast<int>(missing));
    }
    const std::optional<Recipe> recipe = RecipeFor(code);
    if (!recipe || depth >= DeepestRecipe) {
        return Unaffordable;
    }
    const std::int64_t crafts = (missing + recipe->result.count - 1) / recipe->result.count;
    std::int64_t price = 0;
    for (const Recipe::Amount& cost : recipe->costs) {
        price += cost.code == "gold" ? cost.count * crafts : Price(cost.code, cost.count * crafts, depth + 1);
        if (price >= Unaffordable) {
            return Unaffordable;
        }
    }
    return price;
}

/// Buys or crafts what is missing of `count`, keeping `spare` gold. False if it could not.
bool ScriptedPlayer::Obtain(const std::string& code, std::int64_t count, std::int64_t spare) {
    const std::int64_t missing = count - Count(code);
    if (missing <= 0) {
        return true;
    }
    if (Price(code, count) + spare > data_.money) {
        return false;
    }
    if (const std::optional<ShopWare> ware = FindShopWare(code, Game::tables)) {
        for (const int portion : ware->isEquipment ? std::vector<int>{1} : Portions(missing, ShopCounts)) {
            Call("PurchaseShop", fmt::format("{}/{}", code, portion));
        }
        Reload();
        return ware->isEquipment || Count(code) >= count;
    }
    const Recipe recipe = *RecipeFor(code);
    const std::int64_t crafts = (missing + recipe.result.count - 1) / recipe.result.count;
    for (const Recipe::Amount& cost : recipe.costs) {
        if (cost.code != "gold" && !Obtain(cost.code, cost.count * crafts, spare)) {
            return false;
        }
    }
    for (const int portion :
         recipe.MakesEquipment() ? std::vector<int>(crafts, 1) : Portions(crafts, CraftingMultiples)) {
        Call("CraftingMulti", fmt::format("{}/{}", recipe.itemBaseData, portion));
    }
    Used("crafting");
    Reload();
    return true;
}

/// Puts on what has dropped when it beats what is worn, and throws away the rest of the pieces.
void ScriptedPlayer::SortDrops() {
    for (const int index : Party(MaxPartySize)) {
        const std::vector<std::string> lines = balance::BuildGear(data_.characters[index]->mainClass);
        for (std::size_t position = 0; position < data_.equipInventory.size(); ++position) {
            const EquipmentPtr piece = data_.equipInventory[position];
            const std::string line =
                piece ? piece->itemCode.substr(0, piece->itemCode.find_first_of("0123456789")) : "";
            if (!piece || std::ranges::count(lines, line) == 0) {
                continue;
            }
            const EquipmentPtr worn = data_.characters[index]->Slot(piece->type);
            if (worn && std::pair{worn->grade, worn->upgrade} >= std::pair{piece->grade, piece->upgrade}) {
                continue;
            }
            if (worn) {
                Call("Unequip", fmt::format("{},{}", EnumName(piece->type), index));
            }
            Call("Equip", fmt::format("{},{}", position, index));
            Reload();
            position = 0;
        }
    }
    std::vector<std::string> positions;
    for (std::size_t position = 0; position < data_.equipInventory.size(); ++position) {
        if (data_.equipInventory[position] && !data_.equipInventory[position]->locker) {
            positions.push_back(std::to_string(position));
        }
    }
    if (!positions.empty()) {
        Call("DumpEquip", fmt::format("{}", fmt::join(positions, "/")));
        Reload();
    }
}

/// The best piece of a line above `wornGrade` that the character's share of the gold allows.
std::optional<std::string> ScriptedPlayer::PieceToBuy(const std::string& line, int wornGrade, bool isAccessory) const {
    for (int grade = MaxGrade; grade > wornGrade; --grade) {
        const std::string code = line + std::to_string(grade);
        const std::int64_t price = Game::equipmentDB.HasCode(code) ? Price(code, 1) : Unaffordable;
        if (isAccessory ? price <= Purse() / 2 : price * 100 <= Purse() * PiecePercent) {
            return code;
        }
    }
    return std::nullopt;
}

/// Wears the best grade of each line of its build that the gold allows, or keeps what it has.
void ScriptedPlayer::Dress(int index) {
    for (const std::string& line : balance::BuildGear(data_.characters[index]->mainClass)) {
        const Slot slot = EquipmentData::GetEquipmentData(line + "1")->type;
        const EquipmentPtr worn = data_.characters[index]->Slot(slot);
        const std::optional<std::string> code = PieceToBuy(line, worn ? worn->grade : 0, IsAccessory(slot));
        if (!code || !Obtain(*code, 1, 0)) {
            continue;
        }
        const auto bought = std::ranges::find_if(data_.equipInventory, [&](const EquipmentPtr& piece) {
            return piece && piece->itemCode == *code && piece->upgrade == 0;
        });
        if (bought == data_.equipInventory.end()) {
            continue;
        }
        const auto position = bought - data_.equipInventory.begin();
        if (worn) {
            Call("Unequip", fmt::format("{},{}", EnumName(slot), index));
        }
        Call("Equip", fmt::format("{},{}", position, index));
        Used("equipment");
        Reload();
    }
}

/// Wears the best jewel of each kind, and upgrades the worn ones with what the stones allow.
void ScriptedPlayer::DressJewels(int index) {
    for (const Slot slot : JewelSlots) {
        const auto grade = [slot](const EquipmentPtr& jewel) {
            return jewel && jewel->type == slot ? jewel->grade : 0;
        };
        const auto best = std::ranges::max_element(data_.jewelInventory, {}, grade);
        const EquipmentPtr worn = data_.characters[index]->Slot(slot);
        if (best == data_.jewelInventory.end() || grade(*best) <= (worn ? worn->grade : 0)) {
            continue;
        }
        const auto position = best - data_.jewelInventory.begin();
        if (worn) {
            Call("JewelUnequip", fmt::format("{},{}", EnumName(slot), index));
        }
        Call("JewelEquip", fmt::format("{},{}", position, index));
        Used("jewels");
        Reload();
    }
    for (const Slot slot : JewelSlots) {
        for (int attempt = 0; attempt < UpgradeAttempts; ++attempt) {
            const EquipmentPtr jewel = data_.characters[index]->Slot(slot);
            if (!jewel || jewel->CheckFullUpgrade(Game::tables)) {
                break;
            }
            const std::string stone{Calculator::GetUpgradeStoneCode(*jewel)};
            const int stones = Calculator::GetRequireUpgradeStoneNumber(*jewel);
            if (Price(stone, stones) > Purse() * UpgradePercent / 100 || !Obtain(stone, stones, 0)) {
                break;
            }
            Call("UpgradeJewel", fmt::format("-1/{}/{}", index, EnumName(slot)));
            Reload();
        }
    }
}

/// Upgrades its weapon and armour while the stones for them are within a share of the gold.
void ScriptedPlayer::Upgrade(int index) {
    for (const Slot slot : EquipSlots) {
        for (int attempt = 0; attempt < UpgradeAttempts; ++attempt) {
            const EquipmentPtr piece = data_.characters[index]->Slot(slot);
            // Gold beyond this goes to the next grade, which is worth more than further levels of this one.
            if (!piece || !Calculator::CheckThisEquipmentIsWeaponOrArmor(*piece) ||
                piece->CheckFullUpgrade(Game::tables) || piece->upgrade >= piece->grade * UpgradesForEachGrade) {
                break;
            }
            const std::int64_t budget = Purse() * UpgradePercent / 100;
            const std::string stone{Calculator::GetUpgradeStoneCode(*piece)};
            const int stones = Calculator::GetRequireUpgradeStoneNumber(*piece);
            const int expanders = Calculator::GetRequireExpandStoneNumber(*piece);
            if (Price(stone, stones) + Price(std::string(ExpandStoneCode), expanders) > budget ||
                !Obtain(stone, stones, 0) || !Obtain(std::string(ExpandStoneCode), expanders, 0)) {
                break;
            }
            const bool chance = TakesChanceStones(*piece);
            Call("WeaponUpgrade", fmt::format("-1/{}/{}/{}/{}", chance, chance, index, EnumName(slot)));
            Used("upgrade");
            Reload();
        }
    }
}

/// Upgrades its accessories with copies of them, bought or crafted while they are within a share of the gold. A miss
/// destroys the accessory, and `Dress` buys it again.
void ScriptedPlayer::UpgradeAccessories(int index) {
    for (const Slot slot : {Slot::Belt, Slot::Ring, Slot::Necklace}) {
        for (int attempt = 0; attempt < UpgradeAttempts; ++attempt) {
            const EquipmentPtr piece = data_.characters[index]->Slot(slot);
            if (!piece || piece->CheckFullUpgrade(Game::tables) || piece->upgrade >= piece->grade ||
                Price(piece->itemCode, 1) * 100 > Purse() * PiecePercent || !Obtain(piece->itemCode, 1, 0)) {
                break;
            }
            const auto copy = std::ranges::find_if(data_.equipInventory, [&](const EquipmentPtr& each) {
                return each && each->itemCode == piece->itemCode && each->upgrade == 0;
            });
            if (copy == data_.equipInventory.end()) {
                break;
            }
            Call("AccessoryUpgrade",
                 fmt::format("-1,{},{},{}", copy - data_.equipInventory.begin(), index, EnumName(slot)));
            Used("accessory upgrade");
            Reload();
        }
    }
}

/// Opens boxes and pockets, turns keys and tickets into their currencies, and feeds fruit, stones and scrolls to the
/// party.
void ScriptedPlayer::UseItems() {
    for (const JewelBox& box : JewelBoxes) {
        if (const int count = Count(box.itemCode); count > 0) {
            Call(box.function, std::to_string(std::min(count, MaxItemsPerUse)));
        }
    }
    for (const auto& [code, function] : {std::pair{"labyKey", "UseLabyrinthKey"}, {"bountyGet", "BountyGet"}}) {
        if (const int count = Count(code); count > 0) {
            Call(function, std::to_string(std::min(count, MaxItemsPerUse)));
        }
    }
    Reload();
    for (const int index : Party(MaxPartySize)) {
        Feed(index);
    }
    UseScrolls();
}

void ScriptedPlayer::Feed(int index) {
    for (const CharacterRules::Fruit& fruit : CharacterRules::Fruits) {
        while (Count(fruit.itemCode) > 0 && (*data_.characters[index]).*fruit.raises < fruit.cap &&
               Call(fruit.function, std::to_string(index))) {
            Reload();
        }
    }
    const int awaken = data_.characters[index]->awaken;
    if (awaken < Character::MaxAwaken && Count(CharacterRules::AwakenStones.at(awaken)) > 0 &&
        UnlockContents::CheckUnlockAwaken(data_, Game::tables) && Call("Awaken", std::to_string(index))) {
        Used("awakening");
        Reload();
    }
    if (Count("createStone") > 0 && !data_.characters[index]->isCreateStone &&
        UnlockContents::CheckUnlockPromotion(data_, Game::tables) && Call("UseCreateStone", std::to_string(index))) {
        Used("promotion");
        Reload();
    }
}

/// Scrolls go to whoever of the party lags furthest behind.
void ScriptedPlayer::UseScrolls() {
    const std::vector<int> party = Party(MaxPartySize);
    if (party.empty()) {
        return;
    }
    for (int kind = CharacterRules::ScrollKinds; kind >= 1; --kind) {
        const std::string code = CharacterRules::ScrollItemCode(kind);
        while (Count(code) > 0 && CharacterRules::ScrollGold(kind, 1, Game::tables) <= data_.money) {
            const int lowest =
                *std::ranges::min_element(party, {}, [&](int index) { return data_.characters[index]->level; });
            if (data_.characters[lowest]->level >= Character::MaxLevel ||
                !Call("UseExpScroll", fmt::format("{}/{}/1/0/0", lowest, kind))) {
                break;
            }
            Reload();
        }
    }
}

}  // namespace quorvane::playthrough
