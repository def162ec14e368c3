/*
 * Checks when quests, contents steps and achievements count as done. The tests start from a player
 * with a small roster, apply a change and ask the rule again, often after a near miss. The helpers
 * build that roster and single pieces of equipment, while run results are passed in separately
 * from the player. The rules read the player and tables given to them, so these tests need no
 * global game state.
 */
#include "data/quest_rules.hpp"

#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "data/achievements.hpp"
#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

using Change = std::function<void(PlayerData&)>;
using enum Equipment::EquipType;

PlayerData WithLevels(std::initializer_list<int> levels) {
    PlayerData player;
    // A count of 0 meets bountyClear, so the roster starts with a ticket left.
    player.bountyTicket = 1;
    for (const int level : levels) {
        // The character lives on the heap, so this reference stays valid when the vector grows.
        Character& character = *player.characters.emplace_back(std::make_shared<Character>());
        character.InitStat();
        character.level = level;
        character.warrior = 1;
    }
    return player;
}

// Without an upgrade argument the piece is unenhanced, which serves the near misses.
EquipmentPtr Piece(Equipment::EquipType type, int upgrade = 0) {
    const auto piece = std::make_shared<Equipment>();
    piece->type = type;
    piece->upgrade = upgrade;
    return piece;
}

struct Condition {
    std::string_view code;
    /// Comes as near as it can without meeting the condition.
    Change nearly;
    // Runs on the player that `nearly` has already changed, so it may build on that change, as
    // skillCount2 does by adding a second skill.
    Change meet;
};

TEST(MainQuestConditions, TurnTrueAtTheirThreshold) {
    const Change nothing = [](PlayerData&) {};
    // The roster has levels 20, 25 and 19, so level 26 is not reached and only two heroes have 20.
    // Skill conditions look at the first hero alone, while equipment may be worn by others too.
    // Jewels do not count as equipment for "equip", but an upgraded one satisfies "enhance". A
    // null inventory entry must be skipped.
    const std::vector<Condition> conditions{
        {"stg:4", [](auto& p) { p.clearedStage = 3; }, [](auto& p) { p.clearedStage = 4; }},
        {"boss:2", [](auto& p) { p.clearedBoss = 1; }, [](auto& p) { p.clearedBoss = 2; }},
        {"level:26", nothing, [](auto& p) { p.characters[2]->level = 26; }},
        {"3level:20", nothing, [](auto& p) { p.characters[2]->level = 20; }},
        {"charCount:4", nothing, [](auto& p) { p.characters.push_back(p.characters[0]); }},
        {"sPI", nothing, [](auto& p) { p.characters[1]->luck = 2; }},
        {"addSkillPoint", [](auto& p) { p.characters[1]->holy = 1; }, [](auto& p) { p.characters[0]->holy = 1; }},
        {"addSkill", [](auto& p) { p.characters[1]->skills = {"a"}; },
         [](auto& p) { p.characters[0]->skills = {"a"}; }},
        {"skillCount2", [](auto& p) { p.characters[0]->skills = {"a"}; },
         [](auto& p) { p.characters[0]->skills.push_back("b"); }},
        {"equip", [](auto& p) { p.characters[0]->jewel1 = Piece(Jewel1); },
         [](auto& p) { p.characters[2]->ring = Piece(Ring); }},
        {"equip", nothing, [](auto& p) { p.equipInventory = {Piece(Ring)}; }},
        {"make", nothing, [](auto& p) { p.craftingCount = 1; }},
        {"enhance", [](auto& p) { p.equipInventory = {nullptr, Piece(Weapon)}; },
         [](auto& p) { p.characters[1]->jewel6 = Piece(Jewel6, 1); }},
        {"dailyCoupon", nothing, [](auto& p) { p.dailyTicket = true; }},
        {"bountyClear", nothing, [](auto& p) { p.bountyTicket = 0; }},
        {"jewelDungeonClear", [](auto& p) { p.itemList.jewelShard = 9; }, [](auto& p) { p.itemList.jewel56 = 1; }},
        {"jewelEquip", [](auto& p) { p.jewelInventory = {Piece(Jewel1)}; },
         [](auto& p) { p.characters[1]->jewel2 = Piece(Jewel2); }},
        {"jewelUpgrade", [](auto& p) { p.equipInventory = {Piece(Weapon, 5)}; },
         [](auto& p) { p.jewelInventory = {Piece(Jewel1, 1)}; }},
        {"useCreationStone", nothing, [](auto& p) { p.characters[2]->isCreateStone = true; }},
    };
    for (const auto& [code, nearly, meet] : conditions) {
        // A fresh player for each condition keeps an earlier change from meeting a later one.
        PlayerData player = WithLevels({20, 25, 19});
        nearly(player);
        EXPECT_FALSE(Quest::CheckCondition(code, {}, player)) << code;
        meet(player);
        EXPECT_TRUE(Quest::CheckCondition(code, {}, player)) << code;
    }
}

TEST(MainQuestConditions, NeverHoldForBadCodesOrAnEmptyRoster) {
    PlayerData player;
    // Stage 99 would satisfy a stage code that was read leniently, so the malformed ones must fail
    // by their form. The codes that look at the first hero must cope with there being none.
    player.clearedStage = 99;
    for (const char* code : {"stg", "stg:", "stg:x", "stg:1:2", "xstg:1", "bountyClear:0", "explo", "endQuest", "",
                             "addSkillPoint", "addSkill", "skillCount2", "getItem", "jewelDungeon"}) {
        EXPECT_FALSE(Quest::CheckCondition(code, {}, player)) << code;
    }
}

TEST(MainQuestChain, EndsWithItsTableOrAtTheTunableEnd) {
    Tables tables;
    tables.questDB.GetDBProcess("number\tcode\t\\ 1\tstg:1\t\\ 2\tmake\t");
    PlayerData player;
    // The chain ends at whichever comes first: with a last number of 1 the second quest is never
    // offered, and with 9 the table runs out after two.
    for (const auto& [last, cleared, code] :
         {std::tuple{2, 1, "make"}, {2, 2, "endQuest"}, {1, 1, "endQuest"}, {9, 2, "endQuest"}}) {
        tables.variousDataDB.Set("maxQuestNumber", std::to_string(last));
        player.clearedQuest = cleared;
        EXPECT_EQ(Quest::GetQuestData(player, tables), code);
    }
}

TEST(ContentsQuests, AskForLevelsCompanyAndWins) {
    // The player is taken by value, so setting the step does not touch the caller's copy. The loop
    // includes ContentsSteps itself to show what happens once the steps are used up.
    const auto doneSteps = [](PlayerData player, const Quest::RunMemory& memory = {}) {
        std::vector<int> done;
        for (int step = 0; step <= Quest::ContentsSteps; ++step) {
            player.clearedContentsQuest = step;
            if (Quest::CheckContentsStep(memory, player)) {
                done.push_back(step);
            }
        }
        return done;
    };
    EXPECT_THAT(doneSteps(WithLevels({15, 15, 15, 15})), testing::IsEmpty());
    // The best level is 24 and four heroes have 15, each one short of the next roster, which adds
    // steps 3 and 5. Step 1 appears with the won exp dungeon and step 2 with the gold dungeon.
    EXPECT_THAT(doneSteps(WithLevels({24, 15, 15, 15, 14, 1}), {.expDungeonWon = true}), testing::ElementsAre(0, 1, 4));
    EXPECT_THAT(doneSteps(WithLevels({25, 15, 15, 15, 15}), {.goldDungeonWon = true}),
                testing::ElementsAre(0, 2, 3, 4, 5));
}

TEST(Achievements, AreEarnedByWhatTheyName) {
    const auto earned = [](const Change& change) {
        PlayerData player = WithLevels({1, 1, 1, 1, 1});
        change(player);
        std::vector<int> numbers;
        for (const Achievement& achievement : Achievement::All()) {
            if (achievement.IsEarned(player)) {
                numbers.push_back(achievement.number);
            }
        }
        return numbers;
    };
    // Expected numbers follow the order of Achievement::All, which is not ascending. Five level 1
    // heroes earn nothing by themselves, so a result comes from the change. In the first row an
    // upgrade of 30 on a top and 29 on a weapon are not enough; a worn weapon at 30 earns 18.
    const std::vector<std::pair<Change, std::vector<int>>> cases{
        {[](auto& p) { p.equipInventory = {nullptr, Piece(Top, 30), Piece(Weapon, 29)}; }, {}},
        {[](auto& p) { p.characters[3]->weapon = Piece(Weapon, 30); }, {18}},
        {[](auto& p) { p.characters[1]->level = 45, p.characters[1]->mainClass = Skill::Class::Cryomancer; },
         {42, 43, 44, 1, 45, 9}},
        {[](auto& p) { p = WithLevels({40, 40, 40, 40, 50}); }, {42, 43, 44, 1, 45, 2, 3}},
        {[](auto& p) { std::ranges::for_each(p.characters, [](auto& each) { each->isCreateStone = true; }); }, {46}},
        {[](auto& p) { p.getTowerReward = 24'999, p.getFaceCount = 200; }, {21, 22, 35, 36}},
        {[](auto& p) { p.clearedGoldDungeon = 10, p.clearedExpDungeon = 9, p.labyCount = 2; }, {14, 30}},
        {[](auto& p) { p.faceInven.Find("d3")->count = 1; }, {33}},
    };
    std::set<int> numbers;
    for (const Achievement& achievement : Achievement::All()) {
        numbers.insert(achievement.number);
    }
    // The set drops repeated numbers, so this asks for fifty different ones.
    EXPECT_EQ(numbers.size(), 50U);
    for (const auto& [change, expected] : cases) {
        EXPECT_EQ(earned(change), expected);
    }
}

}  // namespace
}  // namespace quorvane
