/*
 * Edits the arena defense team in its window and sends it to the server on demand. Opening the
 * window clears slots whose character is gone, a click in the character list changes the deck in
 * the player's record, and each change redraws the member row and the selection frames. Slots are
 * IDs, with an empty string for a vacant one, and their order is kept until saving.
 */
#include "modes/arena/set_defense_panel.hpp"

#include <algorithm>

#include "backend/gateway.hpp"
#include "battleflow/entry/party_card.hpp"
#include "characters/characters_window.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::SetDefensePanel {
namespace {

/// The member row begins with the patterns of an empty slot and of a member.
constexpr int PatternCount = 2;

// A reference into the player's record: whatever is changed through it takes effect in memory at
// once, saved or not.
auto& Deck() {
    return Game::player->arenaDefenseDeck;
}

/// The stored team may name a character who has been deleted since.
void ForgetLostMembers() {
    for (std::string& id : Deck()) {
        if (!Game::player->FindCharacter(id)) {
            id.clear();
        }
    }
}

void Render() {
    // A vacant slot goes in as null, so that the indices of the deck, the team and the order stay
    // the same.
    Wave team;
    for (const std::string& id : Deck()) {
        team.push_back(Game::player->FindCharacter(id));
    }
    const std::vector<int> order = PartyCard::SpeedOrder(team);

    const Node view = Objects::setDefensePanel.Child("SortieMemberView");
    // The patterns must survive, because the cards below are cloned from them. What goes is the
    // cards of the last drawing.
    view.DestroyChildren(PatternCount);
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        const Node card = view.Child(team[slot] ? "SortieCharacterFace" : "EmptyCharacter").Clone().Show();
        if (team[slot]) {
            PartyCard::Draw(card, team[slot], std::to_string(order[slot]));
        }
    }
    ShowEffectFrame();
}

void Open() {
    SoundManager::Click();
    // Lost members go first, so that a team made up of deleted characters counts as empty below
    // and gets the player's first character.
    ForgetLostMembers();
    if (std::ranges::all_of(Deck(), &std::string::empty) && !Game::player->characters.empty()) {
        Deck().front() = Game::player->characters.front()->id;
    }
    Render();
    Calculator::OnPanel(Objects::setDefensePanel);
}

/// Gaps are closed, but an empty first slot stays as a leading comma.
std::string StoredForm() {
    // The deck [a, empty, b] gives "a,b", and [empty, a, b] gives ",a,b". A deck without members
    // gives an empty text, which SaveButton refuses.
    std::string text = Deck().front();
    for (std::size_t slot = 1; slot < Deck().size(); ++slot) {
        if (!Deck()[slot].empty()) {
            text += "," + Deck()[slot];
        }
    }
    return text;
}

void SaveButton() {
    SoundManager::Click();
    const std::string team = StoredForm();
    if (team.empty()) {
        Notification::NotifyErrorSound("배치하세요");
        return;
    }
    // The confirmation waits for the server to accept the team. Until then nothing tells the
    // player that it is saved.
    const auto confirm = [] {
        SoundManager::Ok();
        Notification::Show(Localize::Get("방배완"), true);
    };
    Calculator::ExecuteCloudScript("SaveDefenseDeck",
                                   {.parameter = team, .loadingPanel = true, .retry = true, .onTrue = confirm});
}

const Handlers DefenseHandlers{{"SetDefensePanelButton.OnClick", Open}, {"SetDefensePanel.SaveButton", SaveButton}};

}  // namespace

void SetDefenseClick(const std::string& id) {
    SoundManager::Click();
    // A held character frees its slot without moving the others. A new one takes the first
    // vacancy. When the team is full, the click changes nothing.
    if (const auto held = std::ranges::find(Deck(), id); held != Deck().end()) {
        held->clear();
    } else if (const auto vacant = std::ranges::find_if(Deck(), &std::string::empty); vacant != Deck().end()) {
        *vacant = id;
    }
    Render();
}

void ShowEffectFrame() {
    for (const Node card : Objects::setDefensePanel.Descendant("CharacterViewForSortieContents").Children()) {
        const std::string& id = card.Get<CharacterListButtonClick>().idCode;
        card.Child("SelectEffectFrame").SetShown(std::ranges::count(Deck(), id) > 0);
    }
}

}  // namespace quorvane::SetDefensePanel
