/*
 * Finds the player's pieces by place and holds back requests while those places may have shifted.
 * Change and ChangeDirectly count a call as under way through BeginCall and wrap its callbacks, so
 * that its end lowers the count and marks the current records as outdated. AreSettled reads both,
 * and stays false until a reload has put other records into Game::player. MayAddress adds the
 * check that each chosen piece still equals what its place holds.
 */
#include "items/owned_piece.hpp"

#include <algorithm>
#include <map>

#include "backend/connection.hpp"
#include "backend/get_server_data.hpp"
#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

int callsUnderWay = 0;
/// The records that were current when the last call ended. Any reload replaces them.
std::weak_ptr<PlayerData> outdated;
/// For each function, the records as they were when it was last called.
std::map<std::string, std::shared_ptr<const PlayerData>> lastCalledWith;
const ResetAtShutdown Reset{callsUnderWay, outdated, lastCalledWith};

template <class Pointer>
Pointer EntryAt(const std::vector<Pointer>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : nullptr;
}

/// The connection takes a call that repeats a lost one for a retry of it. That is right only while the player's
/// belongings are the same: after a change, the same position means another piece.
void BeginCall(const std::string& functionName) {
    const PlayerData& now = *Game::player;
    // On a function's first call the map entry is null, so there is nothing to compare and nothing
    // is forgotten.
    const auto before = std::exchange(lastCalledWith[functionName], Game::player);
    if (before && (before->itemList != now.itemList || !AreAlike(before->equipInventory, now.equipInventory) ||
                   !AreAlike(before->jewelInventory, now.jewelInventory))) {
        Connection::Client().ForgetUnanswered(functionName);
    }
    ++callsUnderWay;
}

// Exactly one of a call's two wrapped callbacks has to run, and once, since each takes back the
// one that BeginCall added.
template <class... Arguments>
std::function<void(Arguments...)> EndingTheCall(std::function<void(Arguments...)> step) {
    return [step = std::move(step)](Arguments... arguments) {
        // Both marks are set before the step runs. If the step itself brought in new records,
        // marking afterwards would brand those as outdated.
        --callsUnderWay;
        outdated = Game::player;
        if (step) {
            step(arguments...);
        }
    };
}

}  // namespace

const std::vector<EquipmentPtr>& InventoryOf(bool jewels) {
    return jewels ? Game::player->jewelInventory : Game::player->equipInventory;
}

bool AreAlike(const std::vector<EquipmentPtr>& one, const std::vector<EquipmentPtr>& other) {
    // Compares by value, since a reload may build new objects for unchanged pieces. A null entry
    // matches nothing, not even another null.
    return std::ranges::equal(one, other, [](const auto& a, const auto& b) { return a && b && *a == *b; });
}

OwnedPiece OwnedPiece::InInventory(int index, bool isJewel) {
    return {.piece = EntryAt(InventoryOf(isJewel), index), .index = index};
}

OwnedPiece OwnedPiece::WornBy(int characterIndex, Equipment::EquipType slot) {
    const CharacterPtr wearer = EntryAt(Game::player->characters, characterIndex);
    const bool hasSlot = wearer && slot != Equipment::EquipType::Null;
    return {.piece = hasSlot ? wearer->Slot(slot) : nullptr, .characterIndex = characterIndex};
}

bool OwnedPiece::IsJewel() const {
    return piece && Calculator::CheckJewel(*piece);
}

std::string_view OwnedPiece::SlotName() const {
    return EnumName(IsWorn() ? piece->type : Equipment::EquipType::Null);
}

OwnedPiece OwnedPiece::Reread() const {
    if (!piece) {
        return {};
    }
    return IsWorn() ? WornBy(characterIndex, piece->type) : InInventory(index, IsJewel());
}

bool OwnedPiece::IsInPlace() const {
    const OwnedPiece now = Reread();
    return now && *now == *piece;
}

bool Positions::AreSettled() {
    // Before the first call, outdated is empty and locks to null, which differs from the loaded
    // records, so places count as settled.
    return callsUnderWay == 0 && outdated.lock() != Game::player;
}

bool Positions::MayAddress(const std::vector<OwnedPiece>& pieces) {
    if (!AreSettled()) {
        SoundManager::Error();
        // The reload that was due may have been lost.
        if (callsUnderWay == 0) {
            // While a call is still running no reload is requested here, as the end of that call
            // would mark the fresh records outdated again.
            GetServerData::GetAllData();
        }
        return false;
    }
    if (!std::ranges::all_of(pieces, &OwnedPiece::IsInPlace)) {
        Notification::NotifyErrorSound("소지품:변경됨");
        return false;
    }
    return true;
}

void Positions::Change(std::string functionName, ServerCall call) {
    // Returns before BeginCall: no callback would follow to lower the count, and places would stay
    // unsettled.
    if (Game::offAccessServer) {
        return;
    }
    BeginCall(functionName);
    call.afterSuccess = EndingTheCall(std::move(call.afterSuccess));
    call.onFailure = EndingTheCall(std::move(call.onFailure));
    Calculator::ExecuteCloudScript(std::move(functionName), std::move(call));
}

void Positions::ChangeDirectly(std::string functionName, DirectCall call) {
    BeginCall(functionName);
    call.onLines = EndingTheCall(std::move(call.onLines));
    call.onFailure = EndingTheCall(std::move(call.onFailure));
    Calculator::ExecuteDirectly(std::move(functionName), std::move(call));
}

bool RefuseLocked(const Equipment& piece) {
    if (piece.locker) {
        Notification::NotifyErrorSound("잠금장비");
    }
    return piece.locker;
}

}  // namespace quorvane
