#include "battleflow/entry/helper_character.hpp"

#include <fmt/format.h>

#include "battleflow/entry/sortie_characters.hpp"
#include "characters/characters_window.hpp"
#include "data/game.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"

namespace quorvane::HelperCharacter {

CharacterPtr helper1Dungeon;
CharacterPtr helper2Dungeon;

namespace {

constexpr int SkillCount = 5;

CharacterPtr GetHelperCharacter(std::string_view prefix, std::string_view nameKey) {
    const auto text = [prefix](std::string_view field) {
        return Calculator::GetVariousData(fmt::format("{}{}", prefix, field));
    };
    const auto number = [&text](std::string_view field) { return ParseInt(text(field)); };

    auto helper = std::make_shared<Character>();
    helper->name = Localize::Get(nameKey);
    helper->id = text("Code2");
    helper->level = number("Level");
    helper->strength = number("STR");
    helper->dexterity = number("DEX");
    helper->intelligence = number("INT");
    helper->constitution = number("CON");
    helper->wisdom = number("WIS");
    helper->luck = number("LUK");
    helper->awaken = number("Awaken");
    helper->face = helper->faceReal = text("Face");
    for (int slot = 1; slot <= SkillCount; ++slot) {
        helper->skills.push_back(text(fmt::format("DungeonSkill{}", slot)));
    }
    helper->usableSkills = helper->skills;
    helper->isCreateStone = true;
    return helper;
}

void SetUpHelpers() {
    SetHelperCharacter();
    CharactersWindow::ShowHelperCharacterViewAtHelperPanel();
}

const Objects::OnFill SetUp{SetUpHelpers};
const ResetAtShutdown Reset{helper1Dungeon, helper2Dungeon};

}  // namespace

void SetHelperCharacter() {
    helper1Dungeon = GetHelperCharacter("helper1", "도우미이름1");
    helper2Dungeon = GetHelperCharacter("helper2", "도우미이름5");
}

CharacterPtr GetCharacter(const std::string& id) {
    for (const CharacterPtr& helper : {helper1Dungeon, helper2Dungeon}) {
        if (helper && helper->id == id) {
            return helper;
        }
    }
    return nullptr;
}

bool CheckThisIdIsHelper(const std::string& id) {
    return GetCharacter(id) != nullptr;
}

void ShowEffectFrame() {
    for (const char* name : {"helper1Button", "helper2Button"}) {
        SortieCharacters::ShowMembership(Objects::helperPanel.Descendant(name));
    }
}

}  // namespace quorvane::HelperCharacter
