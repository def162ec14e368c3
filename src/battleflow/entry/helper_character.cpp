/*
 * Builds the two dungeon helpers from the tunable values and answers, by id, whether someone is
 * one of them. The fill hook sets both characters before it asks for the panel that shows them,
 * and that order has to stay. Lookups walk the same two pointers, and the party marks on the
 * helper buttons come from SortieCharacters.
 */
#include "battleflow/entry/helper_character.hpp"

#include <fmt/format.h>

#include "battle/fixture.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "characters/characters_window.hpp"
#include "data/game.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"

namespace quorvane::HelperCharacter {

CharacterPtr helper1Dungeon;
CharacterPtr helper2Dungeon;

namespace {

/// The helper as the back end fights it, under its name in the player's language.
CharacterPtr GetHelperCharacter(std::string_view prefix, std::string_view nameKey) {
    CharacterPtr helper = Battle::DungeonHelper(Calculator::GetVariousData(fmt::format("{}Code2", prefix)));
    if (!helper) {
        // When no helper comes back, an empty character takes the place, so the name below has an
        // object to go on.
        helper = std::make_shared<Character>();
    }
    helper->name = Localize::Get(nameKey);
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
        // Both pointers are null until SetUpHelpers has run, so each is tested before its id is
        // read.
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
