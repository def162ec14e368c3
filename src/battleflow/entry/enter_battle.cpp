#include "battleflow/entry/enter_battle.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/account/tutorial_battle.hpp"
#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "battle/lifecycle.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enemy_waves.hpp"
#include "battleflow/entry/helper_character.hpp"
#include "battleflow/entry/quiz.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "battleflow/explore/explore.hpp"
#include "battleflow/results/control_looks.hpp"
#include "battleflow/results/leaving.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "battleflow/results/results.hpp"
#include "battleflow/tutorial/tutorial.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "platform/preferences.hpp"
#include "platform/random.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/object_information.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/transitions.hpp"

namespace quorvane::EnterBattle {

std::vector<std::string> sortiePartyCharactersId;
BattleType battleType = BattleType::None;
std::string dungeonCode;
int dungeonLevel = 0;
int arenaNumber = 0;
int labyrinthMapLevel = 0;

namespace {

using Battle::state;

const ResetAtShutdown Reset{sortiePartyCharactersId, battleType, dungeonCode, dungeonLevel, arenaNumber,
                            labyrinthMapLevel};

constexpr float CurtainLead = 0.2F;
constexpr float CurtainSeconds = 2;

Node SettingButton() {
    return Objects::battlePanel.Descendant("SettingButtonBattlePanel");
}

/// Tells the player what is wrong with the party, if anything.
bool CheckParty(const BattleMode& mode) {
    if (sortiePartyCharactersId.empty()) {
        Notification::NotifyErrorSound("출전캐릭선택해");
    } else if (Calculator::CheckSortiePartyCharacterID()) {
        Notification::NotifyErrorSound("잘못된캐릭터");
    } else if (sortiePartyCharactersId.size() > mode.maxParty) {
        Notices::Problem(fmt::format("출전{}마리", mode.maxParty));
    } else {
        return true;
    }
    return false;
}

bool HasFirstWave(const std::vector<Wave>& waves) {
    return !waves.empty() && !waves.front().empty();
}

/// Hands the engine what is to be fought, and what the claim will quote.
void DescribeBattle(const BattleMode& mode, std::vector<Wave> waves) {
    state.battleType = mode.type;
    state.savingEnemyCharacters = waves;
    state.enemyCharacters = std::move(waves);
    if (mode.type == BattleType::Stage || mode.type == BattleType::BossStage || mode.type == BattleType::RaidBattle) {
        state.stageCode = state.stageCode2 = dungeonCode;
    }
    if (mode.type == BattleType::Stage) {
        state.finalBattleNumber = static_cast<int>(state.enemyCharacters.size());
    } else if (mode.type == BattleType::ArenaRival) {
        state.arenaNumber = arenaNumber;
    } else if (mode.dungeon != nullptr) {
        const Dungeons::Check check = Dungeons::CheckOf(dungeonLevel);
        state.dungeonLevel = dungeonLevel;
        state.dungeonBossName = check.code;
        state.dungeonLevel2 = check.word;
    }
}

void Commit(const BattleMode& mode) {
    Objects::enterBattleButton.SetInteractable(false);
    Objects::retreatButton.SetShown(mode.type == BattleType::Explore);
    Objects::battlePanel.Show();
    RepeatBattle::count = 0;
    const std::string party = SortieCharacterListToString();
    Preferences::SetString("LastSortieSave", party);
    Preferences::SetString(mode.lastPartyKey, party);
    SoundManager::BGM(mode.music, false, true);
}

void StartTransition() {
    StartRoutine(DungeonEnterEffect());
}

/// Starts the battle once the server has taken its key; otherwise the set-up window is as it was.
void SpendKey(std::string function, std::string parameter, SoundManager::Track menuMusic) {
    const auto cancel = [menuMusic] {
        Objects::battlePanel.Hide();
        Objects::enterBattleButton.SetInteractable(true);
        SoundManager::BGM(menuMusic.name.empty() ? SoundManager::mainBgm : menuMusic);
    };
    const auto refused = [cancel] {
        Notices::Problem("입장실패");
        cancel();
        Calculator::GetCurrencyData();
    };
    Calculator::ExecuteCloudScript(std::move(function), {.parameter = std::move(parameter),
                                                         .loadingPanel = true,
                                                         .retry = true,
                                                         .onTrue = StartTransition,
                                                         .onFalse = refused,
                                                         .onFailure = cancel});
}

void Launch(const BattleMode& mode) {
    const SoundManager::Track menuMusic = SoundManager::CurrentBgm();
    Commit(mode);
    switch (mode.type) {
        case BattleType::ArenaRival:
            SpendKey("ReduceArenaKey", "", menuMusic);
            break;
        case BattleType::ArenaPvP:
            SpendKey("ReduceArenaPvPKey", state.stageCode, menuMusic);
            break;
        case BattleType::Labyrinth:
            Calculator::OffPanel(Objects::labyrinthPanel);
            SpendKey("ReduceLabyrinthKey", "", menuMusic);
            break;
        case BattleType::Tower:
            Calculator::OffPanel(Objects::towerPanel);
            StartTransition();
            break;
        default:
            StartTransition();
    }
}

void IfThisBattleIsTutorial() {
    if (state.battleType == BattleType::Tutorial) {
        Objects::setNamePanel.Hide();
        Objects::surrenderButtonObject.Hide();
        SettingButton().Hide();
    }
}

void TutorialButton() {
    Objects::tutorialButtonAtTheMainPanel.SetInteractable(false);
    TutorialBattle();
}

/// The checks before a key is spent or a curtain closes. Each tells the player what stands in the way.
bool MayEnter(const BattleMode& mode) {
    if (!CheckParty(mode)) {
        return false;
    }
    if (Quiz::IsDue()) {
        Quiz::LoadQuiz();
        return false;
    }
    if (mode.type == BattleType::Labyrinth && Game::player->labyrinthKey <= 0) {
        Notices::Problem("noLabyKey");
        return false;
    }
    return true;
}

const Handlers EntryHandlers{{"EnterBattle.Enter", Enter}, {"EnterBattle.TutorialButton", TutorialButton}};

}  // namespace

void Enter() {
    InitializeThing();
    Objects::dungeonSelectPanel.Hide();
    Objects::ccObjectPanel.Hide();
    const BattleMode* mode = FindBattleMode(battleType);
    if (mode == nullptr || battleType == BattleType::Explore) {
        SoundManager::Error();
        return;
    }
    if (RepeatBattle::IsBarredByHelper()) {
        RepeatBattle::repeat = RepeatBattle::repeat50 = false;
    }
    if (!MayEnter(*mode)) {
        return;
    }
    // Until the back end chooses the seed, the game does.
    std::vector<Wave> waves = PendingWaves(GameRandom().Next());
    if (battleType != BattleType::Tower && !HasFirstWave(waves)) {
        Notices::Problem("문제발생");
        return;
    }
    DescribeBattle(*mode, std::move(waves));
    Launch(*mode);
}

void EnterExplore() {
    InitializeThing();
    const BattleMode& mode = BattleModeOf(BattleType::Explore);
    if (CheckParty(mode)) {
        DescribeBattle(mode, {});
        Battle::BeginExploration();
        Launch(mode);
    }
}

void InitializeThing() {
    state.retreating = state.surrender = state.surrendered = state.losed = state.losedBattle = false;
    Objects::exploreLoseSpoilWarning.Hide().Get<ObjectInformation>().GoBack();
    Objects::surrenderButtonObject.Show().SetInteractable(true);
    Objects::battleQuitButton.SetInteractable(true);
    SettingButton().Show();
    state.nowBattleNumber = 0;
    state.spoilList.clear();
    Battle::ResetTimerDisplay();
}

Routine DungeonEnterEffect() {
    const Battle::Visit visit;
    // The party must not change while the curtain closes.
    Calculator::OnBlockPanel();
    co_await WaitSeconds{CurtainLead};
    StartRoutine(Calculator::OnTransition());
    OffWindow();
    co_await WaitSeconds{CurtainSeconds / Game::fxSpeed};
    Calculator::OffBlockPanel();
    Objects::selectSortiePanel.Hide();
    if (!visit.IsOver()) {
        Objects::mainPanel.Hide();
        Objects::exploreLoseSpoilWarning.SetShown(state.battleType == BattleType::Explore);
        IfThisBattleIsTutorial();
        StartRoutine(Calculator::OffTransition());
        co_await WaitSeconds{CurtainLead / Game::fxSpeed};
    }
    if (!visit.IsOver()) {
        StartFight();
    }
    Objects::tutorialButtonAtTheMainPanel.SetInteractable(true);
}

void StartFight() {
    BattleControls::OnBattleStart();
    if (state.battleType == BattleType::Tutorial) {
        Battle::Process(Battle::TutorialSetup());
    } else {
        Battle::Process({.party = Battle::GetMySortieCharacters(sortiePartyCharactersId, HelperCharacter::GetCharacter),
                         .onEnd = Battle::HandleOutcome});
    }
}

void OffWindow() {
    using namespace Objects;
    for (const Node list : {stageViewPanel, bossStageViewPanel, arenaPanel, raidViewPanel}) {
        list.Hide();
    }
}

std::string SortieCharacterListToString() {
    return Join(sortiePartyCharactersId, ",");
}

}  // namespace quorvane::EnterBattle

namespace quorvane {

bool Calculator::CheckSortiePartyCharacterID() {
    return !std::ranges::all_of(EnterBattle::sortiePartyCharactersId,
                                [](const std::string& id) { return SortieCharacters::FindMember(id) != nullptr; });
}

bool Calculator::CheckSortiePartyUseHelper() {
    return std::ranges::any_of(EnterBattle::sortiePartyCharactersId, HelperCharacter::CheckThisIdIsHelper);
}

bool Calculator::CheckThisBattleTypeIsDungeon() {
    const BattleMode* mode = FindBattleMode(Battle::state.battleType);
    return mode != nullptr && mode->dungeon != nullptr;
}

}  // namespace quorvane
