/*
 * Plays the tutorial as one long coroutine. TutorialSetup hands over a party and a script that
 * starts TutorialBattle, which awaits two set fights, a third that repeats until the party
 * survives it, and then the way home. Talk, pauses and fighting therefore follow one another
 * strictly. The steps share the two sides in the battle state, where position matters: the code
 * finds its main figures at the front of each side. An answer stays in SelectDialogPanel::clicked
 * until the next question. A wait for part of a fight may also end because a side fell, so several
 * steps check IsDecided before going on.
 */
#include "battleflow/tutorial/tutorial.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/logs/web_logging.hpp"
#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/gauges.hpp"
#include "battleflow/tutorial/cast.hpp"
#include "battleflow/tutorial/direction.hpp"
#include "battleflow/view/battler_card.hpp"
#include "battleflow/view/rooms.hpp"
#include "data/game.hpp"
#include "engine/tween/tween.hpp"
#include "ui/dialogs.hpp"
#include "ui/home/main_panel.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"
#include "ui/transitions.hpp"

namespace quorvane {
namespace {

using namespace Tutorial;
using Battle::Enemy;
using Battle::state;
using Battle::View;

/// A chance this far beyond the scale always comes true, or never.
constexpr double Certain = 500;
constexpr float Beat = 0.5F;
constexpr float EntranceSeconds = 1.5F;

/// The answers to the question at the wall.
enum class Strategy : std::uint8_t { None, HitHarder, Train, AimAtTheBack, SendForHelp };

// The member pointer picks which node of each card is collected, so one loop serves whole cards,
// mana bars and gauges alike.
std::vector<Node> PartsOf(const Battlers& battlers, Node BattlerCard::* part) {
    std::vector<Node> parts;
    for (const BattlerPtr& battler : battlers) {
        parts.push_back(Battle::CardOf(*battler).*part);
    }
    return parts;
}

/// It lands no critical hit and dodges nothing.
void MakeClumsy(Battler& enemy) {
    // The critical chance is replaced outright, while evasion is lowered from whatever value it
    // has.
    enemy.criticalHit = -Certain;
    enemy.evade -= Certain;
}

// Replaces the whole list: skills held before are dropped, and the new ones stand in the order of
// the codes.
void SetSkills(Battler& battler, std::initializer_list<std::string_view> codes) {
    battler.skillsData.clear();
    for (const std::string_view code : codes) {
        battler.skillsData.push_back(SkillList::GetSkillData(code));
    }
}

// Changes health outside a blow, so the gauges and the tug of war have to be told by hand.
void SetHp(Battler& battler, int hp) {
    battler.SetHp(hp);
    View().RenderGauge(battler);
    Battle::FlagTugOfWar(false);
}

// Unlike Say, this is no routine to wait for: the caller goes straight on.
void Announce(std::string_view key) {
    Notification::Show(Localize::Get(key), true);
    SoundManager::Ok();
}

// The first fight shows how to read the screen.

void RigAmbush() {
    constexpr int FeebleAttack = 10;
    constexpr int Slowness = 16;

    // Both sides need a battler by now, because front() on an empty side is undefined.
    Battler& leader = *Enemy().front();
    leader.atk = FeebleAttack;
    leader.speed -= Slowness;
    leader.skillsData.clear();
    MakeClumsy(leader);
    Battler& hero = *state.ally.front();
    hero.criticalHit = Certain;
    // Or the start of the fight would compute all this afresh.
    leader.isDontSetStatus = hero.isDontSetStatus = true;
}

// One enemy at 50 percent or less is enough. An empty side gives false.
bool IsAnEnemyHalfDead() {
    return std::ranges::any_of(Enemy(), [](const BattlerPtr& enemy) { return enemy->GetHpPercent() <= 50; });
}

/// The gauges are still empty, so they fill for show, each at its battler's pace.
Routine ExplainGauges() {
    constexpr float SlowMotion = 4;

    for (const BattlerPtr& battler : state.battlers) {
        const float seconds = SlowMotion * Battle::Ratio(static_cast<float>(state.maxGauge), battler->GetSpeed());
        Tween::Fill(Battle::CardOf(*battler).gaugeImage, 1, seconds).Ease(Ease::Linear).Loop();
    }
    co_await PointAt(PartsOf(state.battlers, &BattlerCard::gaugeBarObject), true, "튜토1-2");
    // The looping fills must be killed before the gauges are reset, or they would go on drawing
    // over the real values.
    std::ranges::for_each(PartsOf(state.battlers, &BattlerCard::gaugeImage), Tween::KillAll);
    Battle::ResetGaugeAllBattlers();
}

Routine Ambush() {
    RigAmbush();
    co_await Say({"튜토1", "튜토1-1"});
    co_await PointAt(PartsOf(state.battlers, &BattlerCard::battlerObject), false, "튜토1-1-1");
    co_await PointAt(PartsOf(state.ally, &BattlerCard::mpBarObject), true, "튜토1-1-2");
    co_await ExplainGauges();
    co_await Say({"튜토-1"});
    co_await CloseDialog();
    // The fight begins only here, after the rigging and the explanations, so nobody acts while the
    // player is still reading.
    Battle::BattleStart();
    co_await FightUntil(IsAnEnemyHalfDead);

    co_await Say({"튜토-2", "튜토-3", "튜토-4"});
    co_await CloseDialog();
    co_await FightToTheEnd();

    co_await Say({"튜토-5", "튜토-6", "튜토-7", "튜토-8"});
    co_await CloseDialog();
    co_await WaitSeconds{Beat};
}

// The second shows that there is more than one way to win.

void SetUpWall() {
    // The wall has to come first: RewindWall and SendForHelp take the front enemy for it.
    SetEnemySide({"벽", "리자드맨 궁수", "리자드맨 궁수", "리자드맨 힐러", "리자드맨 힐러"});
    for (const BattlerPtr& enemy : Enemy()) {
        MakeClumsy(*enemy);
    }
    for (const std::string_view face : {"2 (11)", "2 (22)", "3 (19)"}) {
        Join(*Lv1Character(face));
    }
    // Joining at the front makes this ally the veteran that later steps find through
    // state.ally.front(). He has no skills until RewindWall or HitHarder gives him some.
    Join(*TutorialSetGreatAlly(), true)->skillsData.clear();
    SoundManager::Add(SoundManager::summon);
    // SetEnemySide leaves the enemies without cards, so they are made here, once the side is
    // complete.
    View().InstantiateAllEnemy();
}

// The percentage is captured by value because the condition is still called after this function
// has returned. The front ally is looked up afresh at each check.
Routine FightUntilVeteranIsAt(float hpPercent) {
    return FightUntil([hpPercent] { return state.ally.front()->GetHpPercent() <= hpPercent; });
}

/// Every strategy is tried from the same position.
void RewindWall() {
    constexpr int VeteranHpPercent = 87;
    constexpr int VeteranMpPercent = 95;
    constexpr int WallHpPercent = 95;

    Battler& veteran = *state.ally.front();
    SetSkills(veteran, {"화염구", "화염 숨결", "점화"});
    // Whole-number arithmetic, multiplied first and rounded down: 95 percent of 250 is 23750 / 100
    // = 237. Mana is set before health because SetHp redraws the card, mana bar included.
    veteran.SetMp(veteran.maxMp * VeteranMpPercent / 100);
    SetHp(veteran, veteran.maxHp * VeteranHpPercent / 100);
    for (const BattlerPtr& enemy : Enemy()) {
        // Only the front enemy starts below full health, for example at 950 of 1000. The others
        // are healed completely.
        SetHp(*enemy, enemy == Enemy().front() ? enemy->maxHp * WallHpPercent / 100 : enemy->maxHp);
    }
}

// The one strategy that does not lead to a win: it stops when the veteran is down to 50 percent,
// and Wall then asks again.
Routine HitHarder() {
    constexpr float GivesUpAtPercent = 50;

    SetSkills(*state.ally.front(), {"파워샷", "분쇄"});
    Announce("튜선1선택");
    co_await WaitSeconds{Beat};
    co_await FightUntilVeteranIsAt(GivesUpAtPercent);
}

Routine Train() {
    constexpr float Seconds = 1.5F;

    const Node years = Named("Later2000Panel").Show();
    const Node caption = years.Child("Caption").SetOpacity(0);
    Tween::Opacity(caption, 1, Seconds);
    // The caption's tween is not awaited, so it appears together with the panel, and this line
    // waits for both to run their equal time.
    co_await Tween::Fade(years, 1, Seconds);
    co_await Tween::Tint(years, Colors::White, Seconds);

    // This pointer keeps the veteran alive after he is erased from the party, as his card is still
    // needed for its removal.
    const BattlerPtr veteran = state.ally.front();
    std::erase(state.ally, veteran);
    Battle::CardOf(*veteran).battlerObject.Destroy();
    // The stronger veteran joins at the front, where the later steps expect him. The swap takes
    // place while the panel is fully faded in.
    Join(*TutorialLevelUpSetGreatAlly(), true);

    co_await Tween::Tint(years, Colors::Black, Seconds);
    Tween::Opacity(caption, 0, Seconds);
    co_await Tween::Fade(years, 0, Seconds);
    years.Hide();
    co_await WaitSeconds{Beat};
}

Routine AimAtTheBack() {
    for (const BattlerPtr& ally : state.ally) {
        // All three fields are set, so the ally aims at the back whichever of them the fight
        // consults.
        ally->targeting = ally->temporaryTargeting = ally->nextTargeting = Character::Targeting::Back;
    }
    Announce("튜선3선택");
    co_await WaitSeconds{Beat};
    co_await FightUntil([] { return Enemy().size() == 1; });
    co_await WaitSeconds{Beat};
    // If no side has fallen, a single enemy is left, and 1 health lets the next hit finish it. The
    // check also keeps front() from being called on an empty enemy side.
    if (!IsDecided()) {
        SetHp(*Enemy().front(), 1);
    }
}

Routine SendForHelp() {
    constexpr int WallHp = 2000;

    Announce("튜선4선택");
    Join(*TutorialSetGreatAlly2());
    co_await WaitSeconds{EntranceSeconds + Beat};
    Battler& wall = *Enemy().front();
    // Taken before maxHp is overwritten. An old maximum of 3000 gives 2000 of 2000, and one of
    // 1500 gives 1500 of 2000.
    const int hp = std::min(WallHp, wall.maxHp);
    wall.maxHp = WallHp;
    SetHp(wall, hp);
}

// Not a coroutine itself: the rewind happens at the call, before the question's routine is
// awaited.
Routine AskForStrategy(Strategy failed) {
    RewindWall();
    // The values of Strategy match the order of these keys, counted from 1. HitHarder is 1 and
    // hides the first answer, while None is 0 and hides nothing.
    return Ask("튜토리얼선택", {"튜선1", "튜선2", "튜선3", "튜선4"}, static_cast<int>(failed));
}

// Valid only after an Ask has finished, and until the next one replaces the number.
Strategy ChosenStrategy() {
    return static_cast<Strategy>(SelectDialogPanel::clicked);
}

/// A strategy that wins the fight, and what the story makes of it.
struct Lesson {
    Strategy strategy;
    // A pointer, so that the routine is created only when WinBy calls it.
    Routine (*play)();
    std::string_view moral;
};

// HitHarder is left out on purpose: Wall looks up the choice here and finds no lesson for it.
constexpr std::array Lessons{
    Lesson{Strategy::Train, Train, "튜선2이후"},
    Lesson{Strategy::AimAtTheBack, AimAtTheBack, "튜선3이후"},
    Lesson{Strategy::SendForHelp, SendForHelp, "튜선4이후"},
};

// The lesson is taken by value, so the coroutine owns its copy across the waits.
Routine WinBy(Lesson lesson) {
    co_await lesson.play();
    co_await FightToTheEnd();
    co_await Say({lesson.moral});
}

Routine Wall() {
    constexpr float ArrivalSeconds = 1.7F;
    constexpr float AsksAtPercent = 81;

    SetUpWall();
    co_await WaitSeconds{ArrivalSeconds};
    co_await FightUntilVeteranIsAt(AsksAtPercent);
    // A fight that is over before the question has no strategy to choose, so the closing words are
    // skipped too.
    if (IsDecided()) {
        co_return;
    }
    co_await AskForStrategy(Strategy::None);
    if (ChosenStrategy() == Strategy::HitHarder) {
        co_await HitHarder();
        if (!IsDecided()) {
            co_await AskForStrategy(Strategy::HitHarder);
        }
    }
    // If HitHarder already decided the fight, clicked still holds it. The search then finds
    // nothing, and only the closing words follow.
    if (const auto* lesson = std::ranges::find(Lessons, ChosenStrategy(), &Lesson::strategy); lesson != Lessons.end()) {
        co_await WinBy(*lesson);
    }
    co_await Say({"튜선결론1", "튜선결론2"});
    co_await CloseDialog();
}

// In the third the player chooses the party.

Routine ChooseParty() {
    // Each of the four questions adds one member. No answer is hidden, so the same preset may be
    // chosen more than once.
    for (const std::string_view question : {"튜마선1", "튜마선2", "튜마선3", "튜마선4"}) {
        co_await Ask(question, Keys(PresetKeys.begin(), PresetKeys.end()));
        Join(*Preset(SelectDialogPanel::clicked));
        co_await WaitSeconds{Beat};
    }
}

Routine Boss() {
    constexpr float SuspenseSeconds = 1.2F;

    // Each round starts by emptying both sides, so a defeat leads to a new boss and a newly chosen
    // party.
    while (true) {
        co_await ClearField();
        co_await WaitSeconds{SuspenseSeconds};
        SetEnemySide({"바람늑대"});
        // Not awaited: the entrance plays while the wait below runs.
        StartRoutine(Battle::NewEnemyEffectBossImpact(Enemy().front()));
        co_await WaitSeconds{EntranceSeconds};
        co_await Say({"튜마지막"});
        co_await CloseDialog();
        co_await ChooseParty();
        co_await Say({"튜마전시작"});
        co_await CloseDialog();
        co_await FightToTheEnd();
        // FightToTheEnd returns once a side has fallen, so a surviving ally means victory.
        if (!state.ally.empty()) {
            break;
        }
        SoundManager::Add(SoundManager::lose);
        co_await Say({"튜마다시"});
        co_await CloseDialog();
    }
    View().VictorySound();
    co_await Say({"튜마보스승리", "튜마마무리", "튜마무리"});
    co_await CloseDialog();
}

/// Has the server make the player's first character.
void ServerCode() {
    const std::string name = Game::player->name;
    Calculator::ExecuteCloudScript("NewUserData", {.parameter = CallParameter::Join("/", name, "Human", "Warrior"),
                                                   .loadingPanel = true,
                                                   .retry = true,
                                                   .afterSuccess = [] { GetServerData::GetAllData(); }});
    WebLogging::Post("New Player", name + ", Tutorial Complete");
}

Routine GoHome() {
    constexpr float CurtainSeconds = 1;

    AnalyticsManager::EventLog("Tutorial Complete");
    // A player who already has a character gets no second one.
    if (Game::player->characters.empty()) {
        ServerCode();
    }
    StartRoutine(Calculator::OnTransition());
    // Gives the curtain a second to close before the panels are swapped behind it.
    co_await WaitSeconds{CurtainSeconds};
    Objects::battlePanel.Hide();
    StartRoutine(MainPanel::OnMainPanel());
    co_await WaitSeconds{CurtainSeconds};
    // By now the new character has usually arrived.
    StartRoutine(MainPanel::OnMainPanel());
    StartRoutine(Calculator::OffTransition());
}

Routine TutorialBattle() {
    constexpr float IntervalSeconds = 1;

    Objects::battlePanelBattleNameText.SetText(Localize::Get("tutorial"));
    co_await Ambush();
    // Wall adds to the party and needs an empty field. Boss clears the field itself, so nothing is
    // cleared between those two.
    co_await ClearField();
    co_await WaitSeconds{IntervalSeconds};
    co_await Wall();
    co_await Boss();
    co_await GoHome();
}

}  // namespace

Battle::Setup Battle::TutorialSetup() {
    // The script only starts the routine. The fights then run on over many frames.
    Setup setup{.party = {}, .script = [] { StartRoutine(TutorialBattle()); }};
    for (const CharacterPtr& ally : TutorialSetAlly()) {
        setup.party.push_back({ally});
    }
    return setup;
}

}  // namespace quorvane
