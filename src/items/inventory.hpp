#pragma once

#include "items/inventory_filter.hpp"

/// The equipment window and the jewel window.
namespace quorvane::RenderEquipAndJewelInventory {

/// Redraw a window from the player's records and its filter.
void RerenderEquipSwitch();
void RerenderJewelSwitch();

/// What the window on the screen lists, in view or not; nothing when neither is open.
RenderList ShownList();
/// Redraws that window's cells with their locks and ticks.
void RenderCells();

}  // namespace quorvane::RenderEquipAndJewelInventory

namespace quorvane::Calculator {

/// Whether that window is open and the other one is not.
bool IsOnEquipPanel();
bool IsOnJewelPanel();

}  // namespace quorvane::Calculator

/// The window of the stackable items.
namespace quorvane::RenderItemInventory {

/// Render does nothing while this is set, and sets it.
extern bool alreadyRender;
void Render();

}  // namespace quorvane::RenderItemInventory

namespace quorvane::InventoryButton {

/// Opens that window.
void OnInventory();

}  // namespace quorvane::InventoryButton
