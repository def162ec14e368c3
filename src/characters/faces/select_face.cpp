/*
 * Handles a click on a portrait cell by checking that the current character may wear the portrait,
 * storing it, redrawing the windows and closing the panel. The shared flag `isFace` decides which
 * of a character's two portrait fields is counted and whether `faceReal` changes as well.
 */
#include "characters/faces/select_face.hpp"

#include <algorithm>

#include "backend/notices.hpp"
#include "characters/characters_window.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "ui/home/main_status.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

const ResetAtShutdown Reset{SelectFace::isFace};
const ComponentType<SelectFace> SelectFaceType{"SelectFace"};
const Handlers SelectFaceHandlers{{"SelectFace.Select", &SelectFace::Select}};

}  // namespace

bool SelectFace::IsFree(std::string_view code) {
    return FaceInven::GetGradeNumber(code) == 1;
}

int SelectFace::CopiesInUse(std::string_view face, const Character* except) {
    return static_cast<int>(std::ranges::count_if(Game::player->characters, [&](const CharacterPtr& character) {
        return character.get() != except && (isFace ? character->face : character->faceReal) == face;
    }));
}

void SelectFace::Select() const {
    SoundManager::Click();
    const CharacterPtr character = SetCharacterData::nowRenderCharacter;
    const int owned = Game::player->faceInven.GetCount(imageName);
    if (!character || (!IsFree(imageName) && owned <= 0)) {
        return;
    }
    const std::string face = Calculator::GetFaceImageCodeFileName(imageName);
    // The current character is left out of the count, so it can choose the portrait it already
    // wears. With 2 copies owned, one other wearer gives 1 >= 2 and passes, while two others give
    // 2 >= 2 and are refused.
    if (!IsFree(imageName) && CopiesInUse(face, character.get()) >= owned) {
        Notices::Problem("다른캐릭사용중");
        return;
    }

    character->face = face;
    if (!isFace) {
        character->faceReal = face;
    }
    SetCharacterData::Edited();
    CharactersWindow::ShowCharactersAllViewForSortie();
    if (SetCharacterData::nowRenderIndex == 0) {
        ShowPlayerPanel::ShowSimpleMain();
    }
    // The cell can sit in either of two panels, so the one now shown is closed.
    Calculator::OffPanel(Objects::selectFacePanel.IsShown() ? Objects::selectFacePanel
                                                            : Objects::selectFacePanelSimplize);
}

}  // namespace quorvane
