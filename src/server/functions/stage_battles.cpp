// The rewards of stages, boss stages and raids, each paid only for a battle that the replay wins. None asks for a
// reload: the result screen first shows the old values.

#include <algorithm>

#include <fmt/format.h>

#include "data/party_presets.hpp"
#include "data/stage_groups.hpp"
#include "server/battle_loot.hpp"
#include "server/battles.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

constexpr std::string_view Booster = "expBooster";

// Rewards are kept per group of stages, so the stage is first turned into its group. Bosses use
// this too, through the stage they require.
TableRow RewardsAround(const Call& call, int stage) {
    return call.content.Row("StageReward", GroupOfStage(stage, call.tables));
}

int RowOfCode(const BattleTable& table, int code) {
    // A result of 0 means that no row has the code, so a row returned from here is never 0.
    const int row = table.SearchCode(std::to_string(code));
    Validate(row != 0, "there is no such battle");
    return row;
}

/// The roster places that a claim names.
std::vector<std::size_t> PartyOf(Call& call, const Parameter& party) {
    const std::vector<std::size_t> members = party.DistinctIndexes(',', call.player.Data().characters.size());
    Validate(members.size() <= MaxStagePartySize, "the party is too large");
    return members;
}

/// Refuses unless the claim names the party that fought, and its members still stand at those places.
void CheckParty(Call& call, const Parameter& party, const PendingBattle& battle) {
    // The texts are compared as they stand, so the order counts: a claim of "1,0" does not match a
    // party that fought as "0,1".
    Require(party.Raw() == battle.RosterIndexes(), BattleReason::Mismatch);
    const std::vector<CharacterPtr>& roster = call.player.Data().characters;
    for (const PendingBattle::Member& member : battle.party) {
        // The 0 is only a filler for a member without a roster index, whom the test below lets
        // through. For the others the place is checked against the roster's size before it is
        // used, and the id shows whether somebody else has moved there since.
        const auto place = static_cast<std::size_t>(member.rosterIndex.value_or(0));
        Require(!member.rosterIndex || (place < roster.size() && roster[place]->id == member.character->id),
                BattleReason::Mismatch);
    }
}

/// Gives each member of the party that fought the experience, and answers with one line for each.
Answer GiveExperience(Call& call, const Parameter& party, const PendingBattle& battle, int exp, bool wantsBooster) {
    const std::vector<CharacterPtr>& roster = call.player.Data().characters;
    const std::vector<std::size_t> members = PartyOf(call, party);
    CheckParty(call, party, battle);
    // The switch stays on after the last booster is gone.
    if (wantsBooster && call.player.Count(Booster) > 0) {
        // One booster serves the whole party. It doubles the base before the talents are added, so
        // 100 becomes 200 for each member.
        call.player.Spend(Booster, 1);
        exp *= 2;
    }

    Answer answer = Done();
    int levelsGained = 0;
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        Character& member = *roster[members[slot]];
        // The talent's share is rounded down: 55 experience with 10 percent gives 55 + 5 = 60. A
        // member at the highest level gains 0 but still gets a line.
        const int gain =
            member.level < Character::MaxLevel ? exp + (exp * TalentExpPercent(member.talentList) / 100) : 0;
        levelsGained += GainExp(member, gain);
        // The line carries the place in the party, not in the roster: for a party of "4,2", exp0
        // belongs to the character at roster place 4.
        answer.Line(fmt::format("exp{}:{}", slot, gain));
    }
    return levelsGained > 0 ? answer.Line("levelUp") : answer;
}

// The gold joins the rolled reward before anything is given, so a single call pays both and the
// returned gains cover both.
Gains GiveGoldAnd(Call& call, int gold, std::string_view reward) {
    Gains gains = Reward(reward, call.tables).Roll();
    gains.push_back({.kind = Gain::Kind::Resource, .code = std::string(Resource::Gold), .count = gold});
    return call.player.Give(gains);
}

Answer AfterBattleGetExp(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 4);
    const int stage = fields[0].Integer(1);
    // Called only for its refusal of an unknown stage; the row itself is not needed.
    RowOfCode(call.tables.stageDB, stage);
    Validate(fields[2].Integer() == stage, "the two stage codes differ");
    // The party and the booster switch are read here just to refuse a malformed claim before the
    // battle is replayed. GiveExperience reads the party again.
    static_cast<void>(PartyOf(call, fields[1]));
    static_cast<void>(fields[3].Boolean());
    PlayerData& data = call.player.Data();
    const Replayed fought = ReplayWin(call, BattleType::Stage, std::to_string(stage));
    Require(Calculator::GetStageEnterable(stage, data));

    const TableRow rewards = RewardsAround(call, stage);
    Answer answer = GiveExperience(call, fields[1], fought.battle, rewards.Int("exp"), fields[3].Boolean());
    int gold = rewards.Int("gold");
    // Only a stage beyond the highest one cleared pays the first-clear gold. With 11 cleared,
    // stage 12 pays it once, and a repeat earns the group's gold alone.
    if (stage > data.clearedStage) {
        data.clearedStage = stage;
        gold += call.tables.stageDB.GetStageFirstClearReward(std::to_string(stage));
    }
    return ReportLoot(answer, GiveGoldAnd(call, gold, rewards.Text("reward")));
}
SERVER_FUNCTION(AfterBattleGetExp, ClaimsBattle{});

/// A first kill always pays. Any later one needs a ticket for its bounty, and without one gives experience only.
Answer AfterBossBattle(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 3);
    const BossStage& bosses = call.tables.bossStageDB;
    const int boss = fields[0].Integer(1);
    // Looked up first, so that the required stage is asked only for a boss that exists.
    const int row = RowOfCode(bosses, boss);
    const int requiredStage = bosses.GetRequireClearStage(boss);
    static_cast<void>(PartyOf(call, fields[1]));
    static_cast<void>(fields[2].Boolean());
    PlayerData& data = call.player.Data();
    const Replayed fought = ReplayWin(call, BattleType::BossStage, std::to_string(boss));
    // Bosses fall in order: with 3 cleared, the claims for 1 to 4 are allowed and 5 is refused.
    Require(boss - 1 <= data.clearedBoss && requiredStage <= data.clearedStage);

    Answer answer = GiveExperience(call, fields[1], fought.battle, RewardsAround(call, requiredStage).Int("exp"),
                                   fields[2].Boolean());
    // Has to be settled before clearedBoss is raised below, as the choice of bounty still depends
    // on it.
    const bool isFirst = boss > data.clearedBoss;
    if (!isFirst && data.bountyTicket <= 0) {
        return answer;
    }
    // A first kill uses up a ticket too if there is one, and the floor of 0 lets it go through
    // without.
    data.bountyTicket = std::max(data.bountyTicket - 1, 0);
    // Beating an earlier boss again must not lower the progress.
    data.clearedBoss = std::max(data.clearedBoss, boss);
    const std::string& name = bosses.Cell(row, 0);
    // The doubled bounty applies to repeats only; a first clear pays its fixed reward.
    const int bounty = isFirst ? bosses.GetBossStageFirstClearReward(name)
                               : bosses.GetBossStageBounty(name) * (call.settings.DoubleBountyAt(call.now) ? 2 : 1);
    return ReportLoot(answer, GiveGoldAnd(call, bounty, call.content.Row("BattleReward", "boss").Text("reward")),
                      "bounty");
}
SERVER_FUNCTION(AfterBossBattle, ClaimsBattle{});

Answer ClearRaid(Call& call) {
    const int raid = call.parameter.Integer(1);
    const std::string code = std::to_string(raid);
    PlayerData& data = call.player.Data();
    // Only the win matters here. A raid gives no experience, so the replayed battle is not kept.
    ReplayWin(call, BattleType::RaidBattle, code);
    // Raids are offered in the order of their rows, so a row number beyond the offered count is
    // refused.
    Require(RowOfCode(call.tables.raidStageDB, raid) <= OfferedRaidRows(data));
    // Each raid pays once. Its code stays in the list as text, in the same form that is compared
    // here.
    Require(std::ranges::count(data.clearedRaid, code) == 0);
    data.clearedRaid.push_back(code);
    return PayLoot(call, "RaidReward", code);
}
SERVER_FUNCTION(ClearRaid, ClaimsBattle{});

}  // namespace
}  // namespace quorvane::server
