/*
 * Keeps the multi-select mode of the inventory windows and the pieces ticked in it. The checking
 * flag and the map of ticked pieces are the shared state; the button handlers, Toggle, Unselect
 * and CheckingFalse change them and then call Redraw, which renews the buttons through
 * SetCheckIcon and then the cells. Each entry stores the piece beside its position, so
 * OwnedPiece::IsInPlace can later tell whether another piece has moved there.
 */
#include "items/selection.hpp"

#include <map>

#include "engine/scene/registry.hpp"
#include "items/inventory.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::InvenCheck {
namespace {

/// With this many selected, the select-all button clears the selection instead.
constexpr std::size_t ClearingThreshold = 5;

bool checking = false;
/// By inventory position.
std::map<int, OwnedPiece> multiEquipIndex;
const ResetAtShutdown Reset{checking, multiEquipIndex};

void Redraw() {
    SetCheckIcon();
    RenderEquipAndJewelInventory::RenderCells();
}

void OnClick() {
    SoundManager::Click();
    checking = !checking;
    multiEquipIndex.clear();
    Redraw();
}

void AllCheck() {
    SoundManager::Click();
    // With four ticked the button adds the rest; with five or more it clears them and leaves the
    // mode.
    if (multiEquipIndex.size() >= ClearingThreshold) {
        CheckingFalse();
        return;
    }
    checking = true;
    for (const int position : RenderEquipAndJewelInventory::ShownList()) {
        const OwnedPiece piece = OwnedPiece::InInventory(position, Calculator::IsOnJewelPanel());
        // Empty places and locked pieces are passed over without a notice; pieces already ticked
        // keep their entry, since emplace does not overwrite.
        if (piece && !piece->locker) {
            multiEquipIndex.emplace(position, piece);
        }
    }
    Redraw();
}

const Handlers SelectionHandlers{{"InvenCheck.OnClick", OnClick}, {"InvenCheck.AllCheck", AllCheck}};

}  // namespace

bool IsSelected(int position) {
    return multiEquipIndex.contains(position);
}

std::vector<OwnedPiece> Selected() {
    std::vector<OwnedPiece> pieces;
    for (const auto& [position, piece] : multiEquipIndex) {
        pieces.push_back(piece);
    }
    return pieces;
}

void Toggle(const OwnedPiece& piece) {
    // The order matters: a locked piece gives a notice only in multi-select, and an empty one is
    // never dereferenced.
    if (!checking || !piece || RefuseLocked(*piece)) {
        return;
    }
    if (multiEquipIndex.erase(piece.index) == 0) {
        multiEquipIndex.emplace(piece.index, piece);
    }
    Redraw();
}

void Unselect(int position) {
    multiEquipIndex.erase(position);
    Redraw();
}

void CheckingFalse() {
    checking = false;
    multiEquipIndex.clear();
    Redraw();
}

void SetCheckIcon() {
    for (const Node window : {Objects::characterEquipPanel, Objects::characterJewelPanel}) {
        const Node button = window.FindDescendant("CheckButton");
        ShowSelected(button, checking);
        button.FindChild("CheckImage").SetShown(checking);
        window.FindDescendant("DumpButton").SetShown(!multiEquipIndex.empty());
    }
}

}  // namespace quorvane::InvenCheck
