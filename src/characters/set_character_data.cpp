/*
 * Holds the current character and redraws the characters panel around it. `Select` replaces the
 * character, while `Edited` marks it as unsaved, and both end in `RenderData`, which passes the
 * work to the functions that draw the parts. The pointer and the roster index describe the same
 * character and are set together in `Select`, since drawing uses one and server calls the other.
 */
#include "characters/set_character_data.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "characters/character_looks.hpp"
#include "characters/panel_parts.hpp"
#include "characters/skills/render_skill_list.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace SetCharacterData {

CharacterPtr nowRenderCharacter;
int nowRenderIndex = 0;
bool unlockPromotion = false;

namespace {

/// The panel has been opened in this run.
bool showed = false;

const ResetAtShutdown Reset{nowRenderCharacter, nowRenderIndex, unlockPromotion, showed};

/// Aiming past the front enemy costs speed.
int ShownSpeed(const Battler& battler, Character::Targeting targeting) {
    constexpr std::array Percent{100, 85, 70};
    // Multiplies before dividing, as 85 / 100 in integers would be 0. A speed of 120 at 85 percent
    // gives 10200 / 100 = 102, and fractions are cut off.
    return battler.speed * Percent.at(static_cast<std::size_t>(targeting)) / 100;
}

void RenderIdentity(const Character& character) {
    const Node panel = Objects::charactersPanel;
    DrawPortrait(panel.Descendant("FaceFrame"), character);
    RenderName();
    Objects::characterLevelText.SetText(fmt::format("Lv {}", character.level));
    panel.Descendant("MyRaceButton").Child("Icon").SetSprite(RaceEmblem(character.race));
    panel.Descendant("CreateStoneButton").SetShown(unlockPromotion && !character.isCreateStone);

    const Skill::Class highest = Calculator::GetHighestClass(character);
    std::string classes = Calculator::GetClassName(highest);
    // Empty when there is no second class to name, and then the text stays on one line.
    if (const std::string second = Calculator::GetInvestClassNotHighestClassString(character, highest);
        !second.empty()) {
        classes += fmt::format("\n<size=80%><color=#a79fba>{}</color></size>", second);
    }
    panel.Descendant("CharacterClassText").SetText(classes);
}

/// The button stays out of a beginner's way until fruits matter.
void RenderFruitButtonAndSettingCondition(const Character& character) {
    constexpr int FruitLevel = 30;
    const auto isKnown = [&](const CharacterRules::Fruit& fruit) {
        return character.*fruit.raises > 0 || Game::player->itemList.GetItemCount(fruit.itemCode) > 0;
    };
    // One fruit in the bag or one raise on this character is enough, even when the highest level
    // is 12. Otherwise some character must have reached level 30.
    const bool shown =
        Calculator::GetCharactersHighestLevel() >= FruitLevel || std::ranges::any_of(CharacterRules::Fruits, isKnown);
    Objects::charactersPanel.Descendant("FruitsButton").SetShown(shown);
    FruitsPanel::SettingPanel(character);
}

const Handlers PanelHandlers{{"SetCharacterData.LoadPanel", LoadPanel}};

}  // namespace

Character& Current() {
    if (!nowRenderCharacter) {
        throw std::logic_error("No character is selected");
    }
    return *nowRenderCharacter;
}

void Edited() {
    Current().changedStatPointOrSkillPoint = true;
    RenderData();
}

void LoadPanelFunction() {
    Calculator::OnPanel(Objects::charactersPanel);
    // `exchange` returns the old value while setting the new one, so just the first opening
    // selects the first character. Later openings keep the current one.
    if (std::exchange(showed, true)) {
        RenderData();
    } else {
        Select(0);
    }
}

void LoadPanel() {
    LoadPanelFunction();
    SoundManager::Click();
}

void LoadPanelAndFirstIndexClick() {
    LoadPanelFunction();
    Select(0);
}

void Select(int characterIndex) {
    // A place outside the roster leaves the current character as it was, so with an empty roster
    // it stays null.
    if (characterIndex < 0 || characterIndex >= std::ssize(Game::player->characters)) {
        return;
    }
    nowRenderIndex = characterIndex;
    nowRenderCharacter = Game::player->characters[static_cast<std::size_t>(characterIndex)];
    // Has to precede `RenderData`, because the name is not redrawn while a rename is under way.
    CancelRename();
    RememberStats();
    RenderData();
    RenderSkillList::RenderUseSkillList();
    RenderSkillList::RenderCharacterSkillList();
    SelectedCharacterEffect();
    RenderEquippedEquipment();
}

void RenderData() {
    // Unlike `Current`, this accepts that there is no character and draws nothing.
    if (!nowRenderCharacter) {
        return;
    }
    const Character& character = *nowRenderCharacter;
    const BattlerPtr battler = MakeBattler(character);
    const int speed = ShownSpeed(*battler, character.targeting);
    SetCharacterButtonColor();
    RenderStats();
    RenderBattleSettings(speed);
    RenderIdentity(character);
    RenderSheet(*battler, speed);
    RenderFruitButtonAndSettingCondition(character);
    // The class groups are reordered only while the skill panel is hidden, so they do not change
    // places while the player spends points in it.
    if (!Objects::skillPanel.IsShown()) {
        RenderSkillList::SortUsingClassGroup();
    }
}

}  // namespace SetCharacterData

void Calculator::SetCreateCharacterButtonColor() {
    // When creation costs nothing, the button is not dimmed, however little money there is.
    const bool tooDear =
        CharacterRules::CreationCost() > 0 && Game::player->money < GetIntVariousData("CreateCharacterCost");
    Objects::charactersPanel.Descendant("CreateCharacterButton")
        .SetSprite(tooDear ? "button1/inactive" : "button1/unselect");
}

}  // namespace quorvane
