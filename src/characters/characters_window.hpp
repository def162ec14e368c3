#pragma once

#include <string>

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// On a card of the party list or the defence list: a tap puts its character in or takes it out.
class CharacterListButtonClick : public Component {
public:
    void OnClick() const;

    std::string idCode;
};

/// On any portrait: `long-press="CharacterPreview.OnClick"` opens the preview of its character.
class CharacterPreview : public Component {
public:
    void OnClick() const;

    CharacterPtr character;
};

namespace CharactersWindow {

/// Refills the panel's list and selects an entry, counted from 1; the card lists follow a moment later.
Routine RenderCharactersData(int indexClick);

/// Refills the <roster-cards> of the party window and of the defence window.
void ShowCharactersAllViewForSortie();
/// Gives a list one <character-card> for each character. Child 0 is the template, and spare cards are hidden.
void ShowCharactersViewForSortie(Node content);
/// Draws the two dungeon helpers on the cards "helper1Button" and "helper2Button".
void ShowHelperCharacterViewAtHelperPanel();

/// Draws a <character-card> and points its tap and its long press at the character.
void FillCard(Node card, const CharacterPtr& character);

}  // namespace CharactersWindow

namespace Calculator {

/// Marks the chosen cards in the party list, the defence list and the helper window.
void ShowEffectCharacterFrame();

}  // namespace Calculator
}  // namespace quorvane
