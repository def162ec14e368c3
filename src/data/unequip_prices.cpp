/*
 * Prices the removal of equipment from fixed lists, chosen by the kind of the piece and indexed by
 * its upgrade level or grade.
 */
#include "data/unequip_prices.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "data/character.hpp"
#include "data/equipment_rules.hpp"

namespace quorvane::UnEquipButton {
namespace {

constexpr int HighestPrice = 1000;

// A step outside the list, on either side, costs the highest price.
int PriceAt(std::span<const int> prices, int step) {
    return step >= 0 && step < std::ssize(prices) ? prices[static_cast<std::size_t>(step)] : HighestPrice;
}

}  // namespace

int UnEquipCostAtWeaponOrArmor(const Equipment& equipment) {
    constexpr int LevelsPerStep = 5;
    constexpr std::array Prices{2, 10, 60, 120, 250, 500};
    // Five levels share a price: upgrade 12 is step 2 and costs 60, and from 30 on the highest
    // price applies. A negative upgrade counts as 0.
    return PriceAt(Prices, std::max(equipment.upgrade, 0) / LevelsPerStep);
}

int UnEquipCostAtAccessory(const Equipment& accessory) {
    constexpr std::array Prices{2, 3, 5, 10, 25, 75, 100, 150, 200, 350, 500};
    return PriceAt(Prices, accessory.upgrade);
}

int UnEquipCostAtJewel(const Equipment& jewel) {
    constexpr std::array Prices{3, 9, 27, 81, 243, 729};
    // Grades count from 1: grade 1 costs 3 and grade 6 costs 729, while grade 0 gives step -1 and
    // so the highest price.
    return PriceAt(Prices, jewel.grade - 1);
}

int UnEquipCost(const Equipment& piece) {
    if (Calculator::CheckJewel(piece)) {
        return UnEquipCostAtJewel(piece);
    }
    // Whatever is neither jewel nor accessory is priced as weapon or armour.
    return Calculator::CheckThisEquipmentIsAccessory(piece) ? UnEquipCostAtAccessory(piece)
                                                            : UnEquipCostAtWeaponOrArmor(piece);
}

int AllUnEquipCost(const Character& character) {
    int total = 0;
    for (const Equipment::EquipType slot : EquipSlots) {
        if (const EquipmentPtr& piece = character.Slot(slot)) {
            total += slot == Equipment::EquipType::Belt ? UnEquipCostAtWeaponOrArmor(*piece) : UnEquipCost(*piece);
        }
    }
    return total;
}

}  // namespace quorvane::UnEquipButton
