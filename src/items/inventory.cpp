#include "items/inventory.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::RenderEquipAndJewelInventory {

void RerenderEquipSwitch() {
    // TODO(items)
}

void RerenderJewelSwitch() {
    // TODO(items)
}

}  // namespace quorvane::RenderEquipAndJewelInventory

namespace quorvane::RenderItemInventory {

bool alreadyRender = false;
const ResetAtShutdown Reset{alreadyRender};

void Render() {
    // TODO(items)
}

}  // namespace quorvane::RenderItemInventory

namespace quorvane::InvenCheck {

void SetCheckIcon() {
    // TODO(items)
}

}  // namespace quorvane::InvenCheck

namespace quorvane::InventoryButton {

void OnInventory() {
    // TODO(items)
}

}  // namespace quorvane::InventoryButton
