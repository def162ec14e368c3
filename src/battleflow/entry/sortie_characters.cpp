#include "battleflow/entry/sortie_characters.hpp"

#include <algorithm>
#include <array>

#include "backend/notices.hpp"
#include "battle/battler.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/helper_character.hpp"
#include "characters/characters_window.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"

namespace quorvane::SortieCharacters {
namespace {

using EnterBattle::sortiePartyCharactersId;

/// The templates of a filled and of an empty slot.
constexpr int FixedSlotChildren = 2;

struct TargetLook {
    Color color;
    float degrees;
    std::string_view noticeKey;
};

/// Front, Second and Back.
constexpr std::array TargetLooks{
    TargetLook{Color::FromBytes(84, 170, 255), 90, "임설앞"},
    TargetLook{Color::FromBytes(255, 189, 84), 45, "임설중"},
    TargetLook{Color::FromBytes(255, 84, 220), 0, "임설뒤"},
};

/// From 1 for the fastest. Of two that are equally fast the later slot comes first.
int PlaceInSpeedOrder(const std::vector<int>& speeds, std::size_t slot) {
    int place = 1;
    for (std::size_t other = 0; other < speeds.size(); ++other) {
        place += std::pair(speeds[other], other) > std::pair(speeds[slot], slot) ? 1 : 0;
    }
    return place;
}

void DrawSlot(Node card, const CharacterPtr& member, const std::string& speedPlace) {
    CharactersWindow::FillCard(card, member);
    card.Child("speedOrder").SetText(speedPlace).SetShown(!speedPlace.empty());
    const TargetLook& look = TargetLooks.at(static_cast<std::size_t>(member->temporaryTargeting));
    card.Child("targetIcon").SetColor(look.color).SetRotation(look.degrees);
}

/// Aims the whole roster at the front (1), the second (2) or the back (3) for now; 4 restores each one's own aim.
void SetTarget(int value) {
    const auto index = static_cast<std::size_t>(value - 1);
    const bool restore = index >= TargetLooks.size();
    for (const CharacterPtr& character : Game::player->characters) {
        character->temporaryTargeting = restore ? character->targeting : static_cast<Character::Targeting>(index);
    }
    Notification::Show(Localize::Get(restore ? "임설해" : TargetLooks[index].noticeKey), true);
    SoundManager::Ok();
    ShowSortieCharacters();
}

void OnEnableSortiePanel() {
    if (Objects::isInitialized) {
        Calculator::ShowEffectCharacterFrame();
    }
}

const Handlers PartyHandlers{{"TemporaryBattleSetting.SetTarget", SetTarget},
                             {"OnEnableSortiePanel.OnEnable", OnEnableSortiePanel}};

}  // namespace

int MaxParty() {
    const BattleMode* mode = FindBattleMode(EnterBattle::battleType);
    return mode == nullptr ? 0 : static_cast<int>(mode->maxParty);
}

CharacterPtr FindMember(const std::string& id) {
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
    if (std::erase(sortiePartyCharactersId, idCode) == 0) {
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
    std::erase_if(sortiePartyCharactersId, [](const std::string& id) { return FindMember(id) == nullptr; });
    const std::vector<CharacterPtr> members = Members();
    std::vector<int> speeds;
    for (const CharacterPtr& member : members) {
        speeds.push_back(MakeBattler(*member)->speed);
    }

    const Node view = Objects::selectSortiePanel.Child("SortieMemberView");
    view.DestroyChildren(FixedSlotChildren);
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        DrawSlot(view.Child("SortieCharacterFace").Clone().Show(), members[slot],
                 members.size() > 1 ? std::to_string(PlaceInSpeedOrder(speeds, slot)) : "");
    }
    for (auto slot = std::ssize(members); slot < MaxParty(); ++slot) {
        view.Child("EmptyCharacter").Clone().Show();
    }
}

void ShowEffectFrame() {
    for (const Node card : Objects::selectSortiePanel.Descendant("CharacterViewForSortieContents").Children()) {
        ShowMembership(card);
    }
}

void ShowMembership(Node card) {
    const std::string& id = card.Get<CharacterListButtonClick>().idCode;
    card.Child("SelectEffectFrame").SetShown(std::ranges::count(sortiePartyCharactersId, id) != 0);
}

}  // namespace quorvane::SortieCharacters
