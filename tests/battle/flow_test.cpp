/*
 * Follows battles from their opening through waves and pauses to the reported outcome. Begin or
 * Process opens a battle, WaitForFighting lets time run until `state.battling` is set, and Fell
 * then kills chosen battlers so that the flow reacts at a known moment. Outcomes collect in the
 * fixture's `outcomes`, and waiting on afterwards shows that nothing is reported twice. The tests
 * read and write the shared `state`, so the order of setting fields, felling and waiting matters.
 */
#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/endings.hpp"
#include "battle/headless.hpp"
#include "battle/waves.hpp"
#include "data/game.hpp"
#include "data/tower_rules.hpp"

namespace quorvane::Battle {
namespace {

using Race = Character::Race;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Brings down all the given battlers before the single CheckDead, so they count as dying together.
// That is how a draw can be staged: checking after each one would let one side lose first.
void Fell(const Battlers& battlers) {
    for (const BattlerPtr& battler : battlers) {
        battler->hp = 0;
    }
    CheckDead();
}

// Returns the seconds waited, which lets a test also check the length of the pause before a wave.
float WaitForFighting() {
    return WaitFor([] { return state.battling; });
}

using FlowTest = Arena;

TEST_F(FlowTest, AStageRunsThroughItsWavesToOneVictory) {
    const CharacterPtr hero = Plain(100);
    hero->skills = {"치유의 기도", "자가 치유"};
    // The null enemy in the first wave is skipped, which leaves one. The empty third wave brings
    // no further fight: the battle is still won once.
    Begin(BattleType::Stage, {hero, Plain(100)}, {{Plain(1), nullptr}, {Plain(1), Plain(1)}, {}});
    EXPECT_NEAR(WaitForFighting(), 2, 0.02);
    ASSERT_EQ(Enemy().size(), 1U);

    Battler& ally = Ally();
    // Everything the wave change should touch is set to 1, so both a gain and a reset can be told
    // from an untouched value. HP and MP rise, while stun, shield, stun tolerance and the cooldown
    // go to 0.
    ally.hp = ally.mp = ally.stun = ally.shield = ally.stunTolerance.points = ally.skillsData[1]->realCooldown = 1;
    ally.atk += 500;
    Fell({state.ally[1], Enemy()[0]});
    EXPECT_NEAR(WaitForFighting(), 6.43, 0.05);
    EXPECT_THAT((std::array{ally.hp, ally.mp, ally.atk}), ElementsAre(1 + 840, 1 + 1492 - 7, 750));
    EXPECT_THAT((std::array{ally.stun, ally.shield, ally.stunTolerance.points, ally.skillsData[1]->realCooldown}),
                Each(0));
    EXPECT_THAT(state.deadAllies, IsEmpty());
    // The three are the hero and the two new enemies: the fallen ally is cleared away and does not
    // return for the second wave.
    EXPECT_EQ(state.battlers.size(), 3U);
    EXPECT_THAT(outcomes, IsEmpty());

    Wait(30);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Won));
    EXPECT_FALSE(state.enemy.has_value());
}

TEST_F(FlowTest, RecoveryBetweenWavesIsFreeWhenNobodyIsHurt) {
    Field(2, 0);
    Ally(1).talentList = {Talent::NatureRecoveryAdd40};
    Ally(0).mp = Ally(1).mp = 0;
    NextBattleRecovery();
    // The first dummy gains 150,000 HP, 15 percent of its maximum. The second gains 210,000, which
    // is 40 percent more, through its talent.
    EXPECT_THAT((std::array{Ally(0).hp, Ally(0).mp, Ally(1).hp, Ally(1).mp}), ElementsAre(650'000, 288, 710'000, 396));

    Ally().skillsData = {SkillList::GetSkillData("치유의 기도")};
    // With both at full HP the healing skill is not cast and costs nothing. The MP gained is 576,
    // twice that of the first rest.
    Ally(0).hp = Ally(1).hp = DummyMaxHp;
    NextBattleRecovery();
    EXPECT_EQ(Ally().mp, 288 + 576);
    EXPECT_THAT(seen.skills, IsEmpty());
}

TEST_F(FlowTest, EachEndingIsReportedOnceExceptInTheTutorial) {
    struct Case {
        BattleType type;
        // A plain function pointer is enough, because these lambdas capture nothing and act on the
        // shared `state`.
        void (*happen)();
        std::vector<Outcome> outcomes;
        bool losed = false;
    };
    const std::vector<Case> cases{
        {BattleType::RaidBattle, [] { Fell(Enemy()); }, {Outcome::Won}},
        {BattleType::Explore, [] { Fell(Enemy()); }, {Outcome::Won}},
        {BattleType::Stage, [] { Fell(state.ally); }, {Outcome::Lost}, true},
        {BattleType::Stage, [] { Fell(state.battlers); }, {Outcome::Drawn}},
        {BattleType::Stage, [] { state.surrender = true; }, {Outcome::Surrendered}},
        {BattleType::Tower, [] { state.timer = 0.001F; }, {Outcome::TowerEnded}},
        {BattleType::Tower,
         [] {
             // With the time running out and a surrender in the same moment, the surrender is what
             // gets reported.
             state.timer = 0.001F;
             state.surrender = true;
         },
         {Outcome::Surrendered}},
        {BattleType::Tutorial, [] { Fell(state.ally); }, {}},
        {BattleType::Tutorial, [] { Fell(state.battlers); }, {}},
    };
    for (const Case& test : cases) {
        // Both values outlast a battle, so they are reset by hand; otherwise one case's result
        // would be read as the next one's.
        outcomes.clear();
        state.losed = false;
        Begin(test.type, {Plain(1)}, {{Plain(1)}, {Plain(1)}});
        WaitForFighting();
        test.happen();
        // Runs well past the ending, so a second report would be caught too.
        Wait(10);
        // The distance from the first element gives the index of the failing case. It works only
        // because `test` is a reference into the vector and not a copy.
        EXPECT_EQ(outcomes, test.outcomes) << &test - cases.data();
        EXPECT_EQ(state.losed, test.losed) << &test - cases.data();
    }
}

TEST_F(FlowTest, ABattleWithNoEnemyNeverBegins) {
    // A wave that holds nothing but null counts as having no enemy, and `battling` is never
    // switched on.
    Begin(BattleType::ArenaRival, {Plain(1)}, {{nullptr}});
    Wait(5);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::NoEnemy));
    EXPECT_FALSE(state.battling);
}

TEST_F(FlowTest, ANewBattleCancelsWhatIsLeftOfTheLast) {
    Begin(BattleType::Stage, {Plain(1)}, {{Plain(1)}, {Plain(1)}});
    WaitForFighting();
    // The wave change is now pending. The next battle is opened before that pause is over, so the
    // old routine would fire during the wait if it were still alive.
    Fell(Enemy());
    bool scripted = false;
    state.enemyCharacters = {{Plain(1)}};
    Process({.party = {{Plain(1)}}, .script = [&scripted] { scripted = true; }});
    Wait(10);
    EXPECT_TRUE(scripted);
    EXPECT_FALSE(state.battling) << "the old wave change would have started the fight";
}

TEST_F(FlowTest, AKillDuringAScriptsPauseEndsTheFightOnResuming) {
    Field(1, 1);
    state.battleType = BattleType::Tutorial;
    // Field leaves `battling` off, so this death falls into a pause and does not clear the enemy
    // side. The first update after resuming has to notice it and end the fight.
    Fell(Enemy());
    ASSERT_TRUE(state.enemy.has_value());
    state.battling = true;
    Update(Frame);
    EXPECT_FALSE(state.enemy.has_value());
    EXPECT_FALSE(state.battling);
}

TEST_F(FlowTest, ThePartyComesFromRosterAndHelpersAndOnlyOwnStatsAreChecked) {
    const Wave roster{Plain(1), Plain(0), Plain(1)};
    roster[0]->id = "a";
    roster[1]->id = "b";
    roster[2]->id = "c";
    Game::player->SetCharacters(roster);
    const auto findHelper = [](const std::string& id) { return id == "helper" ? Plain(99) : nullptr; };
    // Process is given only the party here, so the enemies have to be in `state` beforehand.
    state.enemyCharacters = {{Plain(1)}};
    Process({.party = GetMySortieCharacters({"helper", "c", "b"}, findHelper)});
    // One entry per member: the helper is not in the roster and leaves its place empty, while "c"
    // and "b" give their roster positions 2 and 1.
    EXPECT_EQ(state.allyIndex, ",2,1");
    // The own character with strength 0 fights with 1, but its roster entry still holds 0, so the
    // correction stays within the battle. The helper keeps its 99.
    EXPECT_THAT((std::array{Ally(0).strength, Ally(2).strength, roster[1]->strength}), ElementsAre(99, 1, 0));
    EXPECT_EQ(Ally(2).hp, 127);
    EXPECT_THROW(GetMySortieCharacters({"nobody"}, findHelper), std::invalid_argument);
}

TEST_F(FlowTest, ADungeonRecordsItsBossAndLeavesItsClearingToTheClient) {
    const CharacterPtr boss = Plain(1, "거대 미믹[3");
    boss->level = 37;
    // The raid goes first on purpose: its expected level of 0 could not be told from a leftover if
    // the gold dungeon had already written 37.
    for (const BattleType type : {BattleType::RaidBattle, BattleType::GoldDungeon}) {
        Begin(type, {Plain(1)}, {{boss, Plain(1)}});
        WaitForFighting();
        Fell(Enemy());
        EXPECT_EQ(state.dungeonBossLevel, type == BattleType::GoldDungeon ? 37 : 0);
        EXPECT_THAT(outcomes, ElementsAre(Outcome::Won));
        EXPECT_FALSE(PlayRecords::isGoldDungeonClear) << "the client's end handler records it";
        outcomes.clear();
    }
}

TEST_F(FlowTest, TheTowerCountsFloorsAndSecondsUpToItsTop) {
    // Begin must replace this odd time: the record then reads 300, which is floor 0 with 300
    // seconds left.
    state.timer = 1234;
    Begin(BattleType::Tower, {Plain(1)}, {});
    EXPECT_EQ(state.towerRecord, 300);
    // The summoned friend joins the battlers here, so that the list checked after the next floor
    // can show that it is gone.
    Use(Ally(), MakeSkill("callF"));
    WaitForFighting();

    // Jumps ahead instead of playing 59 floors. The record is floor * 1000 + whole seconds, so 59
    // and 123.9 give 59,123.
    state.towerLevel = 59;
    state.timer = 123.9F;
    Ally().attackUp = 9;
    Fell(Enemy());
    EXPECT_NEAR(WaitForFighting(), 1.3, 0.04);
    EXPECT_THAT((std::array{state.towerRecord, Foe().hp, Foe().speed, Foe().atk, Foe().mp}),
                ElementsAre(59'123, 3000, 160, 700, 300));
    EXPECT_EQ(Foe().face, "face1");
    EXPECT_THAT(state.battlers, ElementsAre(state.ally[0], Enemy()[0])) << "the friend has left for good";
    // Unlike the friend, a buff on a party member lasts into the next floor.
    EXPECT_GT(Ally().attackUp, 0);

    // Clearing the last floor ends the tower instead of opening another, though the level still
    // counts up to 111. The record keeps 123 seconds, so the 1.3 seconds of pause were not taken
    // off the clock.
    state.towerLevel = TowerRules::LastFloor;
    Fell(Enemy());
    EXPECT_THAT(outcomes, ElementsAre(Outcome::TowerEnded));
    EXPECT_THAT((std::array{state.towerRecord, state.towerLevel}), ElementsAre(110'123, 111));
}

TEST_F(FlowTest, APartyOfWhichOnlyTheFriendSurvivedLosesTheNextWave) {
    Begin(BattleType::Stage, {Plain(1)}, {{Plain(1)}, {Plain(1)}});
    Use(Ally(), MakeSkill("callF"));
    WaitForFighting();
    // The friend outlives both the ally and the enemy, so this is no draw. It does not carry the
    // party into the second wave, and the battle is lost.
    Fell({state.ally[0], Enemy()[0]});
    Wait(10);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Lost));
}

TEST_F(FlowTest, StartTalentsStackOnTheHoldersSide) {
    Field(3, 2);
    state.maxGauge = 250;
    Ally(0).race = Ally(1).race = Foe(0).race = Race::Orc;
    Ally(2).race = Foe(1).race = Race::Undead;
    // Ally(0) stands first and gets only the larger speed talent, 80 and not 115. The two attack
    // talents multiply on the orcs of this side: 1000 * 1.06 * 1.03 = 1091. The orc on the other
    // side stays at 1000.
    Ally(0).talentList = {Talent::RaceOrcAttackUp6, Talent::SpeedUp35FirstPosition, Talent::SpeedUp80FirstPosition};
    Ally(1).talentList = {Talent::SameRaceAttackUp3, Talent::StartGauge10, Talent::SpeedUp80LastPosition};
    Ally(2).talentList = {Talent::SameRaceMagicDefenseUp20, Talent::SpeedUp35LastPosition};
    // Foe(1) is second of two and gets the 50 for second place, not the 80 for last. The undead
    // defence talent leaves the undead ally on the other side at 0.
    Foe(1).talentList = {Talent::RaceUndeadDefenseUp35, Talent::SpeedUp80LastPosition, Talent::SpeedUp50SecondPosition};
    BattleStart();
    // Takes a pointer to a member and turns the values into doubles, so integer and fractional
    // fields can share one check. The results follow the order of `state.battlers`: three allies,
    // then two foes.
    const auto all = [](auto field) {
        std::vector<double> values;
        for (const BattlerPtr& battler : state.battlers) {
            values.push_back(static_cast<double>((*battler).*field));
        }
        return values;
    };
    EXPECT_THAT(all(&Battler::atk), ElementsAre(1091, 1091, 1000, 1000, 1000));
    EXPECT_THAT(all(&Battler::speed), ElementsAre(1080, 1000, 1035, 1000, 1050));
    EXPECT_THAT(all(&Battler::defPercent), ElementsAre(0, 0, 0, 0, 35));
    EXPECT_THAT(all(&Battler::mdefPercent), ElementsAre(0, 0, 20, 0, 0));
    EXPECT_THAT(all(&Battler::gauge), ElementsAre(12.5, 12.5, 12.5, 0, 0));
}

TEST_F(FlowTest, EachDeathEnragesFeedsAndReleases) {
    Field(4, 1);
    Ally(0).talentList = Ally(1).talentList = {Talent::Rage, Talent::RecoveryPerAllyDie};
    Ally(1).race = Race::Undead;
    Ally(3).speed = 1200;
    Foe().taunt = 3;
    Foe().tauntTarget = state.ally[3];
    // A list of its own, since handling the deaths changes the lists in `state` and the comparison
    // below needs the original two.
    const Battlers fallen{state.ally[3], state.ally[2]};
    Fell(fallen);
    // Two deaths raise the attack by 6 percent each, one on top of the other: 1000 * 1.06 * 1.06 =
    // 1123. Of the two holders only the undead one is healed. The foe's taunt ends because its
    // target has died.
    EXPECT_THAT((std::array{Ally(0).atk, Ally(0).hp, Ally(1).hp, Foe().taunt}), ElementsAre(1123, DummyHp, 780'000, 0));
    EXPECT_EQ(state.deadAllies, fallen);
    EXPECT_EQ(seen.deaths.size(), 2U) << "a death without a hit is shown too";
    // The fallen ally was the fastest at 1200; with 1000 left as the highest speed, the gauge
    // limit is 500.
    EXPECT_EQ(state.maxGauge, 500);
}

TEST_F(FlowTest, PlayBattleReportsTheOutcomeOrGivesUp) {
    EXPECT_TRUE(PlayBattle({.party = {{Plain(50)}}, .waves = {{Plain(1)}, {Plain(1)}}, .tables = &Game::tables}).Won());
    EXPECT_EQ(PlayBattle({.party = {{Plain(1)}}, .waves = {{Plain(50)}}, .tables = &Game::tables}).outcome,
              Outcome::Lost);

    const CharacterPtr wall = Plain(1);
    // Neither side can attack, so the match runs into its limit of 20 seconds and comes back
    // without an outcome.
    wall->basicAttack = Character::BasicAttackType::NotAttack;
    const MatchResult stalemate =
        PlayBattle({.party = {{wall}}, .waves = {{wall}}, .timeLimit = 20, .tables = &Game::tables});
    EXPECT_FALSE(stalemate.outcome.has_value());
    EXPECT_EQ(stalemate.actions, 0);
    // PlayBattle runs apart from the test's view: the spectator heard nothing and is still the
    // current view afterwards.
    EXPECT_THAT(seen.sounds, IsEmpty());
    EXPECT_EQ(&View(), &seen);
}

}  // namespace
}  // namespace quorvane::Battle
