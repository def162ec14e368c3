// Discarding pieces and jewels, and locking them against that.

#include "items/discarding.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/get_server_data.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_panel.hpp"
#include "items/selection.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// What the open confirmation asks about. It is empty once the request has gone.
std::vector<OwnedPiece> doomed;
const ResetAtShutdown Reset{doomed};

// Stops at the first piece that `RefuseLocked` turns down. Each piece is read through its pointer,
// so empty ones must be gone before this is called.
bool RefuseAnyLocked(const std::vector<OwnedPiece>& pieces) {
    return std::ranges::any_of(pieces, [](const OwnedPiece& piece) { return RefuseLocked(*piece); });
}

/// Shows the best of the pieces, since those are the ones that would be missed.
void ShowDoomed(std::vector<OwnedPiece> pieces) {
    constexpr std::size_t MostIcons = 6;
    const Node window = Objects::dumpComfirmPanel;
    // Counted before the list is cut below: eight pieces give the number 8, six icons and "More".
    // A single piece is named instead.
    window.Descendant("Summary").SetText(
        pieces.size() == 1 ? pieces.front()->GetNameAndUpgradeValue()
                           : Localize::Labelled(Localize::Get("소지품:선택개수"), std::to_string(pieces.size())));
    window.Descendant("More").SetShown(pieces.size() > MostIcons);

    // Highest grade first, then highest upgrade: grade 5 with upgrade 0 stands before grade 4 with
    // upgrade 9. The list is this function's own copy, so cutting it leaves the caller's pieces
    // whole.
    std::ranges::stable_sort(pieces, std::greater{},
                             [](const OwnedPiece& piece) { return std::pair{piece->grade, piece->upgrade}; });
    pieces.resize(std::min(pieces.size(), MostIcons));
    const Node icons = window.Descendant("Pieces");
    Calculator::ResetObjectList(icons);
    for (const OwnedPiece& piece : pieces) {
        Calculator::RenderItemIconInventory(AddRow(icons), *piece);
    }
}

void Ask(std::vector<OwnedPiece> pieces) {
    SoundManager::Click();
    // Must come before the lock check, which reads through each piece. Empty and worn pieces are
    // dropped and the rest go on, but one locked piece stops them all.
    std::erase_if(pieces, [](const OwnedPiece& piece) { return !piece || piece.IsWorn(); });
    if (pieces.empty() || RefuseAnyLocked(pieces)) {
        return;
    }
    ShowDoomed(pieces);
    doomed = std::move(pieces);
    Calculator::OnPanel(Objects::dumpComfirmPanel);
}

void OnDiscarded() {
    DumpButton::Withdraw();
    ItemPanel::Close();
    InvenCheck::CheckingFalse();
}

void Confirm() {
    SoundManager::Click();
    // Locks are checked again, as one may have been set while the question was open. A refusal
    // here keeps `doomed`, so the button can be pressed again.
    if (doomed.empty() || RefuseAnyLocked(doomed) || !Positions::MayAddress(doomed)) {
        return;
    }
    // Taking the pieces out empties `doomed`, so a second press while the call is under way ends
    // at the check above.
    const std::vector<OwnedPiece> pieces = std::exchange(doomed, {});
    std::vector<std::string> positions;
    for (const OwnedPiece& piece : pieces) {
        positions.push_back(std::to_string(piece.index));
    }
    // A call that got no answer may still have been carried out. If so, the reload withdraws the question.
    const auto askAgain = [pieces] {
        doomed = pieces;
        GetServerData::GetAllData();
    };
    // The first piece picks the request for the whole batch, so a batch must be all jewels or all
    // equipment. Positions 3 and 7 travel as "3/7".
    Positions::Change(pieces.front().IsJewel() ? "DumpJewel" : "DumpEquip",
                      {.parameter = Join(positions, "/"),
                       .onFalse = [] { GetServerData::GetAllData(); },
                       .afterSuccess = OnDiscarded,
                       .onFailure = askAgain});
}

/// The server has toggled the lock; the client's copy follows without a reload.
void OnLockToggled(const OwnedPiece& chosen) {
    // Worked out once, before either write: if both writes reach the same record, toggling twice
    // would undo the change.
    const bool locked = !chosen->locker;
    if (chosen.IsInPlace()) {
        chosen.Reread().piece->locker = locked;
    }
    chosen.piece->locker = locked;
    SoundManager::Add(SoundManager::LockSound);
    InvenCheck::Unselect(chosen.index);
    ItemPanel::RenderLock();
}

void OnLockClick() {
    SoundManager::Click();
    const OwnedPiece& chosen = ItemPanel::Piece();
    if (chosen && Positions::MayAddress({chosen})) {
        // `chosen` is captured by value, since the panel may turn to another piece before the
        // answer comes.
        Calculator::ExecuteCloudScript(
            chosen.IsJewel() ? "JewelLock" : "EquipLock",
            {.parameter = chosen.index, .loadingPanel = true, .retry = true, .onTrue = [chosen] {
                 OnLockToggled(chosen);
             }});
    }
}

const Handlers DiscardHandlers{
    {"DumpButton.OneDumpClick", [] { Ask({ItemPanel::Piece()}); }},
    {"DumpButton.MultiDumpClick", [] { Ask(InvenCheck::Selected()); }},
    {"DumpButton.Confirm", Confirm},
    {"LockButton.OnClick", OnLockClick},
};

}  // namespace

void DumpButton::Withdraw() {
    doomed.clear();
    if (Objects::dumpComfirmPanel.IsShown()) {
        Calculator::OffPanel(Objects::dumpComfirmPanel);
    }
}

}  // namespace quorvane
