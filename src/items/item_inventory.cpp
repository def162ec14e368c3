// The window of the stackable items: a titled box for each group of the item table in which the player holds any.

#include <algorithm>

#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "items/inventory.hpp"
#include "items/item_icons.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {

bool RenderItemInventory::alreadyRender = false;

namespace {

const ResetAtShutdown Reset{RenderItemInventory::alreadyRender};

struct Group {
    /// The code of its row, such as "[jewels]".
    std::string code;
    std::vector<std::string> heldItems;
};

/// Items before the first group row belong to no box.
std::vector<Group> HeldGroups() {
    std::vector<Group> groups;
    for (int row = 1; row < Game::itemDB.LineSize(); ++row) {
        const std::string& code = Game::itemDB.Cell(row, "code");
        if (code.starts_with('[') && code.ends_with(']')) {
            groups.push_back({.code = code, .heldItems = {}});
        } else if (!groups.empty() && Game::player->itemList.GetItemCount(code) > 0) {
            groups.back().heldItems.push_back(code);
        }
    }
    std::erase_if(groups, [](const Group& group) { return group.heldItems.empty(); });
    return groups;
}

/// Four to a line, but three where that evens the lines out.
std::size_t CellsPerLine(std::size_t cells) {
    return cells == 5 || cells == 6 || cells == 9 ? 3 : 4;
}

void AddBox(Node content, const Group& group) {
    const Node box = AddRow(content).SetName(group.code.substr(1, group.code.size() - 2));
    box.Descendant("groupTitleText").SetText(Game::itemDB.GetNameLanguage(group.code));
    Node line;
    for (std::size_t index = 0; index < group.heldItems.size(); ++index) {
        if (index % CellsPerLine(group.heldItems.size()) == 0) {
            line = AddRow(box.Child("group"));
        }
        const std::string& code = group.heldItems[index];
        const Node cell = AddRow(line).SetName(code);
        Calculator::RenderItemIcon(cell.Child("itemIcon"), code);
        cell.Child("itemName").SetText(Calculator::GetItemNameLanguage(code));
        cell.Child("itemCountText").SetText(std::to_string(Game::player->itemList.GetItemCount(code)));
    }
}

const Handlers ItemInventoryHandlers{{"InventoryButton.OnClick", InventoryButton::OnInventory}};

}  // namespace

void RenderItemInventory::Render() {
    if (std::exchange(alreadyRender, true)) {
        return;
    }
    const Node content = Objects::itemPanel.Descendant("ItemScroll").Child("Viewport/Content");
    const std::vector<Group> groups = HeldGroups();
    Calculator::ResetObjectList(content);
    for (const Group& group : groups) {
        AddBox(content, group);
    }
    Objects::itemPanel.Descendant("emptyText").SetShown(groups.empty());
}

void InventoryButton::OnInventory() {
    SoundManager::Click();
    Calculator::OnPanel(Objects::itemPanel);
    RenderItemInventory::Render();
}

}  // namespace quorvane
