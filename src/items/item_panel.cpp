/*
 * Fills and opens the one item panel, either for a code or for a piece the player owns. Both ways
 * go through `InitializeItemPanelComponents`, which hides the optional parts, writes the heading
 * and opens the panel; the caller then shows the parts it needs. `shownPiece` is the state that
 * the panel's buttons act on, and it is set through `SetPiece` so that the inventory cells are
 * redrawn along with it.
 */
#include "items/item_panel.hpp"

#include <fmt/format.h>

#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "items/inventory.hpp"
#include "items/item_use.hpp"
#include "items/stat_lines.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

using namespace Calculator;

OwnedPiece shownPiece;
RoutineHandle closing;
const ResetAtShutdown Reset{shownPiece, closing};

Node Part(std::string_view name) {
    return Objects::itemDetailPanel.Descendant(name);
}

void SetPiece(OwnedPiece piece) {
    shownPiece = std::move(piece);
    RenderEquipAndJewelInventory::RenderCells();
}

/// Docks the panel in an inventory window, or else centres it on a shade that closes it when clicked.
void SetOutsideCloseButton(bool docked) {
    constexpr Vec2 DockedOffset{-32, -48};
    constexpr float FloatingInset = 0.08F;
    const Node panel = Objects::itemDetailPanel;
    if (docked) {
        // For a panel 600 wide, x becomes -32 - 300 = -332, counted from the parent's right edge.
        panel.SetAnchors({1, 0}, {1, 1}).SetPosition(DockedOffset - Vec2{panel.Size().x / 2, 0});
    } else {
        panel.SetAnchors({0.5F, FloatingInset}, {0.5F, 1 - FloatingInset}).SetPosition({});
    }
    Part("OutsideCloseButton").SetShown(!docked);
}

/// Opens the panel with its heading, and nothing else in it.
void InitializeItemPanelComponents(std::string name, int grade, bool docked) {
    constexpr float GlowAlpha = 0.5F;
    constexpr float RaysAlpha = 0.22F;
    // A click on the next piece must not be lost while the panel is still shrinking away.
    if (closing.IsRunning()) {
        // Stopping alone would leave the panel shown and part shrunk, so it is hidden until
        // `OnPanel` below.
        closing.Stop();
        Objects::itemDetailPanel.Hide();
    }
    // What one item showed must not remain for the next, so a part that only some items use
    // belongs in this list.
    for (const char* part : {"PieceButtons", "UseButtons", "LockButton", "KindText", "Text_Desciption", "topText",
                             "bottomText", "Divider"}) {
        Part(part).Hide();
    }
    Part("itemName").SetText(std::move(name));
    Part("gradeBanner").SetSprite(GradeBanner(grade));
    Part("Glow").SetColor(GradeTextColoring(grade).WithAlpha(GlowAlpha));
    Part("Rays").SetColor(GradeTextColoring(grade).WithAlpha(RaysAlpha));
    Part("Item_Info").Get<ScrollView>().SetPosition(ScrollView::Top);
    SetOutsideCloseButton(docked);
    OnPanel(Objects::itemDetailPanel);
}

/// A jewel's own stats stand above its options.
void ShowItemDescription(const Equipment& equip) {
    // A piece of type `Null` that is no jewel matches neither branch and gets no text.
    if (CheckJewel(equip)) {
        Part("KindText").Show().SetText(fmt::format(fmt::runtime(Localize::Get("소지품:등급수")), equip.grade));
        ShowStatLines(Part("topText"), equip.GetEquipmentOnlyPrefixOption() + equip.GetJewelMainOption());
        ShowStatLines(Part("bottomText"), equip.GetOptions());
        Part("Divider").SetShown(equip.GetOptionCount() > 0);
    } else if (equip.type != Equipment::EquipType::Null) {
        Part("KindText").Show().SetText(Localize::Get(EnumName(equip.type)));
        ShowStatLines(Part("topText"), equip.RenderEquipmentDataOnlyOption());
    }
}

const Handlers ItemPanelHandlers{
    {"ItemPanel.Close", ItemPanel::Close},
    {"ItemPanel.Forget", [] { SetPiece({}); }},
};

}  // namespace

// `fromInventory` decides two things: it docks the panel and, for an ordinary item, offers the use
// buttons. Gold ends with its heading and icon, and a piece with its stats.
void Calculator::OnItemPanelJustItem(std::string_view itemCode, ItemGreatType itemType, bool fromInventory) {
    if (itemCode.empty()) {
        return;
    }
    // The panel's buttons act on `shownPiece`, so an earlier piece is dropped before an item takes
    // its place.
    SetPiece({});
    InitializeItemPanelComponents(GetItemNameLanguage(itemCode, itemType), GetItemGrade(itemCode, itemType),
                                  fromInventory);
    RenderItemIcon(Part("itemIcon"), itemCode, itemType);
    if (itemCode == GoldCode) {
        return;
    }
    if (itemType == ItemGreatType::Equipment) {
        ShowItemDescription(*EquipmentData::GetEquipmentData(itemCode));
        return;
    }
    Part("Text_Desciption").Show().SetText(Game::itemDB.GetItemDescriptionLanguage(itemCode));
    if (fromInventory) {
        UseItem::ShowButtons(itemCode);
    }
}

void Calculator::OnItemPanelEquippedEquipment(Equipment::EquipType slot, int characterIndex) {
    ItemPanel::Open(OwnedPiece::WornBy(characterIndex, slot));
}

void Calculator::OnItemPanelNotEquippedEquipment(int itemIndex, bool isJewel) {
    ItemPanel::Open(OwnedPiece::InInventory(itemIndex, isJewel));
}

void ItemPanel::Open(const OwnedPiece& piece) {
    if (!piece) {
        return;
    }
    InitializeItemPanelComponents(piece->GetNameAndUpgradeValue(), piece->grade, true);
    // `SetPiece` takes a copy, so `piece` stays valid even if it is the reference that `Piece`
    // returns. This has to come before `RenderLock`, which reads `shownPiece`.
    SetPiece(piece);
    ShowItemDescription(*piece);
    RenderItemIconInventory(Part("itemIcon"), *piece);
    RenderLock();
    Part("PieceButtons").Show();
    Part("Button_Unequip").SetShown(piece.IsWorn());
    for (const char* button : {"Button_Equip", "LockButton", "DumpButton"}) {
        Part(button).SetShown(!piece.IsWorn());
    }
}

// The piece is forgotten at once while the shrinking runs on, so the buttons have nothing to act
// on meanwhile. Closing again during the shrink does not start a second routine.
void ItemPanel::Close() {
    SetPiece({});
    if (Objects::itemDetailPanel.IsShown() && !closing.IsRunning()) {
        closing = StartRoutine(SetActiver::DownSizingEffect(Objects::itemDetailPanel));
    }
}

void ItemPanel::CloseIfMoved() {
    // With no owned piece shown, as for a plain item or gold, there is nothing to compare and the
    // panel stays open.
    if (shownPiece && !shownPiece.IsInPlace()) {
        Close();
    }
}

const OwnedPiece& ItemPanel::Piece() {
    return shownPiece;
}

void ItemPanel::RenderLock() {
    if (shownPiece) {
        RenderItemLock(Part("itemIcon"), *shownPiece);
        Part("LockButton").Child("Locked").SetShown(shownPiece->locker);
        Part("LockButton").Child("Unlocked").SetShown(!shownPiece->locker);
    }
}

}  // namespace quorvane
