// The three fruits that raise the current character's limits.

#include <algorithm>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/notices.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using CharacterRules::Fruit;
using CharacterRules::Fruits;

/// A fruit's column in the window.
struct Group {
    // Part of three node names: "Force" finds the column "Force", the button "ForceFruitButton"
    // and the confirm button "ConfirmButtonForce". Renaming a node in the layout means changing it
    // here too.
    std::string_view name;
    std::string_view question;
    const Fruit* fruit;
};

// The indexes tie each column to its entry in `Fruits`, so reordering that table would put the
// wrong fruit under a name.
constexpr std::array Groups{Group{"Force", "힘열사용", &std::get<0>(Fruits)},
                            Group{"Memory", "기열사용", &std::get<1>(Fruits)},
                            Group{"Stat", "발열사용", &std::get<2>(Fruits)}};

int Held(const Fruit& fruit) {
    return Game::player->itemList.GetItemCount(fruit.itemCode);
}

// Draws only what is the same for every character. The counts change with use and are drawn by
// `SettingPanel`.
void DrawFruits() {
    for (const Group& group : Groups) {
        const Node column = Objects::fruitsPanel.Child(group.name);
        Calculator::RenderItemIcon(column.Child("item"), group.fruit->itemCode);
        column.Child("Name").SetText(Calculator::GetItemNameLanguage(group.fruit->itemCode));
    }
}

// `asked` must be an element of `Groups` itself, not a copy, because the loop below finds it by
// address.
void Ask(const Group& asked) {
    if (Held(*asked.fruit) < 1) {
        Notices::Problem("아이템필요");
        return;
    }
    const Node panel = Objects::fruitConfirmPanel;
    for (const Group& group : Groups) {
        // The three confirm buttons share one panel, so just the asked fruit's button is shown.
        // Making them interactable again undoes what `Confirm` did the last time.
        panel.Child(fmt::format("ConfirmButton{}", group.name)).SetShown(&group == &asked).SetInteractable(true);
    }
    panel.Child("alertText").SetText(Localize::Get(asked.question));
    Calculator::OnPanel(panel);
}

void UseFruit(Node button) {
    SoundManager::Click();
    for (const Group& group : Groups) {
        if (button.Name() == fmt::format("{}FruitButton", group.name)) {
            Ask(group);
        }
    }
}

/// The button is disabled so that a second click on the shrinking window eats no second fruit.
void Confirm(Node button, std::string_view useCode) {
    button.SetInteractable(false);
    Calculator::OffPanel(Objects::fruitConfirmPanel);
    // Takes the short use code, which is a different field from the item code that `Held` counts
    // by.
    SetCharacterData::UseItem(useCode);
}

const Objects::OnFill SetUp{DrawFruits};
const Handlers FruitHandlers{
    {"FruitsPanel.UseFruit", UseFruit},
    {"FruitsPanel.ForceConfirm", [](Node button) { Confirm(button, "af"); }},
    {"FruitsPanel.MemoryConfirm", [](Node button) { Confirm(button, "mf"); }},
    {"FruitsPanel.StatConfirm", [](Node button) { Confirm(button, "sf"); }},
};

}  // namespace

void FruitsPanel::SettingPanel(const Character& character) {
    Objects::charactersPanel.Child("FruitsButton/FruitsNumberText")
        .SetText(fmt::format("{}/{}/{}", character.addSkillPoint, character.addSkillCount, character.addStatPoint));
    for (const Group& group : Groups) {
        const Node column = Objects::fruitsPanel.Child(group.name);
        column.Child("countText").SetText(Calculator::PointWrite(Held(*group.fruit)));
        // `raises` is a pointer to a member of the character, so one line reads a different
        // counter for each fruit. A counter of 3 with a cap of 5 shows as "3 / 5".
        column.Child("UsingCount").SetText(fmt::format("{} / {}", character.*group.fruit->raises, group.fruit->cap));
    }
}

void SetCharacterData::UseItem(std::string_view itemCode) {
    // Matches the use code, despite the parameter's name. An unknown code does nothing.
    const auto* fruit = std::ranges::find(Fruits, itemCode, &Fruit::useCode);
    if (fruit == Fruits.end()) {
        return;
    }
    // Checked again here because this function can be called without going through `Ask`.
    if (Held(*fruit) < 1) {
        Notification::NotifyErrorSound("그아이템없음");
    } else if (Current().*fruit->raises >= fruit->cap) {
        Notification::NotifyErrorSound("최대치입니다");
    } else {
        // Neither the fruit count nor the raised limit is changed here. The server function
        // receives the character's place in the roster.
        Calculator::ExecuteCloudScript(
            std::string{fruit->function},
            {.parameter = nowRenderIndex, .loadingPanel = true, .retry = true, .onTrue = SoundManager::Ok});
    }
}

}  // namespace quorvane
