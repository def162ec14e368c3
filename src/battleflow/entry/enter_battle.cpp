#include "battleflow/entry/enter_battle.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "backend/account/tutorial_battle.hpp"
#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "battle/fixture.hpp"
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
#include "data/enum_names.hpp"
#include "data/game.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/registry.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "platform/log.hpp"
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
std::string battleId;
std::optional<std::uint64_t> battleSeed;

namespace {

using Battle::state;

/// Where the back end's fixing of the coming battle stands while the curtain closes.
enum class Fixing : std::uint8_t { Unasked, Awaited, Fixed, Failed };
Fixing fixing = Fixing::Unasked;
/// The party as it was checked against the battle that the back end fixed, which the fight fields.
std::vector<Battle::PartyMember> fixedParty;

const ResetAtShutdown Reset{sortiePartyCharactersId, battleType, dungeonCode, dungeonLevel, arenaNumber,
                            labyrinthMapLevel,       battleId,   battleSeed,  fixing,       fixedParty};

constexpr std::string_view BattleLine = "battle:";
constexpr std::string_view SeedLine = "seed:";
/// The back end's refusal of one who begins battles far more often than anyone plays.
constexpr std::string_view TooOftenLine = "battleTooOften";
constexpr std::string_view PartyLine = "party:";
/// "ReduceArenaPvPKey" refused an opponent whom the arena's list no longer offers.
constexpr std::string_view NotOfferedLine = "arenaNotOffered";
constexpr std::string_view DefenceLine = "defence:";

constexpr float CurtainLead = 0.2F;
constexpr float CurtainSeconds = 2;

/// The lists that lead to a battle, of which one may be behind the set-up window.
std::vector<Node> ShownLists() {
    using namespace Objects;
    std::vector<Node> shown;
    for (const Node list : {stageViewPanel, bossStageViewPanel, arenaPanel, raidViewPanel}) {
        if (list.IsShown()) {
            shown.push_back(list);
        }
    }
    return shown;
}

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

void SetWaves(std::vector<Wave> waves) {
    state.savingEnemyCharacters = waves;
    state.enemyCharacters = std::move(waves);
    if (state.battleType == BattleType::Stage) {
        state.finalBattleNumber = static_cast<int>(state.enemyCharacters.size());
    }
}

/// Hands the engine what is to be fought, and what the claim will quote.
void DescribeBattle(const BattleMode& mode, std::vector<Wave> waves) {
    state.battleType = mode.type;
    SetWaves(std::move(waves));
    if (mode.type == BattleType::Stage || mode.type == BattleType::BossStage || mode.type == BattleType::RaidBattle) {
        state.stageCode = state.stageCode2 = dungeonCode;
    }
    if (mode.type == BattleType::ArenaRival) {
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

/// How a refused entry puts the set-up window back as it was.
struct Way {
    ServerCall::Step failed;

    /// Says why, as the language key has it, and then goes back.
    [[nodiscard]] ServerCall::Step Refused(std::string_view key) const {
        return [key, cancel = failed] {
            Notices::Problem(key);
            cancel();
            Calculator::GetCurrencyData();
        };
    }
};

Way WayBack(SoundManager::Track menuMusic) {
    return {.failed = [menuMusic] {
        Objects::battlePanel.Hide();
        Objects::enterBattleButton.SetInteractable(true);
        SoundManager::BGM(menuMusic.name.empty() ? SoundManager::mainBgm : menuMusic);
    }};
}

void Fix(std::function<void()> onFixed, std::function<void()> onRefused, std::function<void()> onFailure,
         bool loadingPanel);

/// The curtain closes while the back end fixes the battle, and the fight waits for the answer only when it is late.
void Begin(const Way& back) {
    const auto settle = [](Fixing outcome, const ServerCall::Step& then = {}) {
        return [outcome, then] {
            fixing = outcome;
            if (then) {
                then();
            }
        };
    };
    fixing = Fixing::Awaited;
    StartTransition();
    Fix(settle(Fixing::Fixed), settle(Fixing::Failed, back.Refused("전투거절")), settle(Fixing::Failed, back.failed),
        false);
}

/// Goes on once the server has taken its key; otherwise the set-up window is as it was.
void SpendKey(std::string function, std::string parameter, const Way& back) {
    Calculator::ExecuteCloudScript(std::move(function), {.parameter = std::move(parameter),
                                                         .loadingPanel = true,
                                                         .retry = true,
                                                         .onTrue = [back] { Begin(back); },
                                                         .onFalse = back.Refused("입장실패"),
                                                         .onFailure = back.failed});
}

/// The same for a player fight. The list that the game keeps may name one whom the back end no longer offers (beaten
/// elsewhere, or drawn before the list was kept as it is now): then the list is fetched again.
void SpendPvPKey(const std::string& opponent, const Way& back) {
    const auto notOffered = std::make_shared<bool>(false);
    Calculator::ExecuteCloudScript("ReduceArenaPvPKey",
                                   {.parameter = opponent,
                                    .loadingPanel = true,
                                    .retry = true,
                                    .onLines =
                                        [notOffered](const std::vector<std::string>& lines) {
                                            *notOffered = std::ranges::find(lines, NotOfferedLine) != lines.end();
                                        },
                                    .onTrue = [back] { Begin(back); },
                                    .onFalse =
                                        [notOffered, back] {
                                            if (!*notOffered) {
                                                back.Refused("입장실패")();
                                                return;
                                            }
                                            // The set-up window showed that opponent: it closes on the list fetched
                                            // again.
                                            back.Refused("상대목록변경")();
                                            Calculator::OffPanel(Objects::selectSortiePanel);
                                            ArenaPanel::GetArenaEnemyList();
                                        },
                                    .onFailure = back.failed});
}

void Launch(const BattleMode& mode) {
    const Way back = WayBack(SoundManager::CurrentBgm());
    Commit(mode);
    switch (mode.type) {
        case BattleType::ArenaRival:
            SpendKey("ReduceArenaKey", "", back);
            break;
        case BattleType::ArenaPvP:
            SpendPvPKey(state.stageCode, back);
            break;
        case BattleType::Labyrinth:
            Calculator::OffPanel(Objects::labyrinthPanel);
            SpendKey("ReduceLabyrinthKey", "", back);
            break;
        case BattleType::Tower:
            Calculator::OffPanel(Objects::towerPanel);
            Begin(back);
            break;
        default:
            IsPaying(mode.type) ? Begin(back) : StartTransition();
    }
}

/// Front first: the place in the roster of one of the player's own, the id of a helper.
std::string PartyText() {
    std::vector<std::string> members;
    for (const std::string& id : sortiePartyCharactersId) {
        const auto found = Game::player->indexIdSearch.find(id);
        members.push_back(HelperCharacter::CheckThisIdIsHelper(id) || found == Game::player->indexIdSearch.end()
                              ? id
                              : std::to_string(found->second));
    }
    return Join(members, ",");
}

/// Each member's aim as the set-up window shows it, front first, by the numbers of `Character::Targeting`.
std::string AimsText() {
    std::vector<std::string> aims;
    for (const std::string& id : sortiePartyCharactersId) {
        const CharacterPtr member = SortieCharacters::FindMember(id);
        aims.push_back(std::to_string(static_cast<int>(member ? member->temporaryTargeting : Character::Targeting{})));
    }
    return Join(aims, ",");
}

/// The party as the fight will field it, in copies that nothing changes before it starts; none when a member is
/// missing. A helper is the back end's, under its name in the player's language.
std::optional<std::vector<Battle::PartyMember>> FieldedParty() {
    std::vector<Battle::PartyMember> party;
    for (const std::string& id : sortiePartyCharactersId) {
        if (const CharacterPtr shown = HelperCharacter::GetCharacter(id)) {
            CharacterPtr helper = Battle::DungeonHelper(id);
            if (!helper) {
                return std::nullopt;
            }
            helper->temporaryTargeting = shown->temporaryTargeting;
            party.push_back({std::move(helper)});
            continue;
        }
        const auto found = Game::player->indexIdSearch.find(id);
        const CharacterPtr member = Game::player->FindCharacter(id);
        if (found == Game::player->indexIdSearch.end() || !member) {
            return std::nullopt;
        }
        party.push_back({Calculator::DeepCopy(*member), found->second});
    }
    return party;
}

std::uint64_t DigestOf(const std::vector<Battle::PartyMember>& party) {
    std::vector<CharacterPtr> characters;
    for (const Battle::PartyMember& member : party) {
        characters.push_back(member.character);
    }
    return Battle::PartyDigest(characters);
}

void NameHelpers(const std::vector<Battle::PartyMember>& party) {
    for (const Battle::PartyMember& member : party) {
        if (const CharacterPtr shown =
                member.rosterIndex ? nullptr : HelperCharacter::GetCharacter(member.character->id)) {
            member.character->name = shown->name;
        }
    }
}

std::optional<std::uint64_t> ParseNumber(std::string_view text, int base) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

/// The battle as the lines of the answer to "BeginBattle" give it.
struct Fixed {
    std::string id;
    std::optional<std::uint64_t> seed;
    bool tooOften = false;
    std::optional<std::uint64_t> party;
    /// An arena player fight's defence team, as the back end keeps it.
    std::optional<Wave> defence;

    void Read(const std::vector<std::string>& lines) {
        constexpr int Hexadecimal = 16;
        for (const std::string& line : lines) {
            const std::string_view text = line;
            tooOften = tooOften || text == TooOftenLine;
            if (text.starts_with(BattleLine)) {
                id = text.substr(BattleLine.size());
            } else if (text.starts_with(SeedLine)) {
                seed = ParseNumber(text.substr(SeedLine.size()), 10);
            } else if (text.starts_with(PartyLine)) {
                party = ParseNumber(text.substr(PartyLine.size()), Hexadecimal);
            } else if (text.starts_with(DefenceLine)) {
                defence = Battle::ReadDefence(text.substr(DefenceLine.size()));
            }
        }
    }

    [[nodiscard]] bool IsWhole(BattleType kind) const {
        return !id.empty() && seed && party && (kind != BattleType::ArenaPvP || defence);
    }
};

/// The records on screen are not those that the back end fixed the battle with. They are loaded again, and the
/// player enters again with them.
void RefuseOtherParty(const std::function<void()>& onFailure) {
    Log::Warning("The party on screen is not the one that the back end fixed the battle with");
    Notices::Problem("출전파티다름");
    GetServerData::GetAllData({.andThen = [] {
        if (Objects::selectSortiePanel.IsShown()) {
            SortieCharacters::ShowSortieCharacters();
        }
    }});
    onFailure();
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
    // A battle that pays is fought with the waves of the seed that the back end chooses; these only show that there
    // is something to fight.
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
    std::vector<Node> lists = ShownLists();
    OffWindow();
    co_await WaitSeconds{CurtainSeconds / Game::fxSpeed};
    const double due = GameTime::Now() + (CurtainLead / Game::fxSpeed);
    if (fixing == Fixing::Awaited) {
        Calculator::OnLoadingPanel();
        co_await WaitUntil{[] { return fixing != Fixing::Awaited; }};
        Calculator::OffLoadingPanel();
    }
    Calculator::OffBlockPanel();
    if (std::exchange(fixing, Fixing::Unasked) == Fixing::Failed) {
        // The set-up window is where it was, and the lists behind it. An error that has ended the visit opens the
        // curtain itself.
        for (const Node list : lists) {
            list.Show();
        }
        if (!visit.IsOver()) {
            StartRoutine(Calculator::OffTransition());
        }
        co_return;
    }
    Objects::selectSortiePanel.Hide();
    if (!visit.IsOver()) {
        Objects::mainPanel.Hide();
        Objects::exploreLoseSpoilWarning.SetShown(state.battleType == BattleType::Explore);
        IfThisBattleIsTutorial();
        StartRoutine(Calculator::OffTransition());
        co_await WaitSeconds{static_cast<float>(std::max(due - GameTime::Now(), 0.0))};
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
        const bool isFixed = IsPaying(state.battleType) && battleSeed;
        Battle::Process(
            {.party = isFixed ? fixedParty
                              : Battle::GetMySortieCharacters(sortiePartyCharactersId, HelperCharacter::GetCharacter),
             .onEnd = Battle::HandleOutcome,
             .seed = isFixed ? battleSeed : std::nullopt});
    }
}

bool IsPaying(BattleType type) {
    const BattleMode* mode = FindBattleMode(type);
    if (mode == nullptr || type == BattleType::Explore) {
        return false;
    }
    // A dungeon may be fought without its ticket, for nothing, and so without a call.
    return mode->dungeon == nullptr || Game::player->itemList.GetItemCount(mode->dungeon->ticket) > 0;
}

void FixBattle(std::function<void()> onFixed, std::function<void()> onRefused, std::function<void()> onFailure) {
    Fix(std::move(onFixed), std::move(onRefused), std::move(onFailure), true);
}

namespace {

/// The battle that the back end has fixed, fought with the party and the defence that its answer names.
void Fix(std::function<void()> onFixed, std::function<void()> onRefused, std::function<void()> onFailure,
         bool loadingPanel) {
    battleId.clear();
    battleSeed.reset();
    fixedParty.clear();
    const Battle::Fixture fixture = PendingFixture();
    const auto fixed = std::make_shared<Fixed>();
    const auto begun = [fixed, fixture, onFixed, onFailure] {
        if (!fixed->IsWhole(fixture.kind)) {
            Log::Error("The back end fixed a battle without all that the fight needs");
            Notices::Problem("문제발생");
            onFailure();
            return;
        }
        std::optional<std::vector<Battle::PartyMember>> party = FieldedParty();
        if (!party || DigestOf(*party) != *fixed->party) {
            RefuseOtherParty(onFailure);
            return;
        }
        NameHelpers(*party);
        battleId = fixed->id;
        battleSeed = fixed->seed;
        fixedParty = std::move(*party);
        Battle::Fixture fought = fixture;
        fought.seed = *fixed->seed;
        if (fixed->defence) {
            fought.opponent = *fixed->defence;
        }
        SetWaves(Battle::WavesOf(fought));
        onFixed();
    };
    Calculator::ExecuteCloudScript(
        "BeginBattle",
        {.parameter = CallParameter::Join("/", EnumName(fixture.kind), fixture.target, PartyText(), AimsText()),
         .loadingPanel = loadingPanel,
         .retry = true,
         .onLines = [fixed](const std::vector<std::string>& lines) { fixed->Read(lines); },
         .onTrue = begun,
         .onFalse =
             [fixed, onRefused = std::move(onRefused), onFailure] {
                 if (fixed->tooOften) {
                     Notices::Problem("전투시작잦음");
                     onFailure();
                 } else {
                     onRefused();
                 }
             },
         .onFailure = onFailure});
}

}  // namespace

void OffWindow() {
    for (const Node list : ShownLists()) {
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
