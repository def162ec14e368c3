/*
 * Keeps the party of the pending battle and draws it in the set-up window. The party is a list of
 * ids in `sortiePartyCharactersId`, which other windows change too; Members turns it into
 * characters, helpers included. Whoever changes the list calls ShowSortieCharacters afterwards,
 * which first drops dead ids and then rebuilds the slots. The frames in the roster are drawn
 * separately, by ShowEffectFrame.
 */
#include "battleflow/entry/sortie_characters.hpp"

#include <algorithm>
#include <array>

#include "backend/notices.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/helper_character.hpp"
#include "battleflow/entry/party_card.hpp"
#include "characters/characters_window.hpp"
#include "data/game.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"

namespace quorvane::SortieCharacters {
namespace {

using EnterBattle::sortiePartyCharactersId;

/// The templates of a filled and of an empty slot.
constexpr int FixedSlotChildren = 2;

/// For Front, Second and Back.
constexpr std::array TargetNotices{"임설앞", "임설중", "임설뒤"};

/// Aims the whole roster at the front (1), the second (2) or the back (3) for now; 4 restores each one's own aim.
void SetTarget(int value) {
    // Values 1 to 3 become the indices 0 to 2, and 4 becomes 3, which lies past the notices and so
    // means restore. A 0 would wrap round to a huge index and restore as well.
    const auto index = static_cast<std::size_t>(value - 1);
    const bool restore = index >= TargetNotices.size();
    for (const CharacterPtr& character : Game::player->characters) {
        character->temporaryTargeting = restore ? character->targeting : static_cast<Character::Targeting>(index);
    }
    Notification::Show(Localize::Get(restore ? "임설해" : TargetNotices[index]), true);
    SoundManager::Ok();
    // The party cards show the temporary aim by icon and colour, so they have to be drawn again.
    ShowSortieCharacters();
}

void OnEnableSortiePanel() {
    // The panel's enable event can come before the objects are filled, and there is nothing to
    // mark then.
    if (Objects::isInitialized) {
        Calculator::ShowEffectCharacterFrame();
    }
}

const Handlers PartyHandlers{{"TemporaryBattleSetting.SetTarget", SetTarget},
                             {"OnEnableSortiePanel.OnEnable", OnEnableSortiePanel}};

}  // namespace

int MaxParty() {
    const BattleMode* mode = FindBattleMode(EnterBattle::battleType);
    // Without a known mode there is no room: nobody can be added and no empty slots are drawn.
    return mode == nullptr ? 0 : static_cast<int>(mode->maxParty);
}

CharacterPtr FindMember(const std::string& id) {
    // Helpers are looked up first, so an id found among them wins over the same id in the roster.
    const CharacterPtr helper = HelperCharacter::GetCharacter(id);
    return helper ? helper : Game::player->FindCharacter(id);
}

std::vector<CharacterPtr> Members() {
    std::vector<CharacterPtr> members;
    for (const std::string& id : sortiePartyCharactersId) {
        if (CharacterPtr member = FindMember(id)) {
            members.push_back(std::move(member));
        }
    }
    return members;
}

void OnClickSortied(const std::string& idCode) {
    SoundManager::Click();
    // The number of erased ids tells the two uses apart: 1 means a member has just left, 0 means
    // the character wants to join. Leaving needs no checks.
    if (std::erase(sortiePartyCharactersId, idCode) == 0) {
        // The helper rule is tested before the room, so a second helper is refused for that reason
        // even when the party is full.
        if (HelperCharacter::CheckThisIdIsHelper(idCode) && Calculator::CheckSortiePartyUseHelper()) {
            Notices::Problem("도우미하나만가능");
            return;
        }
        if (std::ssize(sortiePartyCharactersId) >= MaxParty()) {
            Notices::Problem("못더넣음");
            return;
        }
        sortiePartyCharactersId.push_back(idCode);
    }
    ShowSortieCharacters();
}

void ShowSortieCharacters() {
    // Dead ids go first. Otherwise they would still take up room in OnClickSortied, though no card
    // shows them.
    std::erase_if(sortiePartyCharactersId, [](const std::string& id) { return FindMember(id) == nullptr; });
    const std::vector<CharacterPtr> members = Members();
    const std::vector<int> order = PartyCard::SpeedOrder(members);

    const Node view = Objects::selectSortiePanel.Child("SortieMemberView");
    // The two templates stay, since every slot below is cloned from one of them.
    view.DestroyChildren(FixedSlotChildren);
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        PartyCard::Draw(view.Child("SortieCharacterFace").Clone().Show(), members[slot],
                        members.size() > 1 ? std::to_string(order[slot]) : "");
    }
    // Empty slots fill up the rest: three members in a party of five leave two. A party at or over
    // the limit adds none.
    for (auto slot = std::ssize(members); slot < MaxParty(); ++slot) {
        view.Child("EmptyCharacter").Clone().Show();
    }
    // Places and speed numbers are only shown, and only explained, once there are two members to compare.
    Objects::selectSortiePanel.Descendant("SlotLegendText")
        .SetText(Localize::Get(members.size() > 1 ? "출전범례" : "출전범례:혼자"));
}

void ShowEffectFrame() {
    for (const Node card : Objects::selectSortiePanel.Descendant("CharacterViewForSortieContents").Children()) {
        ShowMembership(card);
    }
}

void ShowMembership(Node card) {
    // The card must carry a CharacterListButtonClick, which is where its id comes from. The helper
    // buttons are marked through here as well.
    const std::string& id = card.Get<CharacterListButtonClick>().idCode;
    card.Child("SelectEffectFrame").SetShown(std::ranges::count(sortiePartyCharactersId, id) != 0);
}

}  // namespace quorvane::SortieCharacters
