/*
 * Chooses and runs the use buttons of the item panel. `ShowButtons` stores the code and shows one
 * button; a later click reads `itemCode` and `shownButton` to know what to use and how many.
 * `UseItems` then either leads to other windows or, when enough are held, has `Spend` make the
 * server call that fits the code. The held amounts are not altered here.
 */
#include "items/item_use.hpp"

#include <algorithm>
#include <array>

#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "characters/create_character.hpp"
#include "characters/set_character_data.hpp"
#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "data/usable_items.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_panel.hpp"
#include "items/jewel_boxes.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::UseItem {
namespace {

using namespace Calculator;

constexpr float BlockSeconds = 4;

struct UseButton {
    std::string_view name;
    int amount;
};

// Amounts must rise along the list, as `UseMultipleItem` turns the number of affordable buttons
// into an index.
constexpr auto UseButtons = std::to_array<UseButton>(
    {{"Button_Use", 1}, {"Button_Use5", 5}, {"Button_Use10", 10}, {"Button_Use20", MaxItemsPerUse}});

std::string itemCode;
/// Which of the use buttons is shown.
std::size_t shownButton = 0;
const ResetAtShutdown Reset{itemCode, shownButton};

bool IsUsedOnCharacter(std::string_view code) {
    return code == "cbyun" || Contains(code, "expScroll");
}

bool IsUsedInNumbers(std::string_view code) {
    return CheckThisItemIsJewelBox(code) || CheckThisItemIsGoldPocket(code) || code == "bountyGet" || code == "labyKey";
}

void ShowButton(std::size_t button) {
    shownButton = button;
    const Node row = Objects::itemDetailPanel.Descendant("UseButtons").Show();
    for (const UseButton& each : UseButtons) {
        row.Child(each.name).SetShown(each.name == UseButtons[button].name);
    }
    // Stepping down is possible from any button but the first.
    row.Child("Button_UseChange").SetShown(button > 0);
}

void UseMultipleItem() {
    const int held = Game::player->itemList.GetItemCount(itemCode);
    // Holding 7 affords the buttons for 1 and 5, so 2 - 1 = 1 picks `Button_Use5`. Holding none
    // falls back to the first button.
    const auto affordable = std::ranges::count_if(UseButtons, [&](const UseButton& use) { return use.amount <= held; });
    ShowButton(affordable > 0 ? static_cast<std::size_t>(affordable - 1) : 0);
}

void ChangeUseItemButton() {
    SoundManager::Click();
    ShowButton(shownButton > 0 ? shownButton - 1 : 0);
}

Routine OffUseButtonBlockDelay(float delay) {
    co_await WaitRealSeconds{delay};
    Objects::useItemButtonBlocking.Hide();
}

bool CheckMaxJewelInven() {
    return std::ssize(Game::player->jewelInventory) >= GetJewelInventoryMaxCount();
}

void LeaveItemWindow() {
    ItemPanel::Close();
    OffPanel(Objects::itemPanel);
}

void ReloadItems() {
    GetServerData::GetAllData({.renderInventory = true});
}

void OnBountyTicketsGained() {
    Notices::Success("사용완료");
    ReloadItems();
}

// `UseItems` calls this just for codes that `IsUsedInNumbers` accepts, so what passes the first
// three tests is a jewel box. The check for a full jewel inventory stands after them because it
// concerns boxes alone.
void Spend(int amount) {
    if (CheckThisItemIsGoldPocket(itemCode)) {
        ExecuteCloudScript("GoldPocket",
                           {.parameter = CallParameter::Join("/", itemCode, amount), .loadingPanel = true});
    } else if (itemCode == "labyKey") {
        ExecuteCloudScript("UseLabyrinthKey", {.parameter = amount, .loadingPanel = true, .onTrue = ReloadItems});
    } else if (itemCode == "bountyGet") {
        ExecuteCloudScript("BountyGet", {.parameter = amount, .loadingPanel = true, .onTrue = OnBountyTicketsGained});
    } else if (CheckMaxJewelInven()) {
        Notification::NotifyErrorSound("인벤꽉참");
    } else {
        GetJewel::ExecuteCloudScriptUseGainJewel(FindJewelBox(itemCode)->function, amount);
    }
}

void UseItems() {
    const int amount = UseButtons[shownButton].amount;
    SoundManager::Click();
    // The block goes up before anything is checked and comes down after `BlockSeconds` whatever
    // the outcome, so a refused use has to wait as well.
    Objects::useItemButtonBlocking.Show();
    StartRoutine(OffUseButtonBlockDelay(BlockSeconds));
    // Asked before the amount, because these items are not spent here: the player is sent on to
    // other windows.
    if (IsUsedOnCharacter(itemCode)) {
        LeaveItemWindow();
        SetCharacterData::LoadPanelFunction();
        OnPanel(Objects::miniMenuPanel);
    } else if (Game::player->itemList.GetItemCount(itemCode) < amount) {
        Notification::NotifyErrorSound("아이템부족");
    } else if (IsUsedInNumbers(itemCode)) {
        Spend(amount);
    }
}

/// A click on a cell of the item window, which is named after its item.
void Use(Node cell) {
    SoundManager::Click();
    if (cell.Name() == "createStone") {
        LeaveItemWindow();
        CreateCharacter::NewCharacterButton();
    } else {
        OnItemPanelJustItem(cell.Name(), ItemGreatType::Item, true);
    }
}

const Handlers UseHandlers{
    {"UseItem.Use", Use},
    {"UseItem.UseItems", UseItems},
    {"UseItem.ChangeUseItemButton", ChangeUseItemButton},
};

}  // namespace

void ShowButtons(std::string_view code) {
    itemCode = code;
    // A code of neither kind shows no button, since the panel hid `UseButtons` when it opened.
    // This must therefore run after that.
    if (IsUsedOnCharacter(code)) {
        ShowButton(0);
    } else if (IsUsedInNumbers(code)) {
        UseMultipleItem();
    }
}

}  // namespace quorvane::UseItem
