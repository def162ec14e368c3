/*
 * Runs the new-character screen, from the choice of race through the choice of class to the cloud
 * call that creates the character. The current step is not stored by itself: Decide and
 * CancelClick work it out from selectedRace, selectedClass and whether "Select_Class" is shown.
 * Click handlers change these shared choices and then call ShowChoices to redraw them.
 * NewCharacterButton resets the choices before opening, and OnCreated resets them again and
 * reloads the player's data.
 */
#include "characters/create_character.hpp"

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "characters/character_looks.hpp"
#include "characters/entries.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/naming.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "items/item_costs.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::CreateCharacter {
namespace {

using Race = Character::Race;
using Class = Skill::Class;

constexpr int ShowcaseSkills = 3;
/// The showcase skills of a class are the rows "<prefix>_skill1" and on.
constexpr std::array<std::string_view, PlayerClasses.size()> ShowcasePrefixes{"w", "r", "h", "p", "cr", "e", "c", "hl"};

Race selectedRace = Race::None;
Class selectedClass = Class::None;
/// Stays ticked until a creation succeeds.
bool isCreateStone = false;

const ResetAtShutdown Reset{selectedRace, selectedClass, isCreateStone};

Node Part(std::string_view name) {
    return Objects::newCharacterPanel.Descendant(name);
}

Node SkillIcon(int number) {
    return Part(fmt::format("skillIcon{}", number));
}

void Explain(const std::string& text) {
    Part("CreateCharacterInfoText").SetText(text);
}

void PopOpen(Node object) {
    constexpr float Seconds = 0.25F;
    // A part that is already open is left alone, so picking a second class swaps the skill icons
    // without replaying their animation.
    if (!object.IsShown()) {
        Tween::Scale(object.Show().SetScale(0.8F), 1, Seconds).Ease(Ease::OutBack).RealTime();
    }
}

// Redraws everything that depends on the three choices, so it has to be called after they change,
// not before.
void ShowChoices() {
    MarkChosen(Part("Select_Race"), static_cast<int>(selectedRace) - 1);
    MarkChosen(Part("Select_Class"), static_cast<int>(selectedClass) - 1);
    Part("RaceIcon").SetSprite(RaceEmblem(selectedRace));
    Part("ClassIcon").SetShown(selectedClass != Class::None).SetSprite(Calculator::GetClassIcon(selectedClass));
    // Without a race the general word for race is shown; once a class is picked as well, both are
    // combined through the localized pattern.
    std::string choice = Localize::Get(selectedRace == Race::None ? "종족" : CharacterRules::RaceWord(selectedRace));
    if (selectedClass != Class::None) {
        choice = Localize::Pattern("표시:종족직업", choice, Calculator::GetClassName(selectedClass));
    }
    Part("ChoiceText").SetText(choice);
    Part("createStone").Child("check").SetShown(isCreateStone);
}

/// Back to the choice of race.
void InitializeSelect() {
    // The stone tick is not reset here, so stepping back to the races keeps it.
    selectedRace = Race::None;
    selectedClass = Class::None;
    Part("Select_Class").Hide();
    PopOpen(Part("Select_Race"));
    Explain(Localize::Get("종족선택하셈"));
    for (int number = 1; number <= ShowcaseSkills; ++number) {
        SkillIcon(number).Hide();
    }
    Part("anotherSkillNotice").Hide();
    // One button serves both steps, so its label has to go back along with the view.
    Part("DecideButton").SetText(Localize::Get("생성다음"));
    ShowChoices();
}

// Only the view changes. The chosen race stays set, since Create still needs it.
void GoToClasses() {
    Part("Select_Race").Hide();
    PopOpen(Part("Select_Class"));
    Explain(Localize::Get("클래스선택하셈"));
    Part("DecideButton").SetText(Localize::Get("생성하기"));
}

void SetClassButton() {
    for (const Class skillClass : PlayerClasses) {
        const Node tile = Part(fmt::format("Select_{}", EnumName(skillClass)));
        // This cover is only a look; ClassClick asks the same rule again before it accepts the
        // class.
        tile.Child("secret").SetShown(!CharacterRules::CanCreateClass(skillClass));
    }
}

void RaceClick(Race race) {
    SoundManager::Click();
    selectedRace = race;
    // The key is the race's word with a fixed ending, so every selectable race needs a text under
    // that combined key.
    const std::string story = Localize::Get(fmt::format("{}설명", CharacterRules::RaceWord(race)));
    Explain(fmt::format("{}\n\n<color=yellow>{}</color>", story, RaceTrait(race)));
    ShowChoices();
}

void ClassClick(Class skillClass) {
    SoundManager::Click();
    // A refused class leaves the earlier choice, its text and its skills as they were.
    if (!CharacterRules::CanCreateClass(skillClass)) {
        Notification::NotifyErrorSound("클래스선택비밀");
        return;
    }
    selectedClass = skillClass;
    Explain(Localize::Get(fmt::format("{}설명", ClassWord(skillClass))));
    // Class value 2 reads entry 1, "r", and so shows the skills "r_skill1" to "r_skill3". A value
    // outside the table makes at() throw.
    const std::string_view prefix = ShowcasePrefixes.at(static_cast<std::size_t>(skillClass) - 1);
    for (int number = 1; number <= ShowcaseSkills; ++number) {
        ShowSkillSample(SkillIcon(number), SkillList::GetSkillData(fmt::format("{}_skill{}", prefix, number)));
        PopOpen(SkillIcon(number));
    }
    Part("anotherSkillNotice").Show();
    ShowChoices();
}

void CheckCreateStone() {
    SoundManager::Click();
    // A stone is required only for setting the tick; clearing it works even when none is left.
    // Nothing is spent here, as the tick is merely sent along by Create.
    if (!isCreateStone && Game::player->itemList.createStone < 1) {
        Notices::Problem("noCreateStone");
        return;
    }
    isCreateStone = !isCreateStone;
    ShowChoices();
}

void WhatIsCreateStone() {
    SoundManager::Click();
    Calculator::LoadBigPanel(Localize::Get("안내"),
                             Localize::Get("상급캐릭터설명") + "\n\n" + Localize::Get("상급캐릭터안내"));
}

void OnCreated() {
    SoundManager::Ok();
    // Cleared before InitializeSelect, whose redraw then shows the box empty.
    isCreateStone = false;
    InitializeSelect();
    Objects::newCharacterPanel.Hide();
    // The roster grows at its end; the player made the newcomer to look at it.
    GetServerData::GetAllData({.renderInventory = true, .andThen = [] {
                                   // Runs after the reload, when the roster includes the newcomer:
                                   // going from 4 characters to 5 selects index 4. If the
                                   // characters panel is not open, the selection is left alone.
                                   if (Objects::charactersPanel.IsShown()) {
                                       SetCharacterData::Select(static_cast<int>(Game::player->characters.size()) - 1);
                                   }
                               }});
}

void Create() {
    // Both choices must be set by now, which Decide checks. The parts go in a fixed order: a
    // random name, race, class and the stone tick.
    const auto parameter = CallParameter::Join("/", Calculator::RandomName(), EnumName(selectedRace),
                                               EnumName(selectedClass), isCreateStone);
    Calculator::ExecuteCloudScript(
        "NewUserData",
        {.parameter = parameter, .loadingPanel = true, .retry = true, .onTrue = OnCreated, .onFalse = [] {
             Notices::Problem("캐릭터생성아이템필요");
         }});
}

// Handles the one button of both steps. Without a race it asks for one; with a class it creates;
// on the class view without a class it asks for one; otherwise it moves on to the classes.
void Decide() {
    SoundManager::Click();
    if (selectedRace == Race::None) {
        Notices::Problem("종족선택하셈");
    } else if (selectedClass != Class::None) {
        Create();
    } else if (Part("Select_Class").IsShown()) {
        Notices::Problem("클래스선택하셈");
    } else {
        GoToClasses();
    }
}

/// A player without a character cannot leave.
void Close() {
    SoundManager::Back();
    // With an empty roster, closing just starts the choice over.
    if (Game::player->characters.empty()) {
        InitializeSelect();
    } else {
        Calculator::OffPanel(Objects::newCharacterPanel);
    }
}

void CancelClick() {
    // While a race is chosen, cancelling goes back to the races, from either view; only then does
    // a further cancel leave the screen.
    if (selectedRace == Race::None) {
        Close();
    } else {
        SoundManager::Click();
        InitializeSelect();
    }
}

const Handlers CreationHandlers{
    {"CreateCharacter.NewCharacterButton", NewCharacterButton},
    {"CreateCharacter.RaceClick", RaceClick},
    {"CreateCharacter.ClassClick", ClassClick},
    {"CreateCharacter.CheckCreateStone", CheckCreateStone},
    {"CreateCharacter.WhatIsCreateStone", WhatIsCreateStone},
    {"CreateCharacter.Decide", Decide},
    {"CreateCharacter.CancelClick", CancelClick},
    {"CreateCharacter.Close", Close},
};

}  // namespace

void NewCharacterButton() {
    // Read once, so the amount checked and the amount shown are the same.
    const int cost = CharacterRules::CreationCost();
    if (Game::player->characters.size() >= CharacterRules::MaxCharacters) {
        Notices::Problem("캐릭터최대수");
        return;
    }
    if (Game::player->money < cost) {
        Notices::Problem("캐생500골필요");
        return;
    }
    InitializeSelect();
    // Done at each opening, so the covers follow the rules as they stand now.
    SetClassButton();
    Part("goldIcon").Child("text").SetText(PriceText(Game::player->money, cost));
    Calculator::OnPanel(Objects::newCharacterPanel);
}

}  // namespace quorvane::CreateCharacter
