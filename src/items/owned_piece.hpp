#pragma once

#include <string>
#include <vector>

#include "backend/gateway.hpp"
#include "data/equipment.hpp"

namespace quorvane {

/// The player's unworn jewels, or unworn equipment, as last loaded.
const std::vector<EquipmentPtr>& InventoryOf(bool jewels);
/// Whether two inventories hold equal pieces in the same order.
bool AreAlike(const std::vector<EquipmentPtr>& one, const std::vector<EquipmentPtr>& other);

/// A piece or jewel that the player has chosen, and the place where it was then.
///
/// The server knows pieces only by their places, and these shift. So nothing is sent for a piece until
/// `Positions::MayAddress` has found it still there.
struct OwnedPiece {
    static constexpr int Nowhere = -1;

    /// Each is empty when the place holds nothing.
    static OwnedPiece InInventory(int index, bool isJewel);
    static OwnedPiece WornBy(int characterIndex, Equipment::EquipType slot);

    explicit operator bool() const { return piece != nullptr; }
    const Equipment* operator->() const { return piece.get(); }
    const Equipment& operator*() const { return *piece; }

    [[nodiscard]] bool IsWorn() const { return characterIndex != Nowhere; }
    [[nodiscard]] bool IsJewel() const;
    /// The slot's name for a worn piece, and "Null" for any other.
    [[nodiscard]] std::string_view SlotName() const;

    /// Whatever is in that place now.
    [[nodiscard]] OwnedPiece Reread() const;
    /// Whether that is this piece, or one exactly like it.
    [[nodiscard]] bool IsInPlace() const;

    EquipmentPtr piece;
    int index = Nowhere;
    int characterIndex = Nowhere;
};

/// Keeps requests from naming places that the server may already have given to other pieces.
namespace Positions {

/// False from the sending of a call that moves or changes pieces until the first reload after its end.
bool AreSettled();
/// Refuses, with a sound, while they are not settled or a piece has left its place.
bool MayAddress(const std::vector<OwnedPiece>& pieces);

/// Calls a server function that moves or changes pieces. Its answer must lead to a reload.
void Change(std::string functionName, ServerCall call);
void ChangeDirectly(std::string functionName, DirectCall call);

}  // namespace Positions

/// Tells the player and returns true when the piece is locked.
bool RefuseLocked(const Equipment& piece);

}  // namespace quorvane
