// Edits live in the records in memory until they are sent from here.

#include <algorithm>

#include "backend/gateway.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "engine/scene/registry.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::SetCharacterData {
namespace {

using Step = ServerCall::Step;

bool IsUnsaved(const CharacterPtr& character) {
    return character->changedStatPointOrSkillPoint;
}

void Send(const CharacterPtr& character, const std::string& parameter, Step onTrue = {}, Step onFalse = {}) {
    Calculator::ExecuteCloudScript("ChangeStat",
                                   {.parameter = parameter,
                                    .retry = true,
                                    .onTrue = std::move(onTrue),
                                    .onFalse = std::move(onFalse),
                                    .onFailure = [character] { character->changedStatPointOrSkillPoint = true; }});
}

/// When characters have traded portraits, the server refuses each copy while its former wearer is unsaved. This step
/// saves the character without the copy, so that all have let go of theirs before any asks again.
Step SendAgainAfterTheOthers(const CharacterPtr& character, int index) {
    if (Calculator::GetFaceFrameColorLevelGrade(character->faceReal) == 1) {
        return {};
    }
    Character plain = *character;
    plain.faceReal = Calculator::GetFaceImageCodeFileName("a1");
    return [character, without = CharacterRules::ChangeStatParameter(plain, index),
            with = CharacterRules::ChangeStatParameter(*character, index)] {
        Send(character, without, [character, with] { Send(character, with); });
    };
}

/// Lets the save button be pressed only while there is something to save.
class EnabledWhileUnsaved : public Component {
public:
    void Update() override { Owner().SetInteractable(std::ranges::any_of(Game::player->characters, IsUnsaved)); }
};

void ConfirmStat() {
    SoundManager::Ok();
    SaveCharacter();
}

const ComponentType<EnabledWhileUnsaved> EnabledWhileUnsavedType{"EnabledWhileUnsaved"};
const Handlers SaveHandlers{{"SetCharacterData.ConfirmStat", ConfirmStat},
                            {"SetCharacterData.SaveCharacter", SaveCharacter}};

}  // namespace

void SaveCharacter() {
    const std::vector<CharacterPtr>& roster = Game::player->characters;
    const bool several = std::ranges::count_if(roster, IsUnsaved) > 1;
    for (int index = 0; index < std::ssize(roster); ++index) {
        const CharacterPtr& character = roster[static_cast<std::size_t>(index)];
        if (!std::exchange(character->changedStatPointOrSkillPoint, false)) {
            continue;
        }
        if (Calculator::CheckStatIntegrity(*character)) {
            character->InitStat();
        }
        if (character == nowRenderCharacter) {
            RememberAsSaved();
        }
        Send(character, CharacterRules::ChangeStatParameter(*character, index), {},
             several ? SendAgainAfterTheOthers(character, index) : Step{});
    }
}

}  // namespace quorvane::SetCharacterData
