/*
 * Runs the equipment window and the jewel window through the same functions, told apart by
 * `isJewel`. A redraw first drops choices that were made by position in a different inventory,
 * then filters the inventory into a list of positions and gives that list to the window's grid,
 * which calls back to fill its cells. Filter buttons change a filter and redraw from the top,
 * while a click on a cell opens the item panel and toggles the cell's tick. Opening a window
 * checks its unlock and saves the character before anything is drawn.
 */
#include "items/inventory.hpp"

#include <utility>

#include <fmt/format.h>

#include "characters/set_character_data.hpp"
#include "data/localize.hpp"
#include "data/numbers.hpp"
#include "data/unlock_contents.hpp"
#include "data/various_data.hpp"
#include "engine/scene/registry.hpp"
#include "items/discarding.hpp"
#include "items/inventory_grid.hpp"
#include "items/item_panel.hpp"
#include "items/selection.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Grid = CustomOptimizedScrollEquipment;

constexpr Color OnColor{0, 1, 1, 1};
constexpr Color OffColor{0.5F, 0.5F, 0.5F, 1};
constexpr Color SortKeyColor = Color::FromBytes(255, 235, 4);
constexpr float OffPictureAlpha = 0.6F;

// Nothing here resets the filters when a window opens, so they keep their settings from one
// opening to the next.
EquipFilter equipFilter;
JewelFilter jewelFilter;
/// The inventory as the open window last showed it.
std::vector<EquipmentPtr> shownInventory;
const ResetAtShutdown Reset{equipFilter, jewelFilter, shownInventory};

/// A button of either filter, by its number there.
class FilterButton : public Component {
public:
    void Configure(Attributes& attributes) override { attributes.Read("number", number_); }

    void OnEquipmentToggle();
    void OnJewelToggle();

    // The number means something only together with the filter: 11 is the lowest grade for jewels,
    // but stands for nothing in the equipment filter and would be painted as off.
    void Paint(bool isJewel) const {
        const bool on = isJewel ? jewelFilter.IsOn(number_) : equipFilter.IsOn(number_);
        const Color tint = on ? OnColor : OffColor;
        ShowSelected(Owner(), on);
        // Of the chosen options only the one pressed first sorts the list, and its mark alone gets
        // the sort colour.
        Owner().FindChild("Mark").SetColor(isJewel && jewelFilter.IsSortKey(number_) ? SortKeyColor : tint);
        Owner().FindChild("Picture").SetColor(on ? Color{} : OffColor.WithAlpha(OffPictureAlpha));
        // Only option buttons have a key; the marks of all others keep their text.
        if (const std::string_view key = JewelFilter::OptionKey(number_); !key.empty()) {
            Owner().Child("Mark").SetText(Localize::Get(key));
        }
    }

private:
    int number_ = 0;
};

Node WindowOf(bool isJewel) {
    return isJewel ? Objects::characterJewelPanel : Objects::characterEquipPanel;
}

Grid& GridOf(bool isJewel) {
    return WindowOf(isJewel).Descendant(isJewel ? "JewelInventoryView" : "InventoryView").Get<Grid>();
}

// Searches the whole subtree, so buttons may be nested at any depth among other nodes.
void PaintFilterButtons(Node holder, bool isJewel) {
    for (const Node node : holder.Subtree()) {
        if (const auto* button = node.Find<FilterButton>()) {
            button->Paint(isJewel);
        }
    }
}

void OnCellClick(int position, bool isJewel) {
    SoundManager::Click();
    Calculator::OnItemPanelNotEquippedEquipment(position, isJewel);
    InvenCheck::Toggle(OwnedPiece::InInventory(position, isJewel));
}

// `position` counts in the full inventory, not in the filtered list: if the list is 2, 5, the
// second cell gets 5.
void EquipmentDataPulling(Node cell, int position, bool isJewel) {
    const OwnedPiece piece = OwnedPiece::InInventory(position, isJewel);
    // A position without a piece hides its cell, and the return keeps `*piece` below from being
    // read.
    if (!cell.SetShown(static_cast<bool>(piece)).IsShown()) {
        return;
    }
    const Node icon = cell.Child("itemIcon2");
    const OwnedPiece& inPanel = ItemPanel::Piece();
    Calculator::RenderItemIconInventory(icon, *piece);
    icon.Child("check").SetShown(InvenCheck::IsSelected(position));
    // The kind is compared too, since the same position exists in both inventories.
    cell.Child("glow").SetShown(inPanel && inPanel.index == position && inPanel.IsJewel() == isJewel);
    cell.SetName(fmt::format("{} {}", isJewel ? "JewelItem" : "EquipItem", position));
    cell.OnClick([position, isJewel] { OnCellClick(position, isJewel); });
}

/// Whatever was chosen by position must be chosen again once the inventory is another.
void ForgetStaleChoices(const std::vector<EquipmentPtr>& inventory) {
    // Stores the new inventory and compares it with the old one in a single step. Both windows
    // share `shownInventory`, so going from equipment to jewels normally counts as a change as
    // well.
    if (!AreAlike(std::exchange(shownInventory, inventory), inventory)) {
        InvenCheck::CheckingFalse();
        DumpButton::Withdraw();
    }
    ItemPanel::CloseIfMoved();
}

void Render(bool isJewel) {
    const std::vector<EquipmentPtr>& inventory = InventoryOf(isJewel);
    const Node window = WindowOf(isJewel);
    // Has to run before the cells are drawn, or they would show ticks that belong to other pieces.
    ForgetStaleChoices(inventory);

    RenderList list = isJewel ? jewelFilter.Apply(inventory) : equipFilter.Apply(inventory);
    // The count is that of the filtered list, not of the inventory. It is read here because the
    // list is moved into the grid at the end.
    const std::string count = Calculator::PointWrite(std::ssize(list));
    window.Descendant("equipItemCountText").SetText(count);
    window.Descendant("emptyText").SetShown(list.empty());
    PaintFilterButtons(window.Descendant("Filters"), isJewel);
    // The jewel filter has a panel of its own with further buttons and a second count, which must
    // agree with the window.
    if (isJewel) {
        PaintFilterButtons(Objects::jewelFilterPanel, true);
        Objects::jewelFilterPanel.Descendant("equipItemCountText").SetText(count);
    }
    GridOf(isJewel).SetList(std::move(list),
                            [isJewel](Node cell, int position) { EquipmentDataPulling(cell, position, isJewel); });
}

// For a list whose content was changed by a filter or a fresh opening. The `Rerender` functions
// call `Render` alone and do not reset the scroll.
void RenderFromTop(bool isJewel) {
    Render(isJewel);
    GridOf(isJewel).ResetScroll();
}

void FilterButton::OnEquipmentToggle() {
    SoundManager::Click();
    equipFilter.Press(number_);
    RenderFromTop(false);
}

void PressJewelFilter(int number) {
    // False means one option too many; the filter is unchanged then, so there is nothing to
    // redraw.
    if (jewelFilter.Press(number)) {
        RenderFromTop(true);
    } else {
        SoundManager::Error();
    }
}

void FilterButton::OnJewelToggle() {
    PressJewelFilter(number_);
}

/// A click on an empty socket lists the jewels that fit it.
void EmptyRune(int socket) {
    // Sockets count from 1, so socket 1 is the first of `JewelSlots`. `at` throws for a number
    // outside the sockets.
    const Equipment::EquipType slot = JewelSlots.at(static_cast<std::size_t>(socket - 1));
    if (!OwnedPiece::WornBy(SetCharacterData::nowRenderIndex, slot)) {
        SoundManager::Click();
        // Changes the kinds only. Grade, level and option choices stay and may still hide jewels
        // that fit.
        jewelFilter.KeepOnlyKind(socket);
        RenderFromTop(true);
    }
}

/// Says which main quest opens a locked inventory.
void TellWhatOpens(bool isJewel) {
    const int quest = Calculator::GetIntVariousData(isJewel ? "jewelUnlock" : "equipUnlock");
    SoundManager::Error();
    // The text is looked up while the program runs, so its format cannot be checked at compile
    // time and needs `fmt::runtime`.
    Notification::Show(fmt::format(fmt::runtime(Localize::Get("홈:퀘스트조건")), quest), true);
}

void Open(bool isJewel) {
    if (!(isJewel ? UnlockContents::CheckUnlockJewel() : UnlockContents::CheckUnlockEquipment())) {
        TellWhatOpens(isJewel);
        return;
    }
    SoundManager::Click();
    // Equipping reloads the character, which would undo points that are spent but not yet saved.
    SetCharacterData::SaveCharacter();
    // The panel and the ticks may stem from the other window, so both are cleared before this one
    // is drawn.
    ItemPanel::Close();
    InvenCheck::CheckingFalse();
    SetCharacterData::RenderEquippedEquipment();
    RenderFromTop(isJewel);
    Calculator::OnPanel(WindowOf(isJewel));
}

void OnHide() {
    ItemPanel::Close();
    // The item window may lie beneath, and upgrades spend its stones.
    if (Objects::itemPanel.IsVisible()) {
        RenderItemInventory::Render();
    }
}

const ComponentType<FilterButton> FilterButtonType{"FilterButton"};

const Handlers InventoryHandlers{
    {"InventoryOnButton.EquipButton", [] { Open(false); }},
    {"InventoryOnButton.JewelButton", [] { Open(true); }},
    {"Inventory.OnEquipmentToggle", &FilterButton::OnEquipmentToggle},
    {"Inventory.OnJewelToggle", &FilterButton::OnJewelToggle},
    {"Inventory.ResetJewelFilter", [] { PressJewelFilter(JewelFilter::ResetButton); }},
    {"Inventory.EmptyRune", EmptyRune},
    {"Inventory.OnHide", OnHide},
};

}  // namespace

void RenderEquipAndJewelInventory::RerenderEquipSwitch() {
    Render(false);
}

void RenderEquipAndJewelInventory::RerenderJewelSwitch() {
    Render(true);
}

RenderList RenderEquipAndJewelInventory::ShownList() {
    const bool isJewel = Calculator::IsOnJewelPanel();
    // The condition is the whole `||` expression. When it holds through its second half, `isJewel`
    // is false and picks the equipment grid.
    return isJewel || Calculator::IsOnEquipPanel() ? GridOf(isJewel).List() : RenderList{};
}

void RenderEquipAndJewelInventory::RenderCells() {
    if (const bool isJewel = Calculator::IsOnJewelPanel(); isJewel || Calculator::IsOnEquipPanel()) {
        GridOf(isJewel).Render();
    }
}

// With both windows shown, this and `IsOnJewelPanel` are both false, so `ShownList` is empty and
// `RenderCells` draws nothing.
bool Calculator::IsOnEquipPanel() {
    return Objects::characterEquipPanel.IsShown() && !Objects::characterJewelPanel.IsShown();
}

bool Calculator::IsOnJewelPanel() {
    return Objects::characterJewelPanel.IsShown() && !Objects::characterEquipPanel.IsShown();
}

}  // namespace quorvane
