// TODO(items): the home screen binds these. Register each beside its window, then delete this file.

#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

const Handlers Entrances{
    {"InventoryOnButton.EquipButton", [] {}},
    {"InventoryOnButton.JewelButton", [] {}},
    {"InventoryButton.OnClick", [] {}},
    {"CraftingButton.OnClick", [] {}},
};

}  // namespace
}  // namespace quorvane
