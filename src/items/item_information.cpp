/*
 * Opens the item panel for the code and table that `PointAt` stored last; the click handler plays
 * the sound and then goes through `ShowThisItem`, which can also be called without an instance.
 */
#include "items/item_information.hpp"

#include "engine/scene/registry.hpp"
#include "items/item_panel.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {

void RenderItemInformation::ShowThisItem(std::string_view code, ItemGreatType type) {
    Calculator::OnItemPanelJustItem(code, type);
}

void RenderItemInformation::OnClickCode() {
    SoundManager::Click();
    ShowThisItem(itemCode, greatType);
}

namespace {

const ComponentType<RenderItemInformation> RenderItemInformationType{"RenderItemInformation"};

const Handlers InformationHandlers{{"RenderItemInformation.OnClickCode", &RenderItemInformation::OnClickCode}};

}  // namespace
}  // namespace quorvane
