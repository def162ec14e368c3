#include "characters/characters_window.hpp"

#include "engine/scene/registry.hpp"

namespace quorvane {

// TODO(characters): everything in this file.
void CharacterListButtonClick::OnClick() const {}
void CharacterPreview::OnClick() const {}
Routine CharactersWindow::RenderCharactersData(int /*indexClick*/) {
    co_return;
}
void CharactersWindow::ShowCharactersAllViewForSortie() {}
void CharactersWindow::ShowCharactersViewForSortie(Node /*content*/) {}
void CharactersWindow::ShowHelperCharacterViewAtHelperPanel() {}
void CharactersWindow::FillCard(Node /*card*/, const CharacterPtr& /*character*/) {}
void Calculator::ShowEffectCharacterFrame() {}

const ComponentType<CharacterListButtonClick> CardType{"CharacterListButtonClick"};
const ComponentType<CharacterPreview> PreviewType{"CharacterPreview"};
const Handlers CardHandlers{{"CharacterListButtonClick.OnClick", &CharacterListButtonClick::OnClick},
                            {"CharacterPreview.OnClick", &CharacterPreview::OnClick}};

}  // namespace quorvane
