/*
 * Finds the pictures, names, grades and colours of items and paints them into cells. The renderers
 * of items, pieces and empty slots meet in `Paint`, which clears old marks before it sets tile and
 * picture, so level, lock, stars and count have to be added after it. Lookups of name, grade and
 * picture by code answer for gold first, because neither table lists it, and then go by
 * `greatType`.
 */
#include "items/item_icons.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/skill.hpp"
#include "items/item_information.hpp"

namespace quorvane::Calculator {
namespace {

using Type = Equipment::EquipType;

constexpr int GoldGrade = 2;
constexpr float EmptySlotAlpha = 0.3F;

constexpr std::array JewelLabels{"garnet", "aquamarine", "moonstone", "peridot", "sapphire", "topaz"};
constexpr std::array SlotLabels{"dagger", "helm", "chest", "pants", "gloves", "boots", "belt", "ring", "necklace"};
constexpr std::array GradeColors{Color::FromBytes(183, 183, 183), Color::FromBytes(232, 232, 232),
                                 Color::FromBytes(101, 174, 70),  Color::FromBytes(0, 112, 221),
                                 Color::FromBytes(163, 53, 238),  Color::FromBytes(255, 128, 0),
                                 Color::FromBytes(151, 0, 2)};

// Keeps the index into `GradeColors` and the numbers in the picture names within range.
int KnownGrade(int grade) {
    return grade >= 1 && grade <= std::ssize(GradeColors) ? grade : 1;
}

/// `labels` name the pictures of the types from `first` on.
Sprite PictureOfType(std::string_view category, const auto& labels, Type first, Type type) {
    // For a type before `first` the unsigned subtraction wraps, so that case is refused along with
    // an index past the labels. Both give an empty sprite, which a caller can test for.
    const auto index = static_cast<std::size_t>(type) - static_cast<std::size_t>(first);
    return type >= first && index < labels.size() ? Sprite::Load(category, labels[index]) : Sprite{};
}

/// A jewel's tile tells how many options it has; its grade shows in its stars.
int TileGrade(const Equipment& equip) {
    constexpr int MostOptions = 4;
    if (!CheckJewel(equip)) {
        return equip.grade;
    }
    // No options give tile 1 and three give tile 4, since tiles are numbered from 1.
    const int options = equip.GetJewelOptionCount();
    return options <= MostOptions ? options + 1 : 2;
}

const GoodsTable& TableOf(ItemGreatType greatType) {
    if (greatType == ItemGreatType::Equipment) {
        return Game::equipmentDB;
    }
    return Game::itemDB;
}

void Paint(Node icon, Sprite tile, Sprite picture, float pictureAlpha = 1) {
    // A cell can be painted again, so marks left by the last piece go first. The alpha is set each
    // time too, or a picture painted after `RenderEmptySlot` would stay faint.
    ResetItemIcon(icon);
    icon.SetSprite(tile).SetAlpha(1);
    icon.Child("image").SetSprite(picture).SetAlpha(pictureAlpha);
}

void ShowStars(Node icon, int count) {
    for (const Node star : icon.FindChild("jewelGrade").SetShown(count > 0).Children()) {
        // A count of 3 shows the stars at index 0, 1 and 2.
        star.SetShown(star.SiblingIndex() < count);
    }
}

}  // namespace

void RenderItemIcon(Node itemIconObj, std::string_view itemCode, ItemGreatType greatType, bool renderCount) {
    if (itemCode.empty()) {
        return;
    }
    Paint(itemIconObj, ItemGradeBackground(GetItemGrade(itemCode, greatType)), GetItemIcon(itemCode, greatType));
    // A cell without this component is a plain picture and keeps no code.
    if (auto* information = itemIconObj.Find<RenderItemInformation>()) {
        information->PointAt(itemCode, greatType);
    }
    if (renderCount) {
        itemIconObj.Child("itemCountText").SetText(PointWrite(Game::player->itemList.GetItemCount(itemCode)));
    }
}

void RenderItemIcon(Node itemIconObj, const Equipment& equip) {
    Paint(itemIconObj, ItemGradeBackground(TileGrade(equip)), RenderEquipIcon(equip));
}

void RenderItemIconInventory(Node itemIconObj, const Equipment& equip) {
    RenderItemIcon(itemIconObj, equip);
    // Nothing is written at level 0, because `Paint` has already emptied the text.
    if (equip.upgrade > 0) {
        itemIconObj.FindChild("upgrade").Show().SetText(fmt::format("+{}", equip.upgrade));
    }
    RenderItemLock(itemIconObj, equip);
    ShowStars(itemIconObj, CheckJewel(equip) ? equip.grade : 0);
}

void RenderItemLock(Node itemIconObj, const Equipment& equip) {
    itemIconObj.FindChild("lock").SetShown(equip.locker);
}

void RenderEmptySlot(Node itemIconObj, Type slot) {
    // A weapon slot shows the dagger, as `DefaultEquipIcon` is not told to take the staff.
    const Sprite outline = slot >= Type::Jewel1 ? GetJewelIcon(slot) : DefaultEquipIcon(slot);
    Paint(itemIconObj, Sprite::Load("cell/empty"), outline, EmptySlotAlpha);
}

void ResetItemIcon(Node itemIconObj) {
    itemIconObj.FindChild("upgrade").SetText("");
    itemIconObj.FindChild("lock").Hide();
    ShowStars(itemIconObj, 0);
}

ItemGreatType GetItemGreatType(std::string_view itemCode) {
    return Game::equipmentDB.HasCode(itemCode) ? ItemGreatType::Equipment : ItemGreatType::Item;
}

std::string GetItemNameLanguage(std::string_view itemCode, ItemGreatType greatType) {
    return itemCode == GoldCode ? Localize::Get("골드") : TableOf(greatType).GetNameLanguage(itemCode);
}

int GetItemGrade(std::string_view itemCode, ItemGreatType greatType) {
    return itemCode == GoldCode ? GoldGrade : TableOf(greatType).GetGradeFromCode(itemCode);
}

Sprite GetItemIcon(std::string_view itemCode, ItemGreatType greatType) {
    if (itemCode == GoldCode) {
        return Sprite::Load("Icon/gold");
    }
    if (greatType == ItemGreatType::Item) {
        return GetItemIconOnlyItem(itemCode);
    }
    const EquipmentPtr piece = EquipmentData::GetEquipmentData(itemCode);
    return piece ? RenderEquipIcon(*piece) : NullSprite();
}

Sprite GetItemIconOnlyItem(std::string_view itemCode) {
    // The table's image code is itself a "category-label" command.
    return LoadSpriteFromLibrary(Game::itemDB.GetImageCode(itemCode));
}

Sprite RenderEquipIcon(const Equipment& equip) {
    return CheckJewel(equip) ? GetJewelIcon(equip.type) : GetEquipIconOnlyEquip(equip);
}

// Tries the picture named in the table, then the default one of the type, then the transparent
// sprite. A piece may carry a code that the table lacks, so that is checked before the image code
// is read.
Sprite GetEquipIconOnlyEquip(const Equipment& equip) {
    if (Game::equipmentDB.HasCode(equip.itemCode)) {
        if (const std::string icon = Game::equipmentDB.GetImageCode(equip.itemCode); !IsBlank(icon)) {
            return Sprite::Load("Icon/Equip", icon);
        }
    }
    // A tie counts as a staff: a weapon with `matk` 10 and `atk` 10 gets the staff picture. Other
    // types ignore the flag.
    const Sprite standIn = DefaultEquipIcon(equip.type, equip.matk >= equip.atk);
    return standIn ? standIn : NullSprite();
}

Sprite GetJewelIcon(Type type) {
    return PictureOfType("jewel", JewelLabels, Type::Jewel1, type);
}

Sprite DefaultEquipIcon(Type type, bool weaponIsStaff) {
    return type == Type::Weapon && weaponIsStaff ? Sprite::Load("Equipments/staff")
                                                 : PictureOfType("Equipments", SlotLabels, Type::Weapon, type);
}

Sprite GetSkillIcon(const Skill& skill) {
    return Sprite::Load("Icon/Skill", skill.imageCode);
}

Sprite LoadSpriteFromLibrary(std::string_view command) {
    const std::vector<std::string> parts = Split(command, "-");
    // Parts after the second are dropped, so "gem-red-2" loads "gem/red". Without a dash there is
    // no label to load.
    return parts.size() < 2 ? NullSprite() : LoadSpriteFromLibrary(parts[0], parts[1]);
}

Sprite LoadSpriteFromLibrary(std::string_view category, std::string_view label) {
    const std::string path = fmt::format("{}/{}", category, label);
    return Sprite::Exists(path) ? Sprite::Load(path) : NullSprite();
}

Sprite NullSprite() {
    return Sprite::Load("another/0");
}

Sprite GradeBanner(int grade) {
    return Sprite::Load("gradeBanner", std::to_string(KnownGrade(grade)));
}

Sprite ItemGradeBackground(int grade) {
    return Sprite::Load("gradeItemIcon", std::to_string(KnownGrade(grade)));
}

Color GradeTextColoring(int grade) {
    // `KnownGrade` returns 1 to 7, which becomes index 0 to 6.
    return GradeColors[static_cast<std::size_t>(KnownGrade(grade) - 1)];
}

}  // namespace quorvane::Calculator
