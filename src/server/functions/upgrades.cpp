// Upgrades of weapons, armour, accessories and jewels, by the chances of the table UpgradeChance.
// The client shows any line that holds "failed" as a miss, so no refusal may say that.

#include <fmt/format.h>

#include "data/upgrade_rules.hpp"
#include "platform/random.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

using Inventory = std::vector<EquipmentPtr>;
using namespace Calculator;

constexpr std::string_view NotEnoughItem = "notEnoughItem";
constexpr std::string_view Failed = "failed";
constexpr int Worn = -1;

/// The place of the piece that a call names: a position in the inventory, or else a character's slot.
EquipmentPtr& Target(Call& call, Inventory& inventory, const Parameter& position, const Parameter& character,
                     const Parameter& slotName, bool (*isOfKind)(const Equipment&)) {
    EquipmentPtr* place = nullptr;
    if (position.Integer(Worn) == Worn) {
        const auto slot = ParseEnum<Equipment::EquipType>(slotName.Text());
        Validate(slot && slot != Equipment::EquipType::Null, "no such slot");
        place = &call.player.CharacterAt(character.Integer()).Slot(*slot);
    } else {
        Validate(character.Integer(Worn) == Worn && slotName.Text() == "Null", "the piece is in two places");
        place = &inventory[position.Index(inventory.size())];
    }
    const EquipmentPtr& piece = *place;
    Validate(piece && isOfKind(*piece), "there is no such piece");
    Validate(!piece->locker, "the piece is locked");
    Validate(!piece->CheckFullUpgrade(call.tables), "the piece is at its highest level");
    return *place;
}

bool Roll(const Call& call, const Equipment& piece, std::string_view column) {
    return GameRandom().Percent(call.content.Row("UpgradeChance", piece.upgrade).IntOrZero(column));
}

void SetLevel(const Call& call, EquipmentPtr& piece, int level) {
    piece = EquipmentData::GetEquipmentData(piece->itemCode, level, piece->locker, call.tables);
}

/// A weapon or an armour piece on the anvil, from "position/ipSt/ipSt2/character/slot".
class Forging {
public:
    explicit Forging(Call& call) : Forging(call, call.parameter.Split('/', 5)) {}

    [[nodiscard]] int Level() const { return piece_->upgrade; }
    [[nodiscard]] bool IsAtLimit() const { return piece_->CheckFullUpgrade(call_.tables); }

    [[nodiscard]] bool CanPay() const {
        return call_.player.Count(GetUpgradeStoneCode(*piece_)) >= GetRequireUpgradeStoneNumber(*piece_) &&
               call_.player.Count(ExpandStoneCode) >= GetRequireExpandStoneNumber(*piece_);
    }

    /// Pays for one attempt and makes it. A miss costs a level.
    bool Strike() {
        call_.player.Spend(GetUpgradeStoneCode(*piece_), GetRequireUpgradeStoneNumber(*piece_), {NotEnoughItem});
        call_.player.Spend(ExpandStoneCode, GetRequireExpandStoneNumber(*piece_), {NotEnoughItem});
        const bool succeeded = Roll(call_, *piece_, SpendChanceStone().value_or("weaponOrArmor"));
        SetLevel(call_, piece_, succeeded ? Level() + 1 : std::max(Level() - 1, 0));
        return succeeded;
    }

private:
    Forging(Call& call, const std::vector<Parameter>& fields)
        : call_(call),
          piece_(Target(call, call.player.Data().equipInventory, fields[0], fields[3], fields[4],
                        CheckThisEquipmentIsWeaponOrArmor)),
          wanted_{fields[1].Boolean(), fields[2].Boolean()} {}

    /// Takes the best chance stone that is wanted, held and of use, and returns its code.
    std::optional<std::string_view> SpendChanceStone() {
        for (const std::size_t stone : {1U, 0U}) {
            const std::string_view code = ChanceStoneCodes[stone];
            if (wanted_[stone] && TakesChanceStones(*piece_) && call_.player.Count(code) > 0) {
                call_.player.Spend(code, 1);
                return code;
            }
        }
        return std::nullopt;
    }

    Call& call_;
    EquipmentPtr& piece_;
    std::array<bool, ChanceStoneCodes.size()> wanted_;
};

Answer Outcome(bool succeeded) {
    return succeeded ? Done().Reload() : Done().Line(Failed).Reload();
}

Answer WeaponUpgrade(Call& call) {
    return Outcome(Forging(call).Strike());
}

/// Up to `Goal` attempts. The run ends at the level +`Goal`, where the chances and the costs change.
template <int Goal>
Answer UpgradeRun(Call& call) {
    Forging forging(call);
    Validate(forging.Level() < Goal, "the piece is beyond this run");
    Require(forging.CanPay(), NotEnoughItem);
    Answer answer = Done();
    for (int attempt = 0; attempt < Goal && forging.Level() < Goal && !forging.IsAtLimit(); ++attempt) {
        if (!forging.CanPay()) {
            answer.Line(NotEnoughItem);
            break;
        }
        const std::string_view outcome = forging.Strike() ? "success" : Failed;
        answer.Line(fmt::format("{} : {}", outcome, forging.Level()));
    }
    return answer.Reload();
}

/// "position/character/slot". It cannot fail.
Answer UpgradeJewel(Call& call) {
    const auto fields = call.parameter.Split('/', 3);
    Equipment& jewel = *Target(call, call.player.Data().jewelInventory, fields[0], fields[1], fields[2], CheckJewel);
    call.player.Spend(GetUpgradeStoneCode(jewel), GetRequireUpgradeStoneNumber(jewel), {NotEnoughItem});

    Answer answer = Done();
    if (GainsJewelOption(jewel, call.tables)) {
        AddJewelOption(jewel, call.content);
    } else if (Roll(call, jewel, "jewelDouble")) {
        StrengthenJewelOption(jewel, call.content, 2);
        answer.Line("double");
    } else {
        StrengthenJewelOption(jewel, call.content);
    }
    ++jewel.upgrade;
    return answer.Piece(jewel).Reload();
}

/// "position,ingredient,character,slot". A miss destroys the accessory.
template <bool WithLightStone>
Answer UpgradeAccessory(Call& call) {
    const auto fields = call.parameter.Split(',', 4);
    Inventory& inventory = call.player.Data().equipInventory;
    EquipmentPtr& piece = Target(call, inventory, fields[0], fields[2], fields[3], CheckThisEquipmentIsAccessory);

    // Whatever goes is removed last, because removing moves the other pieces.
    std::vector<EquipmentPtr> consumed;
    if (WithLightStone) {
        Validate(fields[1].Integer(-1) == -1, "the stone takes no ingredient");
        call.player.Spend(LightUpgradeStoneCode, 1, {NotEnoughItem});
    } else {
        const EquipmentPtr& ingredient = inventory[fields[1].Index(inventory.size())];
        Require(ingredient && IsIngredientFor(*ingredient, *piece), NotEnoughItem);
        consumed.push_back(ingredient);
    }

    const bool succeeded = Roll(call, *piece, "accessory");
    if (succeeded) {
        SetLevel(call, piece, piece->upgrade + 1);
    } else if (fields[0].Integer(Worn) == Worn) {
        piece = nullptr;
    } else {
        consumed.push_back(piece);
    }
    for (const EquipmentPtr& gone : consumed) {
        std::erase(inventory, gone);
    }
    return Outcome(succeeded);
}

const Registration Functions{[](Registry& registry) {
    registry.Add("WeaponUpgrade", WeaponUpgrade);
    registry.Add("WeaponUpgrade10", UpgradeRun<10>);
    registry.Add("WeaponUpgrade20", UpgradeRun<20>);
    registry.Add("WeaponUpgrade30", UpgradeRun<30>);
    registry.Add("UpgradeJewel", UpgradeJewel);
    registry.Add("AccessoryUpgrade", UpgradeAccessory<false>);
    registry.Add("AccessoryUpgradeStone", UpgradeAccessory<true>);
}};

}  // namespace
}  // namespace quorvane::server
