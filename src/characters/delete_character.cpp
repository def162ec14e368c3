// Deleting the current character, which the player confirms by typing its name.

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::SetCharacterData {
namespace {

Node NameField() {
    return Objects::deleteCharacterWindow.Child("DeleteCharacterInputField");
}

/// Tells the player why not.
bool MayDelete() {
    // The refusal is both the verdict and the key of the notice: empty means the character may be
    // deleted.
    const std::string_view refusal = CharacterRules::DeletionRefusal(Current());
    if (!refusal.empty()) {
        Notices::Problem(refusal, refusal != "장착중");
    }
    return refusal.empty();
}

void OpenWindow() {
    SoundManager::Click();
    if (!MayDelete()) {
        return;
    }
    const Node window = Objects::deleteCharacterWindow;
    std::string warning = Localize::Get("정말삭제함");
    // A character made with a stone gets a second warning below the first.
    if (Current().isCreateStone) {
        warning += "\n\n" + Localize::Get("창조석안돌려줌");
    }
    window.Child("DeleteCharacterWindowBodyText").SetText(warning);
    DrawPortrait(window.Child("Portrait"), Current());
    // Clears what was typed last time, so an old entry cannot confirm the next deletion.
    NameField().SetText("");
    Calculator::OnPanel(window);
    Calculator::OffPanel(Objects::miniMenuPanel);
}

void OnDeleted(const std::string& id) {
    Notices::Success("캐삭완료");
    // erase returns how many ids it removed, so the party is redrawn only if the character was in
    // it. Doing this before the reload keeps the party from naming a character that is gone.
    if (std::erase(EnterBattle::sortiePartyCharactersId, id) > 0) {
        SortieCharacters::ShowSortieCharacters();
    }
    Calculator::OffPanel(Objects::charactersPanel);
    // The places in the roster have shifted, so nothing may be sent until the reload has lifted this.
    Calculator::OnLoadingPanel();
    // The old index may no longer exist: after deleting the last of 4 characters, index 3 is past
    // the end. The first character is selected instead, once the new roster is there.
    GetServerData::GetAllData({.andThen = [] { Select(0); }});
}

void DeleteCharacter() {
    // Asked again, because the answer may have changed since the window opened.
    if (!MayDelete()) {
        return;
    }
    // The match is exact, so capitals and spaces count.
    if (NameField().GetText() != Current().name) {
        Notification::NotifyErrorSound("이름잘못됨");
        return;
    }
    // The request names the character by its place, so nowRenderIndex must still agree with the
    // server's order. The id is copied into the success handler now, since Current() may mean
    // someone else by the time that runs.
    Calculator::ExecuteCloudScript("DeleteCharacter", {.parameter = nowRenderIndex,
                                                       .loadingPanel = true,
                                                       .retry = true,
                                                       .onTrue = [id = Current().id] { OnDeleted(id); },
                                                       .onFalse = SoundManager::Error});
    // Done without looking at the outcome: the window closes either way, and a failure is only
    // heard as the error sound.
    NameField().SetText("");
    Calculator::OffPanel(Objects::deleteCharacterWindow);
}

const Handlers DeleteHandlers{{"DeleteCharacterButton.Onclick", OpenWindow},
                              {"SetCharacterData.DeleteCharacter", DeleteCharacter}};

}  // namespace
}  // namespace quorvane::SetCharacterData
