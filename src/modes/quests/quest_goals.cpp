/*
 * Works out what the quest page shows for each of the three chains, as one QuestGoal with texts,
 * emblem, shortcut and progress. The main chain splits its current quest code into a word and an
 * argument, and looks the word up in a table of lessons. The stage groups and the contents quests
 * go by their counters alone and have a separate goal for a finished chain. Nothing is drawn or
 * changed here: the functions read the player's record and return the goal by value.
 */
#include "modes/quests/quest_goals.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/game.hpp"
#include "data/stage_groups.hpp"
#include "modes/quests/quest.hpp"

namespace quorvane::Quest {
namespace {

constexpr std::string_view FinishedEmblem = "trophy";
/// For this many quests, levels are sought in the character menu and not in battle.
constexpr int GuidedLevelQuests = 7;

/// How a word of the Quest table is shown. The explanation is one language key or two.
struct Lesson {
    // The part of the quest code that is looked up. It also forms the language key of the task, so
    // "boss" is titled by "q:boss".
    std::string_view word;
    // Also what a word missing from the table gets, since LessonFor then returns a default Lesson.
    std::string_view emblem = "quest";
    // Where the page's shortcut leads. When it is empty, the page shows no shortcut.
    std::string_view jump;
    std::array<std::string_view, 2> explanation;
};

// Searched from the top by word, so the order is free, but a second row with the same word would
// not be reached.
constexpr auto Lessons = std::to_array<Lesson>({
    {"stg", "battle", "Stage"},
    {"3level", "party", "Stage"},
    {"boss", "boss", "BossStage", {"help:현상금"}},
    {"level", "exp", "Stage", {"help:레벨업"}},
    {"charCount", "characters", "Characters", {"help:캐릭터생성"}},
    {"sPI", "str", "Characters", {"help:스탯"}},
    {"addSkillPoint", "book", "Characters", {"help:스킬포인트투자"}},
    {"addSkill", "skill", "Characters", {"help:스킬투자"}},
    {"skillCount2", "skill", "Characters", {"help:스킬투자"}},
    {"equip", "equipment", "Shop", {"help:장비착용"}},
    {"make", "craft", "Crafting", {"help:제작"}},
    {"enhance", "upgrade", "", {"help:강화", "Do강화"}},
    {"getItem", "chestOpen", "", {"help:탐험이벤트", "Do탐험전리품"}},
    {"explo", "map", "", {"help:탐험", "Do탐험"}},
    {"dailyCoupon", "gift", "", {"help:일일입장권"}},
    {"jewelDungeon", "dungeon", "DungeonMenu", {"help:던전", "Do보석던전"}},
    {"jewelDungeonClear", "dungeon", "DungeonMenu", {"qJewelDungeonClearExplanation"}},
    {"bountyClear", "boss", "BossStage", {"qBountyClearExplanation"}},
    {"jewelEquip", "jewel", "Characters", {"qJewelEquipExplanation"}},
    {"jewelUpgrade", "jewel", "Characters", {"qJUexpl"}},
    {"useCreationStone", "awakening", "Characters", {"qUCS"}},
    {EndQuest, FinishedEmblem},
});

// The title and the explanation are not kept here, as ContentsGoal builds their keys itself.
struct ContentsStep {
    std::string_view emblem;
    std::string_view jump;
};

// Indexed by the number of contents quests cleared, so the order is that of the chain. A row
// without a jump has no shortcut.
constexpr std::array<ContentsStep, ContentsSteps> Steps{{
    {"exp"},
    {"dungeon", "DungeonMenu"},
    {"chest", "DungeonMenu"},
    {"exp"},
    {"characters", "Characters"},
    {"party"},
    {"arena", "arena"},
}};

// Returns a copy of the row, so the jump can be changed for this player without touching the
// table.
Lesson LessonFor(std::string_view word, const PlayerData& player) {
    const auto* found = std::ranges::find(Lessons, word, &Lesson::word);
    Lesson lesson = found != Lessons.end() ? *found : Lesson{};
    // With 6 quests cleared the shortcut leads to the character menu; with 7 the table's "Stage"
    // stands.
    if (word == "level" && player.clearedQuest < GuidedLevelQuests) {
        lesson.jump = "CharactersMiniPanel";
    } else if (word == "jewelEquip" && player.jewelInventory.empty()) {
        lesson.jump = "Inventory";  // The jewel is still in its box.
    }
    return lesson;
}

// A number is turned into a name only for bosses and stages. Other arguments, and text that is not
// a number, are shown as they are.
std::string ArgumentText(const MainQuestCode& code) {
    const std::optional<int> number = TryParseInt(code.argument);
    if (number && code.word == "boss") {
        return Localize::Pattern("표시:보스이름", Game::bossStageDB.GetStageNameLanguage(*number));
    }
    return number && code.word == "stg" ? Calculator::GetStageNumberName(*number) : std::string{code.argument};
}

}  // namespace

QuestGoal MainGoal() {
    const std::string data = GetQuestData();
    const MainQuestCode code{data};
    const Lesson lesson = LessonFor(code.word, *Game::player);
    const std::string task = Localize::Get(fmt::format("q:{}", code.word));

    QuestGoal goal{.emblem = lesson.emblem,
                   .jump = lesson.jump,
                   .steps = Calculator::GetIntVariousData("maxQuestNumber"),
                   .claimed = Game::player->clearedQuest,
                   .complete = CheckQuest()};
    // The first quest has a greeting for its title, so its task moves into the explanation, with a
    // fixed count of 1. It returns before the lesson's explanation is added, but keeps the emblem,
    // jump and progress set above.
    if (data == FirstQuest) {
        goal.title = Localize::Get("첫퀘스트문구");
        goal.explanation = fmt::format("{}\n\n<color=yellow>{} 1", Localize::Get("첫퀘문구2"), task);
        return goal;
    }
    goal.title = fmt::format("<color=yellow>{} {} </color>", task, ArgumentText(code));
    // A lesson with fewer than two keys leaves the rest empty. They are skipped, so no language
    // text is asked for without a key.
    for (const std::string_view key : lesson.explanation) {
        goal.explanation += key.empty() ? "" : Localize::Get(key);
    }
    return goal;
}

QuestGoal StageGroupGoal() {
    const int group = Game::player->questClearStageGroup;
    // The counter is the index of the group to do next, so when it equals the number of groups
    // none is left. Returning here also keeps a group past the end out of the lookups below.
    if (group >= StageGroupCount) {
        return {.note = Localize::Get("퀘스트:지역완료"),
                .emblem = FinishedEmblem,
                .steps = StageGroupCount,
                .claimed = group,
                .hasClaimButton = false};
    }
    const std::string lastStage = Calculator::GetStageNumberName(QuestClearStageGroup::GetRequireClearStage(group));
    // Groups count from 0 but their language keys from 1: group 0 is named by "stageGroup1".
    const std::string region = Localize::Get(fmt::format("stageGroup{}", group + 1));
    return {.title = fmt::format("{} {}", lastStage, Localize::Get("클리어")),
            .note = fmt::format(fmt::runtime(Localize::Get("퀘스트:지역설명")), region),
            .emblem = "map",
            .jump = "Stage",
            .steps = StageGroupCount,
            .claimed = group,
            .complete = QuestClearStageGroup::GetCompleteCheck()};
}

QuestGoal ContentsGoal() {
    const int step = Game::player->clearedContentsQuest;
    // Must come before Steps.at(step), which would throw for a finished chain. Without a claim
    // button, the page shows the trophy and a full count only.
    if (step >= ContentsSteps) {
        return {.title = Localize::Get("컨퀘완"),
                .emblem = FinishedEmblem,
                .steps = ContentsSteps,
                .claimed = step,
                .hasClaimButton = false};
    }
    return {.title = Localize::Get(fmt::format("컨퀘{}", step)),
            .explanation = Localize::Get("컨퀘란") + "\n\n",
            .emblem = Steps.at(step).emblem,
            .jump = Steps.at(step).jump,
            .steps = ContentsSteps,
            .claimed = step,
            .complete = CheckContentsQuest()};
}

}  // namespace quorvane::Quest
