// Putting pieces and jewels on the current character, and paying to take them off.

#include <algorithm>

#include "backend/get_server_data.hpp"
#include "characters/set_character_data.hpp"
#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/offers.hpp"
#include "data/unequip_prices.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_panel.hpp"
#include "platform/shutdown.hpp"
#include "shop/ad_cooldowns.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using namespace Calculator;
using SetCharacterData::nowRenderCharacter;
using SetCharacterData::nowRenderIndex;

/// An ad for gold is offered for prices up to this.
constexpr int DearestAdPrice = 100;

/// What the open confirmation would take off.
OwnedPiece toUnequip;
const ResetAtShutdown Reset{toUnequip};

// Every request of this file that puts on or takes off goes through here, so each one reloads the
// player's data after success. The callers add only the sound, the panel and the notice that fit
// their own case.
void Send(std::string functionName, CallParameter parameter, ServerCall::Step onTrue, ServerCall::Step onFalse = {}) {
    Positions::Change(std::move(functionName), {.parameter = std::move(parameter),
                                                .loadingPanel = true,
                                                .retry = true,
                                                .onTrue = std::move(onTrue),
                                                .onFalse = std::move(onFalse),
                                                .afterSuccess = [] { GetServerData::GetAllData(); }});
}

void OnEquipped() {
    ItemPanel::Close();
    SoundManager::Add(SoundManager::EquipSound);
}

/// The item panel stays open on a piece that was waiting for the slot.
void CloseWornPiece() {
    if (ItemPanel::Piece().IsWorn()) {
        ItemPanel::Close();
    }
}

void OnUnequipped() {
    SoundManager::Add(SoundManager::UnequipSound);
    CloseWornPiece();
}

void NotEnoughGold() {
    Notification::NotifyErrorSound("돈부족");
}

/// A refused piece is let go as a taken one is, but a refused jewel stays on show.
void OnUnequipRefused() {
    NotEnoughGold();
    CloseWornPiece();
}

// Tells the player about missing gold itself, so callers just stop on false. A price equal to the
// gold passes. The server may still refuse, which is why `UnEquip` also hands over a step for
// that.
bool MayPay(int price) {
    if (Game::player->money < price) {
        NotEnoughGold();
    }
    return Game::player->money >= price;
}

// Reached from the item panel with the worn piece itself, and from `Equip` with the piece that
// holds the wanted slot. In the second case `toUnequip` is not the piece in the item panel, so
// `UnEquip` must go by `toUnequip`.
void CalcAndOnPanel(const OwnedPiece& worn) {
    if (!worn) {
        return;
    }
    toUnequip = worn;
    const int price = UnEquipButton::UnEquipCost(*worn);
    const Node window = Objects::UnEquipConfirmPanel;
    SoundManager::Click();
    RenderItemIconInventory(window.Descendant("itemIcon"), *worn);
    window.Descendant("itemName").SetText(worn->GetNameAndUpgradeValue());
    Objects::UnEquipCostText.SetText(PointWrite(price));
    // With 50 gold, a price of 80 can bring up the ad button, while a price of 120 cannot. Uses
    // must also be left, and the cooldown is asked last.
    Objects::getSomeMoneyAdsViewButton.SetScale(1).SetShown(price <= DearestAdPrice && Game::player->money < price &&
                                                            Game::player->getSomeMoneyCount < SomeMoneyUses &&
                                                            AdsViewCooldown());
    OnPanel(window);
}

void UnEquip() {
    OffPanel(Objects::UnEquipConfirmPanel);
    // Emptied whatever comes of it, so a second press finds nothing to send. After a refusal the
    // question has to be opened anew.
    const OwnedPiece worn = std::exchange(toUnequip, {});
    // The price is worked out again, not taken from the window. `worn` is tested first because the
    // price reads through it.
    if (worn && MayPay(UnEquipButton::UnEquipCost(*worn)) && Positions::MayAddress({worn})) {
        Send(worn.IsJewel() ? "JewelUnequip" : "Unequip",
             CallParameter::Join(",", worn.SlotName(), worn.characterIndex), OnUnequipped,
             worn.IsJewel() ? NotEnoughGold : OnUnequipRefused);
    }
}

void AllUnEquipClickOnPanel() {
    SoundManager::Click();
    if (!CheckEquippedOneEquip(*nowRenderCharacter)) {
        Notification::NotifyErrorSound("해제할거없음");
        return;
    }
    Objects::allUnEquipConfirmPanel.Descendant("allUnEquipCostText")
        .SetText(PointWrite(UnEquipButton::AllUnEquipCost(*nowRenderCharacter)));
    OnPanel(Objects::allUnEquipConfirmPanel);
}

// Despite its name this takes everything off. The request carries the character alone, so there is
// no piece to pass to `MayAddress`.
void AllEquipConfirm() {
    OffPanel(Objects::allUnEquipConfirmPanel);
    if (MayPay(UnEquipButton::AllUnEquipCost(*nowRenderCharacter)) && Positions::MayAddress({})) {
        Send("AllUnequip", nowRenderIndex, OnUnequipped);
    }
}

/// A slot that is taken must be emptied first, at a price.
void Equip() {
    const OwnedPiece& chosen = ItemPanel::Piece();
    // A piece of type `Null` is turned away before its type is used to look up a slot.
    if (!chosen || chosen->type == Equipment::EquipType::Null || !Positions::MayAddress({chosen})) {
        return;
    }
    // Emptying the slot does not go on to fill it: the chosen piece has to be equipped with
    // another press.
    if (const OwnedPiece holder = OwnedPiece::WornBy(nowRenderIndex, chosen->type)) {
        CalcAndOnPanel(holder);
    } else {
        // Position first, then character: the piece at 12 for character 3 travels as "12,3".
        Send(chosen.IsJewel() ? "JewelEquip" : "Equip", CallParameter::Join(",", chosen.index, nowRenderIndex),
             OnEquipped);
    }
}

// Checks only that at least one free slot has a piece of its type in the inventory. Which pieces
// go on is left to the server, as the request names just the character.
void EquipAuto() {
    const std::vector<EquipmentPtr>& inventory = Game::player->equipInventory;
    const auto isFree = [](Equipment::EquipType slot) { return !nowRenderCharacter->Slot(slot); };
    const auto canBeFilled = [&](Equipment::EquipType slot) {
        return isFree(slot) && std::ranges::count(inventory, slot, &Equipment::type) > 0;
    };
    // An empty inventory skips this message and gets the next one, even when all slots are taken.
    if (!inventory.empty() && std::ranges::none_of(EquipSlots, isFree)) {
        Notification::NotifyErrorSound("모두착용중");
    } else if (std::ranges::none_of(EquipSlots, canBeFilled)) {
        Notification::NotifyErrorSound("장비없음");
    } else if (Positions::MayAddress({})) {
        Send("AutoEquip", nowRenderIndex, OnEquipped);
    }
}

const Handlers EquipHandlers{
    {"EquipButton.OnClick", Equip},
    {"EquipButton.EquipAuto", EquipAuto},
    {"UnEquipButton.OnClickOnPanel", [] { CalcAndOnPanel(ItemPanel::Piece()); }},
    {"UnEquipButton.OnClick", UnEquip},
    {"UnEquipButton.AllUnEquipClickOnPanel", AllUnEquipClickOnPanel},
    {"UnEquipButton.AllEquipConfirm", AllEquipConfirm},
};

}  // namespace
}  // namespace quorvane
