// Putting pieces and jewels on and taking them off, locking them and discarding them.

#include <algorithm>
#include <functional>
#include <tuple>

#include "data/equipment_rules.hpp"
#include "data/unequip_prices.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

using Inventory = std::vector<EquipmentPtr>;
using Slot = Equipment::EquipType;

/// One of a player's two inventories, and the slots that it serves.
struct Bag {
    // A pointer to a member, not to an inventory, so one constant Bag serves whichever player
    // makes the call; Of() joins it to that player's data.
    Inventory PlayerData::* inventory;
    std::span<const Slot> slots;

    Inventory& Of(Call& call) const { return call.player.Data().*inventory; }
    bool Serves(Slot slot) const { return std::ranges::find(slots, slot) != slots.end(); }
};

// Both bags are constants with static storage, so they can be template arguments by reference.
// Wear, TakeOff, Discard and ToggleLock are compiled once for each bag that they are registered
// with, which leaves them the plain signature that the registry takes.
constexpr Bag Pieces{&PlayerData::equipInventory, EquipSlots};
constexpr Bag Jewels{&PlayerData::jewelInventory, JewelSlots};

// An inventory may hold null entries, so a position within its size is not enough. The check here
// lets callers dereference the piece without a test of their own.
Inventory::iterator PieceAt(Inventory& inventory, const Parameter& position) {
    const auto piece = inventory.begin() + static_cast<std::ptrdiff_t>(position.Index(inventory.size()));
    Validate(*piece != nullptr, "the position holds nothing");
    return piece;
}

// The slot takes its copy before the erase, which destroys the entry that the iterator names.
// Whatever the slot held is overwritten, so callers first make sure that it is empty. Afterwards
// their iterators into the inventory can no longer be used.
void PutOn(Character& character, Inventory& inventory, Inventory::iterator piece) {
    character.Slot((*piece)->type) = *piece;
    inventory.erase(piece);
}

/// "position,character"
template <const Bag& From>
Answer Wear(Call& call) {
    const auto fields = call.parameter.Split(',', 2);
    Character& character = call.player.CharacterAt(fields[1].Integer());
    const auto piece = PieceAt(From.Of(call), fields[0]);
    // An occupied slot refuses the call instead of swapping the pieces, and a piece whose type
    // belongs to the other bag's slots is refused as well.
    Require(From.Serves((*piece)->type) && !character.Slot((*piece)->type));
    PutOn(character, From.Of(call), piece);
    return Done();
}

/// Higher is better. A weapon goes by the attack that the character relies on; the rest by grade and level first.
auto Merit(const Equipment& piece, const Character& character) {
    // The better of the two magic stats must beat the better of the two physical ones. With
    // intelligence 30, wisdom 50, strength 40 and dexterity 45, 50 > 45 makes a caster; a tie
    // counts as physical.
    const bool casts =
        std::max(character.intelligence, character.wisdom) > std::max(character.strength, character.dexterity);
    const int attack = casts ? piece.matk + piece.addMAtk : piece.atk + piece.addAtk;
    // Tuples compare from left to right. Pieces other than weapons all have 0 in front, so grade
    // decides, then upgrade, and attack only breaks ties. A weapon with attack 120 beats one with
    // 110 whatever their grades.
    return std::tuple{piece.type == Slot::Weapon ? attack : 0, piece.grade, piece.upgrade, attack,
                      casts ? piece.maxMp : piece.maxHp};
}

Answer AutoEquip(Call& call) {
    Character& character = call.player.CharacterAt(call.parameter.Integer());
    Inventory& inventory = Pieces.Of(call);
    bool filledAny = false;
    for (const Slot slot : EquipSlots) {
        // An empty optional ranks below any filled one, so null entries and pieces for other slots
        // lose to any piece that fits.
        const auto merit = [&](const EquipmentPtr& piece) {
            return piece && piece->type == slot ? std::optional{Merit(*piece, character)} : std::nullopt;
        };
        // Searched afresh for each slot, because PutOn's erase invalidates iterators. Of equal
        // pieces, the one at the earlier position wins.
        const auto best = std::ranges::max_element(inventory, {}, merit);
        // The end test must come before merit(*best), as an empty inventory yields end(). An empty
        // merit means that not one piece fits this slot.
        if (!character.Slot(slot) && best != inventory.end() && merit(*best)) {
            PutOn(character, inventory, best);
            filledAny = true;
        }
    }
    return Answer(filledAny);
}

/// "slot,character". The piece goes to the end of the inventory, even of a full one.
template <const Bag& To>
Answer TakeOff(Call& call) {
    const auto fields = call.parameter.Split(',', 2);
    // A name that cannot be read becomes Null and is then judged by Serves like any other slot.
    const Slot slot = ParseEnum<Slot>(fields[0].Text()).value_or(Slot::Null);
    Validate(To.Serves(slot), "no such slot");
    EquipmentPtr& worn = call.player.CharacterAt(fields[1].Integer()).Slot(slot);
    Validate(worn != nullptr, "the slot is empty");
    // The price is worked out from the piece while it is still worn; the exchange below leaves
    // null in the slot.
    call.player.Spend(Resource::Gold, UnEquipButton::UnEquipCost(*worn));
    To.Of(call).push_back(std::exchange(worn, nullptr));
    return Done();
}

Answer AllUnequip(Call& call) {
    Character& character = call.player.CharacterAt(call.parameter.Integer());
    Require(Calculator::CheckEquippedOneEquip(character));
    // The price must be taken before the loop, which empties the slots that the character is
    // judged by.
    call.player.Spend(Resource::Gold, UnEquipButton::AllUnEquipCost(character));
    for (const Slot slot : EquipSlots) {
        if (EquipmentPtr& worn = character.Slot(slot)) {
            Pieces.Of(call).push_back(std::exchange(worn, nullptr));
        }
    }
    return Done();
}

/// Positions joined by "/". All of them go, or none.
template <const Bag& From>
Answer Discard(Call& call) {
    Inventory& inventory = From.Of(call);
    std::vector<std::size_t> positions = call.parameter.DistinctIndexes('/', inventory.size());
    // Erasing moves later entries down by one, so the highest position goes first. To discard 1
    // and 3, entry 3 goes and then 1; the other way round, 3 would hit what had been entry 4.
    std::ranges::sort(positions, std::greater{});
    for (const std::size_t position : positions) {
        // Null entries may be discarded too. A locked piece can be met after others are already
        // erased, so "all or none" rests on a refusal undoing the whole call.
        Require(!inventory[position] || !inventory[position]->locker);
        inventory.erase(inventory.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return Done().Reload();
}

template <const Bag& In>
Answer ToggleLock(Call& call) {
    // The first dereference is of the iterator, the second of the piece's pointer.
    Equipment& piece = **PieceAt(In.Of(call), call.parameter);
    piece.locker = !piece.locker;
    return Done();
}

const Registration Functions{[](Registry& registry) {
    registry.Add("Equip", Wear<Pieces>);
    registry.Add("JewelEquip", Wear<Jewels>);
    registry.Add("AutoEquip", AutoEquip);
    registry.Add("Unequip", TakeOff<Pieces>);
    registry.Add("JewelUnequip", TakeOff<Jewels>);
    registry.Add("AllUnequip", AllUnequip);
    registry.Add("DumpEquip", Discard<Pieces>);
    registry.Add("DumpJewel", Discard<Jewels>);
    registry.Add("EquipLock", ToggleLock<Pieces>);
    registry.Add("JewelLock", ToggleLock<Jewels>);
}};

}  // namespace
}  // namespace quorvane::server
