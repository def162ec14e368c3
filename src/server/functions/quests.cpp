// The claims of the three quest chains and of the achievements.

#include "data/achievements.hpp"
#include "data/quest_rules.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// Two main quests ask for things that leave no trace in the record, so the client's word is taken for them.
constexpr Quest::RunMemory Trusted{.gotLoot = true, .jewelDungeonSetUp = true};

/// Moves a chain on by the step that the parameter names, and pays that step's row of the table.
Answer Advance(Call& call, int& counter, bool isDone, std::string_view rewardTable) {
    // The client claims only what it believes done, so a refusal means that its record is out of date.
    Require(call.parameter.Integer() == counter && isDone, {"reload", "error"});
    ++counter;
    return Done().Announce(call.player.Give(call.content.Row(rewardTable, counter).Text("reward"))).Reload();
}

Answer CompleteQuest(Call& call) {
    PlayerData& player = call.player.Data();
    const bool isDone = Quest::CheckCondition(Quest::GetQuestData(player, call.tables), Trusted, player);
    return Advance(call, player.clearedQuest, isDone, "QuestReward");
}
SERVER_FUNCTION(CompleteQuest);

Answer CompleteContentsQuest(Call& call) {
    PlayerData& player = call.player.Data();
    const bool isDone =
        Quest::CheckContentsUnlockQuestCondition(player, call.tables) && Quest::CheckContentsStep({}, player);
    return Advance(call, player.clearedContentsQuest, isDone, "ContentsQuestReward");
}
SERVER_FUNCTION(CompleteContentsQuest);

Answer CompleteStageGroupReward(Call& call) {
    PlayerData& player = call.player.Data();
    const bool isDone = QuestClearStageGroup::GetCompleteCheck(player, call.tables);
    return Advance(call, player.questClearStageGroup, isDone, "StageGroupReward");
}
SERVER_FUNCTION(CompleteStageGroupReward);

Answer CompleteAchievementQuest(Call& call) {
    const Achievement* achievement = Achievement::Find(call.parameter.Text(), call.tables);
    Validate(achievement != nullptr, "no achievement has that code");

    PlayerData& player = call.player.Data();
    Require(Quest::CheckAchievementQuestCondition(player) && achievement->CanBeClaimed(player, call.tables), "reload");
    player.clearedAchievement.push_back(achievement->Code(call.tables));
    const Gain crystals{.kind = Gain::Kind::Resource,
                        .code = std::string{Resource::Crystal},
                        .count = achievement->Crystals(call.tables)};
    return Done().Announce(call.player.Give(Gains{crystals}));
}
SERVER_FUNCTION(CompleteAchievementQuest);

}  // namespace
}  // namespace quorvane::server
