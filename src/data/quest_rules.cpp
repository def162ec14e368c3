/*
 * Decides whether the current step of a quest chain is done, from the player's record and, for
 * some steps, from RunMemory. For the main chain, GetQuestData picks the next code from the quest
 * table and CheckCondition tests it: first the two codes that RunMemory answers, then a match of
 * the whole code in PlainRules, then a word with a number in NumberedRules. The contents chain
 * picks one test from a fixed list by step number, and a stage group compares the cleared stage
 * with the group's last one. The player is only read here, so recording progress is left to the
 * caller.
 */
#include "data/quest_rules.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "data/equipment_rules.hpp"
#include "data/growth.hpp"
#include "data/player_data.hpp"
#include "data/stage_groups.hpp"
#include "data/tables.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

using Calculator::GetCharactersHighestLevel;
using Calculator::GetCharactersOverLevelCount;

// Every entry visited is dereferenced, so the roster must hold no null pointer. An empty roster
// gives false.
template <class Test>
bool AnyCharacter(const PlayerData& player, Test test) {
    return std::ranges::any_of(player.characters, [&](const CharacterPtr& character) { return test(*character); });
}

// The null test comes first because an inventory keeps a null entry for an unreadable record; such
// an entry counts as not upgraded.
bool IsUpgraded(const EquipmentPtr& piece) {
    return piece && piece->upgrade > 0;
}

bool HasRaisedStat(const Character& character) {
    return std::max({character.strength, character.dexterity, character.constitution, character.intelligence,
                     character.wisdom, character.luck}) > 1;
}

bool WearsUpgraded(const Character& character) {
    return std::ranges::any_of(AllSlots, [&](Equipment::EquipType slot) { return IsUpgraded(character.Slot(slot)); });
}

// The leader is the first character of the roster. The empty test must stay in front, since
// front() on an empty vector is undefined.
bool LeaderHasTwoClassPoints(const PlayerData& player) {
    return !player.characters.empty() && Calculator::GetInvestSkillPointCount(*player.characters.front()) >= 2;
}

template <std::size_t Count>
bool LeaderHasSkills(const PlayerData& player) {
    return !player.characters.empty() && player.characters.front()->skills.size() >= Count;
}

bool OwnsEquipment(const PlayerData& player) {
    return !player.equipInventory.empty() || AnyCharacter(player, Calculator::CheckEquippedOneEquip);
}

bool OwnsUpgraded(const PlayerData& player) {
    return std::ranges::any_of(player.equipInventory, IsUpgraded) ||
           std::ranges::any_of(player.jewelInventory, IsUpgraded) || AnyCharacter(player, WearsUpgraded);
}

bool WearsJewel(const PlayerData& player) {
    return AnyCharacter(player, Calculator::CheckEquippedOneJewel);
}

bool HasMetJewels(const PlayerData& player) {
    const ItemList& items = player.itemList;
    return player.clearedJewelDungeon > 0 || !player.jewelInventory.empty() || WearsJewel(player) ||
           std::max({items.jewel12, items.jewel23, items.jewel345, items.jewel456, items.jewel56}) > 0;
}

bool OwnsUpgradedJewel(const PlayerData& player) {
    return std::ranges::any_of(player.jewelInventory, IsUpgraded) ||
           AnyCharacter(player, Calculator::CheckEquippedUpgradedJewel);
}

bool HasUsedCreationStone(const PlayerData& player) {
    return AnyCharacter(player, [](const Character& character) { return character.isCreateStone; });
}

struct PlainRule {
    std::string_view word;
    bool (*holds)(const PlayerData&);
};

// Matched against the whole code, so these words take no argument. The rule for EndQuest never
// holds; having it here means a player who has finished the chain does not cause the bad-data log
// entry in CheckCondition.
constexpr auto PlainRules = std::to_array<PlainRule>({
    {Quest::EndQuest, [](const PlayerData&) { return false; }},
    {"sPI", [](const PlayerData& player) { return AnyCharacter(player, HasRaisedStat); }},
    {"addSkillPoint", LeaderHasTwoClassPoints},
    {"addSkill", LeaderHasSkills<1>},
    {"skillCount2", LeaderHasSkills<2>},
    {"equip", OwnsEquipment},
    {"make", [](const PlayerData& player) { return player.craftingCount > 0; }},
    {"enhance", OwnsUpgraded},
    {"dailyCoupon", [](const PlayerData& player) { return player.dailyTicket; }},
    {"bountyClear", [](const PlayerData& player) { return player.bountyTicket < 1; }},
    {"jewelDungeonClear", HasMetJewels},
    {"jewelEquip", WearsJewel},
    {"jewelUpgrade", OwnsUpgradedJewel},
    {"useCreationStone", HasUsedCreationStone},
});

struct NumberedRule {
    std::string_view word;
    bool (*holds)(const PlayerData&, int number);
};

// The number after the colon is a threshold: "stg:30" holds from clearedStage 30 upwards. In
// "3level" the 3 belongs to the word, so "3level:20" needs a count of at least three characters
// for level 20.
constexpr auto NumberedRules = std::to_array<NumberedRule>({
    {"stg", [](const PlayerData& player, int stage) { return player.clearedStage >= stage; }},
    {"boss", [](const PlayerData& player, int boss) { return player.clearedBoss >= boss; }},
    {"charCount", [](const PlayerData& player, int count) { return std::ssize(player.characters) >= count; }},
    {"level", [](const PlayerData& player, int level) { return GetCharactersOverLevelCount(level, player) >= 1; }},
    {"3level", [](const PlayerData& player, int level) { return GetCharactersOverLevelCount(level, player) >= 3; }},
});

}  // namespace

Quest::MainQuestCode::MainQuestCode(std::string_view code) : word(code.substr(0, code.find(':'))) {
    // Without a colon, word is the whole code and argument stays empty. Otherwise word is shorter
    // by at least the colon, which keeps the substr below in range: "level:10" gives "level" and
    // "10", and "level:" gives an empty argument.
    if (word.size() < code.size()) {
        argument = code.substr(word.size() + 1);
    }
}

std::string Quest::GetQuestData(const PlayerData& player, const Tables& tables) {
    // The lower of the configured maximum and the table's last row is the limit. With a maximum of
    // 50 and 41 lines, last is 40: a player at 39 gets row 40, and a player at 40 gets EndQuest.
    const int last = std::min(tables.variousDataDB.GetInt("maxQuestNumber"), tables.questDB.LineSize() - 1);
    return player.clearedQuest < last ? tables.questDB.Cell(player.clearedQuest + 1, "code") : std::string{EndQuest};
}

bool Quest::CheckCondition(std::string_view questData, const RunMemory& memory, const PlayerData& player) {
    if (questData == "getItem") {
        return memory.gotLoot;
    }
    if (questData == "jewelDungeon") {
        return memory.jewelDungeonSetUp;
    }
    if (const auto* rule = std::ranges::find(PlainRules, questData, &PlainRule::word); rule != PlainRules.end()) {
        return rule->holds(player);
    }
    const MainQuestCode code{questData};
    const auto* rule = std::ranges::find(NumberedRules, code.word, &NumberedRule::word);
    if (const std::optional<int> number = TryParseInt(code.argument); number && rule != NumberedRules.end()) {
        return rule->holds(player, *number);
    }
    Log::Developer("잘못된 데이터, {}", questData);
    return false;
}

bool Quest::CheckContentsUnlockQuestCondition(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("contentsQuestUnlock");
}

bool Quest::CheckAchievementQuestCondition(const PlayerData& player) {
    return player.clearedContentsQuest >= ContentsSteps;
}

bool Quest::CheckContentsStep(const RunMemory& memory, const PlayerData& player) {
    // All seven tests are worked out on each call and the step number picks one, so their order is
    // the order of the chain: clearedContentsQuest 2 asks about the gold dungeon.
    const std::array<bool, ContentsSteps> done{
        GetCharactersHighestLevel(player) >= 16,
        memory.expDungeonWon || player.clearedExpDungeon > 0,
        memory.goldDungeonWon || player.clearedGoldDungeon > 0,
        GetCharactersHighestLevel(player) >= 25,
        player.characters.size() >= 5,
        GetCharactersOverLevelCount(15, player) >= 5,
        player.clearedArenaRival >= 3,
    };
    const int step = player.clearedContentsQuest;
    // After the last step clearedContentsQuest is 7, which is past the end of the list; the range
    // test answers false before at() could throw.
    return step >= 0 && step < ContentsSteps && done.at(step);
}

int QuestClearStageGroup::GetRequireClearStage(int questNumber, const Tables& tables) {
    // Callers count groups from 0 while GetMaxGroupStage is given one more, so questNumber 0 asks
    // for group 1.
    return GetMaxGroupStage(questNumber + 1, tables);
}

bool QuestClearStageGroup::GetCompleteCheck(const PlayerData& player, const Tables& tables) {
    const int required = GetRequireClearStage(player.questClearStageGroup, tables);
    // A required stage of 0 means there is no such group. Without the first test, any player who
    // had passed the last group would seem to have another reward waiting.
    return required > 0 && player.clearedStage >= required;
}

}  // namespace quorvane
