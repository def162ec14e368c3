// The tutorial's script waits for its fights to take a certain course. These check that the tables give them that.

#include <functional>

#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battle/headless.hpp"
#include "battle/pacing.hpp"
#include "content/playing_content.hpp"
#include "data/game.hpp"
#include "platform/random.hpp"

namespace quorvane {
namespace {

using Battle::state;

// One win proves little in a fight with random rolls, so outcomes are checked over seeds 0 to 9.
constexpr int Seeds = 10;

// Stats come in the order strength, dexterity, intelligence, constitution, wisdom, luck. The
// skills are one comma-separated text.
CharacterPtr Ally(int level, BaseStats stats, std::string_view skills) {
    auto ally = std::make_shared<Character>();
    // Only the BaseStats part is overwritten; the other members keep what the default constructor
    // gave them.
    static_cast<BaseStats&>(*ally) = stats;
    ally->level = level;
    ally->skills = SplitNonEmpty(skills, ",");
    // The comparison is strict, so equal strength and intelligence keep the default basic attack.
    // Veteran, with 31 in both, is such a case.
    if (stats.intelligence > stats.strength) {
        ally->basicAttack = Character::BasicAttackType::MagicHit;
    }
    return ally;
}

Wave Enemies(std::string_view names) {
    Wave wave;
    for (const std::string& name : Split(names, ",")) {
        wave.push_back(EnemyDB::GetData(name));
    }
    return wave;
}

// Returns a count from 0 to Seeds, so comparing it with Seeds demands a win on every seed.
int Wins(const std::vector<Battle::PartyMember>& party, std::string_view enemies) {
    int wins = 0;
    for (int seed = 0; seed < Seeds; ++seed) {
        // Seeding before each battle makes its course independent of the battles played earlier,
        // so a failing seed can be replayed alone.
        SeedRandom(seed);
        wins +=
            Battle::PlayBattle({.party = party, .waves = {Enemies(enemies)}, .tables = &Game::tables}).Won() ? 1 : 0;
    }
    return wins;
}

using TutorialFights = PlayingContent;

TEST_F(TutorialFights, TheFirstIsAlwaysWon) {
    EXPECT_EQ(Wins({{Ally(24, {3, 15, 0, 13, 1, 240}, "소용돌이,박살내기,휩쓸기")},
                    {Ally(24, {1, 14, 0, 3, 13, 240}, "유성우,헬파이어,화염지대")},
                    {Ally(24, {1, 13, 0, 3, 3, 240}, "피의 저주,빙정폭발,냉각지대")}},
                   "전사 루,고블린 싸움꾼,마법 하피"),
              Seeds);
}

// Each party leaves out one of mage, frost and healer, and the last one also puts the tank at the
// end, so neither a single role nor the order may decide the fight.
TEST_F(TutorialFights, TheBossFallsToAnySensibleParty) {
    const Battle::PartyMember tank{
        Ally(25, {31, 1, 1, 60, 15, 10}, "방패 올리기,머리 부수기,진군,수호자의 일격,휩쓸기")};
    const Battle::PartyMember dealer{Ally(25, {75, 1, 1, 25, 15, 10}, "분쇄,헤드샷,꿰뚫기")};
    const Battle::PartyMember mage{Ally(25, {1, 1, 75, 25, 15, 10}, "화염구,화염 채찍,화염격,작열 광선")};
    const Battle::PartyMember frost{Ally(25, {1, 1, 65, 35, 15, 10}, "얼리기,얼음 송곳,급속 냉각,냉각지대")};
    const Battle::PartyMember healer{Ally(25, {1, 1, 75, 25, 15, 10}, "치유의 물결,힐,빛의 수호,재활성화")};
    EXPECT_EQ(Wins({tank, dealer, mage, healer}, "바람늑대"), Seeds);
    EXPECT_EQ(Wins({tank, dealer, mage, frost}, "바람늑대"), Seeds);
    EXPECT_EQ(Wins({healer, frost, dealer, tank}, "바람늑대"), Seeds);
}

/// The fight behind the wall, which the script pauses to ask for a strategy.
class WallFight : public PlayingContent {
protected:
    // The battle state is global, so it has to be emptied before the next test. Routines are
    // stopped first, while the state they belong to still exists.
    void TearDown() override {
        Battle::StopRoutines();
        state = {};
        PlayingContent::TearDown();
    }

    // The front ally is the champion because Begin puts it first in the party. The list must not
    // be empty here.
    static Battler& Champion() { return *state.ally.front(); }

    // Starts a seeded fight and returns once it is under way, with the enemies' figures and the
    // champion's health already adjusted. Without a reinforcement the party has four members, with
    // one it has five.
    static void Begin(int seed, const CharacterPtr& champion, const CharacterPtr& reinforcement = nullptr) {
        SeedRandom(seed);
        state = {};
        state.battleType = BattleType::Tutorial;
        state.enemyCharacters = {Enemies("벽,리자드맨 궁수,리자드맨 궁수,리자드맨 힐러,리자드맨 힐러")};
        const Battle::PartyMember recruit{Ally(5, {15, 1, 1, 1, 1, 1}, "가르기")};
        Battle::Setup setup{.party = {{champion}, recruit, recruit, recruit}};
        if (reinforcement) {
            setup.party.push_back({reinforcement});
        }
        Battle::Process(std::move(setup));
        // The battlers adjusted below belong to the running fight, so it must have started before
        // they are touched.
        PlayUntil([] { return state.battling; });
        for (const auto& enemy : Battle::Enemy()) {
            enemy->criticalHit = -500;
            enemy->evade -= 500;
        }
        // A champion with skills starts at 87 percent health, one without at full: a maximum of
        // 1000 gives 870 or 1000.
        Champion().hp = Champion().maxHp * (champion->skills.empty() ? 100 : 87) / 100;
    }

    /// False when the fight is decided, or drags on, before the condition holds.
    static bool PlayUntil(const std::function<bool()>& condition) {
        // The limit is 7200 frames of a sixtieth of a second, or two minutes of battle time, so a
        // stalemate cannot hang the test.
        for (int frame = 0; frame < 60 * 120 && !condition() && !state.ally.empty(); ++frame) {
            Battle::Update(1.0F / 60);
        }
        // The loop may also end through the time limit or a lost party, so the outcome is worked
        // out again instead of assumed.
        return !state.ally.empty() && condition();
    }

    static bool PlayToVictory() {
        return PlayUntil([] { return Battle::Enemy().empty(); });
    }

    static CharacterPtr Veteran(std::string_view skills) { return Ally(25, {31, 7, 31, 4, 4, 2}, skills); }
};

TEST_F(WallFight, BruteForceFailsWithEveryEnemyStanding) {
    for (int seed = 0; seed < Seeds; ++seed) {
        for (const auto& [skills, percent] : {std::pair{"", 81.0F}, std::pair{"파워샷,분쇄", 50.0F}}) {
            Begin(seed, Veteran(skills));
            // The champion must sink to the given share of health while the party still stands;
            // only then does the enemy count below mean anything.
            EXPECT_TRUE(PlayUntil([percent] { return Champion().GetHpPercent() <= percent; }));
            EXPECT_EQ(Battle::Enemy().size(), 5U) << skills;
        }
    }
}

TEST_F(WallFight, TrainingTargetingAndHelpAllWin) {
    constexpr std::string_view Fire = "화염구,화염 숨결,점화";
    for (int seed = 0; seed < Seeds; ++seed) {
        Begin(seed, Ally(50, {100, 24, 100, 50, 10, 2}, Fire));
        EXPECT_TRUE(PlayToVictory()) << "training";

        Begin(seed, Veteran(Fire));
        for (const auto& ally : state.ally) {
            // Both the current and the next targeting are set, for the whole party and not just
            // the champion.
            ally->targeting = ally->nextTargeting = Character::Targeting::Back;
        }
        // This part stops when one enemy is left and does not ask for a full victory.
        EXPECT_TRUE(PlayUntil([] { return Battle::Enemy().size() == 1; })) << "targeting";

        Begin(seed, Veteran(Fire), Ally(25, {31, 20, 60, 45, 45, 2}, "치유의 물결,힐,얼리기,오라 볼트"));
        Battler& wall = *Battle::Enemy().front();
        // Makes sure that the 2000 set below lowers the wall's health; if the tables gave it less,
        // the assignment would strengthen it instead.
        EXPECT_GT(wall.maxHp, 2000);
        wall.hp = wall.maxHp = 2000;
        EXPECT_TRUE(PlayToVictory()) << "help";
    }
}

}  // namespace
}  // namespace quorvane
