#pragma once

namespace quorvane::RenderEquipAndJewelInventory {

/// Rebuild the two grids.
void RerenderEquipSwitch();
void RerenderJewelSwitch();

}  // namespace quorvane::RenderEquipAndJewelInventory

namespace quorvane::RenderItemInventory {

/// Render does nothing while this is set, and sets it.
extern bool alreadyRender;
void Render();

}  // namespace quorvane::RenderItemInventory

namespace quorvane::InvenCheck {

/// Shows the check icons of the inventories while several pieces can be selected.
void SetCheckIcon();

}  // namespace quorvane::InvenCheck

namespace quorvane::InventoryButton {

/// Opens the item window and draws it.
void OnInventory();

}  // namespace quorvane::InventoryButton
