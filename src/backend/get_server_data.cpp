/*
 * Fetches the player's stored texts, replaces the records with them and then redraws whatever
 * shows those records. GetAllData sends the request, OnUserData rebuilds the records and runs the
 * redraw steps in a fixed order, and the currencies follow through a request of their own that
 * ends in OnCurrencies. The steps read the shared Game::player, so the replacement has to succeed
 * before the first of them runs. One flag remembers that this run has had its first load and keeps
 * the one-time work from being repeated.
 */
#include "backend/get_server_data.hpp"

#include <algorithm>

#include "backend/account/decide_name.hpp"
#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "backend/logs/logging.hpp"
#include "backend/notices.hpp"
#include "backend/player_records.hpp"
#include "backend/steps.hpp"
#include "battleflow/entry/render_stage.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "characters/characters_window.hpp"
#include "characters/faces/face_panel.hpp"
#include "characters/faces/gain_face.hpp"
#include "characters/set_character_data.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "items/crafting.hpp"
#include "items/inventory.hpp"
#include "modes/arena/arena_panel.hpp"
#include "modes/labyrinth/labyrinth.hpp"
#include "modes/quests/daily_quests.hpp"
#include "modes/quests/quest.hpp"
#include "modes/quests/quest_view.hpp"
#include "platform/shutdown.hpp"
#include "shop/ad_manager.hpp"
#include "shop/special_shop.hpp"
#include "ui/gain_notices.hpp"
#include "ui/home/main_panel.hpp"
#include "ui/home/main_status.hpp"
#include "ui/home/panel_page.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

constexpr std::string_view Reloading = "A reload";

/// The first load of this run is done.
bool accessOnlyOne = false;
const ResetAtShutdown Reset{accessOnlyOne};

void RedrawOpenInventories() {
    if (Objects::characterEquipPanel.IsShown()) {
        RenderEquipAndJewelInventory::RerenderEquipSwitch();
    }
    if (Objects::characterJewelPanel.IsShown()) {
        RenderEquipAndJewelInventory::RerenderJewelSwitch();
    }
}

// A record without characters counts as new as well: hasRecord true with hasCharacters false still
// leads to NewPlayerData.
void AskNameOfNewAccount(const LoadedRecords& loaded) {
    if (loaded.hasRecord && loaded.hasCharacters) {
        DecideName::Dismiss();
        Objects::notificationRecordButton.Show();
    } else {
        DecideName::NewPlayerData();
    }
}

void RedrawStageLists() {
    // The group number goes back to 0 before both renders, so a group chosen before the reload is
    // not kept.
    RenderStage::renderStageGroupNumber = 0;
    RenderStage::Render();
    RenderStage::BossStageRender(false);
}

void OpenTutorialPages() {
    const auto hasSkills = [](const CharacterPtr& character) {
        return !character->skills.empty() || !character->usableSkills.empty();
    };
    // none_of is also true for an empty list, so a player without characters gets this page too.
    // The test below is independent of it, and both pages can open in the same load.
    if (std::ranges::none_of(Game::player->characters, hasSkills)) {
        PanelPage::Initialize(Objects::skillPanel.FindDescendant("skillTutorial"));
    }
    if (Game::player->clearedStage == 0) {
        PanelPage::Initialize(Objects::selectSortiePanel.FindDescendant("sortieTutorial"));
    }
}

void JustOneRunning() {
    // The exchange hands back the old value, so the first call sees false and becomes the first
    // load, while every later call in the run sees true.
    const bool isFirstLoad = !std::exchange(accessOnlyOne, true);
    if (!Game::player->characters.empty()) {
        // The argument is one more than the index: a shown index of 2 is passed as 3, and the
        // first load passes 1.
        StartRoutine(CharactersWindow::RenderCharactersData(isFirstLoad ? 1 : SetCharacterData::nowRenderIndex + 1));
    }
    if (isFirstLoad) {
        StartRoutine(Logging::TransferLogSet());
        RunSteps(Reloading, {[] { AdManager::adUnitId = Calculator::GetVariousData("and"); },
                             RenderCraftingData::SelectFirstRecipe, ArenaPanel::SetRivalSeed, OpenTutorialPages});
    }
}

/// Moves the character panel from the old record to the new one of the same character.
void RedrawShownCharacter() {
    // The fallback to front() below needs at least one character.
    if (Game::player->characters.empty()) {
        return;
    }
    // This is a reference, so assigning to it changes nowRenderCharacter itself before the two
    // renders. The old pointer belongs to the replaced record, hence the lookup by id; a character
    // that is no longer found gives way to the first one.
    CharacterPtr& shown = SetCharacterData::nowRenderCharacter;
    const CharacterPtr rebuilt = shown ? Game::player->FindCharacter(shown->id) : nullptr;
    shown = rebuilt ? rebuilt : Game::player->characters.front();
    SetCharacterData::RenderData();
    SetCharacterData::RenderEquippedEquipment();
}

void RedrawOpenPanels() {
    if (Objects::gainFacePanel.IsShown()) {
        GainFacePanelButton::ReshowingGainFacePanel();
    }
    if (Objects::selectFacePanel.IsShown()) {
        StartRoutine(FacePanel::Show(Objects::selectFacePanel));
    }
    if (Objects::questPanel.FindDescendant("SubQuestScrollView").IsVisible()) {
        Quest::ShowAchievementQuestRender();
    }
    if (Objects::dailyQuestPanel.IsShown()) {
        DailyQuestPanelButton::SettingPanel();
    }
    if (Objects::arenaPanel.IsShown()) {
        ArenaPanel::ShowArenaCoin();
    }
    Labyrinth::RedrawShownMap();
    if (Objects::specialShopPanel.IsShown()) {
        RenderSpecialShop::RenderDataShop(RenderSpecialShop::data);
    }
}

void OnUserData(const KeyedTexts& userData, const Reload& reload) {
    LoadedRecords loaded;
    // When the records cannot be rebuilt, none of the redraws run: the loading panel is taken down
    // and onFailure takes the place of andThen.
    if (!Guarded(Reloading, [&] { loaded = ReplacePlayerRecords(userData); })) {
        Notices::Problem("데이터받기실패");
        RunSteps(Reloading, {Calculator::OffLoadingPanel, reload.onFailure});
        return;
    }
    // The order matters: andThen stays last so that it finds the panels redrawn. A null marks a
    // step that this reload does not need. One lambda borrows the local `loaded`, so the steps
    // must finish before this function returns. The plus sign before the main-panel lambda turns
    // it into a function pointer, which the conditional needs to share a type with nullptr.
    RunSteps(Reloading, {
                            Calculator::RenderMoneyBox,
                            RedrawOpenInventories,
                            [&] { AskNameOfNewAccount(loaded); },
                            RedrawStageLists,
                            loaded.hasRecord ? JustOneRunning : nullptr,
                            SortieCharacters::ShowSortieCharacters,
                            RedrawShownCharacter,
                            loaded.hasRecord ? QuestView::ShowImportantQuests : nullptr,
                            Calculator::GetCurrencyData,
                            Calculator::SuccessServerResponse,
                            reload.onMainPanel ? +[] { StartRoutine(MainPanel::OnMainPanel()); } : nullptr,
                            reload.renderInventory ? RenderItemInventory::Render : nullptr,
                            RedrawOpenPanels,
                            reload.andThen,
                        });
}

void OnCurrencies(const Currencies& currencies) {
    // Storing comes first, because the bounty count below is read back from Game::player and not
    // from the answer.
    StoreCurrencies(currencies);
    Objects::bossStageViewPanel.FindDescendant("BountyCountNumberText")
        .SetText(Calculator::PointWrite(Game::player->bountyTicket));
    RunSteps("The currencies", {Calculator::RenderCrystalBox, ShowPlayerPanel::ShowSimpleMain,
                                ArenaPanel::ShowArenaKeyCount, Labyrinth::RenderLabyrinthKeyCount});
}

}  // namespace

void GetServerData::GetAllData(Reload reload) {
    // The old stage and name are saved before the request goes out, since the answer replaces the
    // record that holds them.
    TemporaryPlayerData::beforeClearedStage = Game::player->clearedStage;
    TemporaryPlayerData::name = Game::player->name;
    // Both callbacks hold their own copy of `reload`, so a retry can start over with the same
    // wishes. A machine fault that the player has been told of skips the retry, and onFailure runs
    // for it or when RetryErrorResponse returns false.
    const auto onError = [reload](const BackendError& error) {
        if (Calculator::TellMachineFault(error) || !Calculator::RetryErrorResponse([reload] { GetAllData(reload); })) {
            RunSteps(Reloading, {reload.onFailure});
        }
    };
    Connection::Client().GetUserData([reload](const KeyedTexts& userData) { OnUserData(userData, reload); }, onError);
}

void Calculator::GetCurrencyData() {
    Connection::Client().GetCurrencies(OnCurrencies, Calculator::ShowErrorMessagesBackendError);
}

}  // namespace quorvane
