// The shortcuts by which quests and hints lead the player to a part of the home screen.

#include <algorithm>
#include <array>
#include <string>

#include "characters/set_character_data.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "items/inventory.hpp"
#include "modes/arena/arena_panel.hpp"
#include "modes/labyrinth/labyrinth.hpp"
#include "modes/quests/quest.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::FastMove {
namespace {

using Calculator::OnPanel;

constexpr float WindowOpenSeconds = 0.5F;
constexpr float FirstPressDelay = 0.2F;

Routine OpenMiniMenu() {
    SetCharacterData::LoadPanelFunction();
    co_await WaitSeconds{WindowOpenSeconds};
    OnPanel(Objects::miniMenuPanel);
}

Routine OpenContentsQuests() {
    Quest::ShowQuestPanel();
    // The second press comes once the window has opened and revealed any new group.
    for (const float delay : {FirstPressDelay, WindowOpenSeconds}) {
        co_await WaitSeconds{delay};
        Objects::questPanel.Descendant("questGroup3").Click();
    }
}

void OpenArena() {
    if (UnlockContents::CheckUnlockArena()) {
        ArenaPanelButton::OnLoadPanel();
    }
}

void OpenLabyrinth() {
    if (UnlockContents::CheckUnlockLabyrinth()) {
        LabyrinthPanelButton::ShowLabyPanel();
    }
}

/// As the player would, so that a locked tile still says what opens it.
void PressTile(std::string_view tile) {
    Objects::mainPanel.Descendant(tile).Click();
}

struct Shortcut {
    std::string_view word;
    HomePart part;
    void (*open)() = nullptr;
};

constexpr auto Shortcuts = std::to_array<Shortcut>({
    {"Characters", HomePart::CharactersOrInven, SetCharacterData::LoadPanelFunction},
    {"CharactersMiniPanel", HomePart::CharactersOrInven, [] { StartRoutine(OpenMiniMenu()); }},
    {"Inventory", HomePart::CharactersOrInven, InventoryButton::OnInventory},
    {"Shop", HomePart::ShopOrCrafting, [] { PressTile("ShopButton"); }},
    {"Crafting", HomePart::ShopOrCrafting, [] { PressTile("CraftingButton"); }},
    {"Stage", HomePart::Battle, [] { OnPanel(Objects::stageViewPanel); }},
    {"BossStage", HomePart::Battle, [] { OnPanel(Objects::bossStageViewPanel); }},
    {"arena", HomePart::Contents, OpenArena},
    {"labyrinth", HomePart::Contents, OpenLabyrinth},
    {"DungeonMenu", HomePart::Dungeon},
    {"ContentsUnlockQuest", HomePart::Quest, [] { StartRoutine(OpenContentsQuests()); }},
});

void Take(const Shortcut& shortcut) {
    SoundManager::Click();
    MainUIFastMoveButton::Go(shortcut.part);
    if (shortcut.open != nullptr) {
        shortcut.open();
    }
}

void Take(std::string_view word) {
    if (const auto* shortcut = std::ranges::find(Shortcuts, word, &Shortcut::word); shortcut != Shortcuts.end()) {
        Take(*shortcut);
    }
}

const Handlers FastMoveHandlers{{"FastMove.Onclick", [](const std::string& where) { Onclick(where); }}};

}  // namespace

void Onclick(std::string_view where) {
    // The one shortcut that leads into the quest window would otherwise have it close under the player.
    if (where != "ContentsUnlockQuest") {
        Calculator::OffPanel(Objects::questPanel);
    }
    Take(where);
}

void Stage() {
    Take("Stage");
}

void QuestPanel() {
    Take({.word = {}, .part = HomePart::Quest, .open = Quest::ShowQuestPanel});
}

void ContentsUnlockQuest() {
    Take("ContentsUnlockQuest");
}

}  // namespace quorvane::FastMove
