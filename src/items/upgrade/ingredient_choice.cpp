/*
 * Lets the player pick what an accessory's upgrade uses up and hands the choice to the upgrade
 * panel. Open fills the list through ListTwins, shows the empty notice or the stone button as
 * needed, and then opens the window. Either choice ends in ChooseIngredient, which closes the
 * window and passes on the twin, or an empty OwnedPiece for the stone.
 */
#include "items/upgrade/ingredient_choice.hpp"

#include <fmt/format.h>

#include "data/game.hpp"
#include "data/upgrade_rules.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_costs.hpp"
#include "items/item_icons.hpp"
#include "items/upgrade/upgrade_panel.hpp"
#include "ui/copies.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::IngredientChoice {
namespace {

using namespace Calculator;

void ChooseIngredient(const OwnedPiece& ingredient) {
    SoundManager::Click();
    OffPanel(Objects::specifyItemInvenPanel);
    UpgradePanel::Open(ingredient);
}

void OnClickLightUpgradeStone() {
    // Checked on the click as well as in Open, since the amount held may have changed while the
    // window was open.
    if (HeldAmount(LightUpgradeStoneCode) > 0) {
        ChooseIngredient({});
    } else {
        Notification::NotifyErrorSound("빛석없음");
    }
}

/// Returns whether it lists any.
bool ListTwins(const OwnedPiece& accessory) {
    const Node list = Objects::specifyItemView.Child("Viewport/Content");
    ResetObjectList(list);
    bool listsAny = false;
    for (int index = 0; index < std::ssize(Game::player->equipInventory); ++index) {
        const OwnedPiece twin = OwnedPiece::InInventory(index, false);
        // The accessory must not be offered as its own ingredient. A worn one has index -1, so no
        // position is skipped for it.
        if (index == accessory.index || !IsIngredientFor(*twin, *accessory)) {
            continue;
        }
        const Node row = AddRow(list).SetName(fmt::format("Ingredient {}", index));
        RenderItemIconInventory(row.Child("icon"), *twin);
        row.Child("nameText").SetText(twin->GetNameAndUpgradeValue());
        // Captured by value, because twin ends with this turn of the loop and the click comes
        // later.
        row.Child("useButton").OnClick([twin] { ChooseIngredient(twin); });
        listsAny = true;
    }
    return listsAny;
}

const Handlers IngredientHandlers{
    {"UpgradeAccessoryButton.OnClickLightUpgradeStone", OnClickLightUpgradeStone},
};

}  // namespace

void Open(const OwnedPiece& accessory) {
    const Node window = Objects::specifyItemInvenPanel;
    window.Descendant("emptyText").SetShown(!ListTwins(accessory));
    window.Descendant("UseAccessoryStoneButton")
        .SetShown(HeldAmount(LightUpgradeStoneCode) > 0)
        .SetText(LabelWithHeld("빛강사용", LightUpgradeStoneCode));
    OnPanel(window);
}

}  // namespace quorvane::IngredientChoice
