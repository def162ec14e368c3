// Brings the main scene up after a sign-in.

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/steps.hpp"
#include "characters/set_character_data.hpp"
#include "characters/skills/render_skill_list.hpp"
#include "data/game.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text_style.hpp"
#include "items/crafting.hpp"
#include "items/selection.hpp"
#include "shop/shop.hpp"
#include "ui/effects.hpp"
#include "ui/home/main_panel.hpp"
#include "ui/home/volume_settings.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr float CoverSeconds = 1;
constexpr float UncoverSeconds = 1.5F;

/// Without tables there is no game: the black cover stays.
void ShowServerProblem() {
    Notification::FullRender(
        "현재 서버에 문제가 발생하여 접속할 수 없습니다. 잠시 후에 시도해 주시기 바랍니다.\n"
        "There is currently a problem with the server and you cannot connect. Please try again in a little while.");
    SoundManager::Error();
    SoundManager::OffBGM();
}

/// All fourteen, or none.
void ParseTables(const KeyedTexts& titleData) {
    // Filled on the side and moved into Game only when the last table has parsed, so a throw
    // halfway leaves Game::tables as it was.
    Tables tables;
    tables.language = Game::gameLanguage;
    for (const std::string_view key : Tables::TitleKeys()) {
        const auto text = titleData.find(key);
        if (text == titleData.end()) {
            // Thrown inside the Guarded block of OnTitleData, where a failure leads to the server
            // problem screen.
            throw std::runtime_error(fmt::format("the table {} is missing", key));
        }
        tables.Parse(key, text->second);
    }
    Game::tables = std::move(tables);
    // Takes no argument and so cannot see the local tables; it has to follow the move.
    Game::LoadSkillUnlockLevels();
}

void SetHooks() {
    Game::hooks.raiseNewBounty = [] { Alerts::newBounty = true; };
    Game::hooks.renderErrorCode = Calculator::RenderErrorCode;
    Game::hooks.shownCharacterName = [] {
        // With no character on show the pointer is null, and the name is empty.
        return SetCharacterData::nowRenderCharacter ? SetCharacterData::nowRenderCharacter->name : "";
    };
}

// Lifts the cover by the clock alone, 1 + 1.5 = 2.5 seconds after it starts, whether or not the
// player's data have arrived.
Routine AndThen() {
    co_await WaitSeconds{CoverSeconds};
    // Guarded so that a fault in the icons does not end the routine and leave the screen black.
    Guarded("The boot", InvenCheck::SetCheckIcon);
    Calculator::FadeAllUIComponents(Objects::firstBlackPanel, 0, UncoverSeconds);
    co_await WaitSeconds{UncoverSeconds};
    // At the end of the fade the panel is invisible but still shown, so it is hidden as well.
    Objects::firstBlackPanel.Hide();
}

/// On a slow line the home screen opens before the player's data have come.
void RefreshEarlyHomeScreen() {
    if (Objects::mainPanel.IsShown()) {
        StartRoutine(MainPanel::OnMainPanel());
    }
}

// Only starts the load; the boot steps listed after it do not wait for the answer.
void LoadPlayer() {
    // An empty player is nothing to play with.
    GetServerData::GetAllData({.andThen =
                                   [] {
                                       RefreshEarlyHomeScreen();
                                       // What a run before this one could not deliver goes out now, before anything
                                       // that the player does here.
                                       Calculator::ResendKeptCalls();
                                   },
                               .onFailure = [] { Calculator::LoadForceQuitPanel(Localize::Get("서버연결에러")); }});
}

void GetBackendID() {
    // Asked only while the id is blank. The answer looks Game::player up anew, so the id goes to
    // whichever player is current by then; a lost answer is ignored and leaves it blank.
    if (IsBlank(Game::player->backendID)) {
        Connection::Client().GetAccountInfo(
            [](const AccountInfo& account) { Game::player->backendID = account.accountId; }, {});
    }
}

void OnTitleData(const KeyedTexts& titleData) {
    // The texts and the scene's objects come first because the steps below use both Localize and
    // Objects.
    const bool isReady = Guarded("The boot", [&] {
        ParseTables(titleData);
        Objects::LanguageSetAndObjectFind();
    });
    if (!isReady) {
        ShowServerProblem();
        // Leaving before AndThen has started is what keeps the black cover in place.
        return;
    }
    StartRoutine(AndThen());
    RunSteps("The boot", {
                             MusicSetting::Process,
                             SoundSetting::Process,
                             LoadPlayer,
                             RenderSkillList::Render,
                             [] { Objects::notificationRecordText.SetText(Localize::Get("환영합니다")); },
                             Calculator::GetCurrencyData,
                             Shop::RenderShop,
                             RenderCraftingData::RenderCraftingDataAndUI,
                             GetBackendID,
                             NotificationFontSize::Set,
                         });
}

void OnNoTitleData(const BackendError& error) {
    // A missing sign-in is no server fault: the player is sent to the login scene without a
    // warning or an error sound.
    if (error.message == BackendText::NotSignedIn) {
        Scene::Load("Login");
    } else {
        Log::Warning("The tables did not arrive: {}", error.Line());
        ShowServerProblem();
    }
}

/// Sits on the black cover, which it lifts when the scene is ready.
class BackendGetData : public Component {
    void Awake() override {
        // Comes first, since the frame rate and the language below are read from Game.
        Game::Start();
        GameTime::SetFrameRate(Game::TargetFrameRate());
        SetTextLanguage(LanguageCode(Game::gameLanguage));
        SetHooks();
    }

    // The rest of the boot hangs on this one request: its answer runs OnTitleData and its loss
    // OnNoTitleData. The connection must be open by now, because Client throws before that.
    void Start() override { Connection::Client().GetTitleData(OnTitleData, OnNoTitleData); }
};

const ComponentType<BackendGetData> BackendGetDataType{"BackendGetData"};

}  // namespace
}  // namespace quorvane
