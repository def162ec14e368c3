#pragma once

#include <array>

#include "data/upgrade_rules.hpp"
#include "items/owned_piece.hpp"

namespace quorvane {

/// What the upgrade panel has been set up to do.
struct UpgradeTarget {
    OwnedPiece equip;
    /// For an accessory: the twin that is consumed. Without one it takes a light upgrade stone.
    OwnedPiece ingredient;
    /// For each of `ChanceStoneCodes`; one at most is set. The choice outlasts the panel.
    std::array<bool, ChanceStoneCodes.size()> useIncreaseProbStone{};
};

namespace UpgradePanel {

const UpgradeTarget& Target();
/// Opens the panel for the piece chosen last, with that ingredient: for an accessory, the twin or none.
void Open(OwnedPiece ingredient);
/// Draws the panel for its target, ready for a press.
void ShowUpgradePanel();
void Close();

}  // namespace UpgradePanel

namespace Calculator {

/// Whether the piece is at the highest upgrade of its kind, which the player is then told.
bool CheckMaxUpgrade(const Equipment& equip);

}  // namespace Calculator

/// Tells the player and returns true when the piece is locked or can go no higher.
bool RefuseUpgrade(const Equipment& equip);

}  // namespace quorvane
