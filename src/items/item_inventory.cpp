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

/// The cells of a line, as the window lays them out.
constexpr float CellWidth = 380;
constexpr float CellGap = 14;

/// As many cells to a line as the window was wide enough for when it was last drawn; four in a window of the usual
/// shape.
std::size_t mostPerLine = 4;
const ResetAtShutdown ResetLines{mostPerLine};

Node Content() {
    return Objects::itemPanel.Descendant("ItemScroll").Child("Viewport/Content");
}

/// A width too narrow for one cell, as of a window that has never been laid out, keeps the last answer.
std::size_t MostPerLineThatFit(float width) {
    if (width < CellWidth) {
        return mostPerLine;
    }
    return static_cast<std::size_t>((width + CellGap) / (CellWidth + CellGap));
}

/// Lines as full as the width allows, but no fuller than it takes to even them out: five go three and two.
std::size_t CellsPerLine(std::size_t cells) {
    const std::size_t lines = (cells + mostPerLine - 1) / mostPerLine;
    return (cells + lines - 1) / lines;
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

/// Draws the window anew when it has been made wide enough for more cells to a line, or too narrow for as many.
class ItemLines : public Component {
public:
    void LateUpdate() override {
        if (Owner().IsVisible() && MostPerLineThatFit(Content().Size().x) != mostPerLine) {
            RenderItemInventory::alreadyRender = false;
            RenderItemInventory::Render();
        }
    }
};

const ComponentType<ItemLines> ItemLinesType{"ItemLines"};
const Handlers ItemInventoryHandlers{{"InventoryButton.OnClick", InventoryButton::OnInventory}};

}  // namespace

void RenderItemInventory::Render() {
    if (std::exchange(alreadyRender, true)) {
        return;
    }
    const Node content = Content();
    mostPerLine = MostPerLineThatFit(content.LayOutNow().Size().x);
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
