// The day's dungeon tickets, its three quests and their prize. The client announces these gains by itself.

#include "data/daily_rules.hpp"
#include "data/unlock_contents.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

constexpr std::string_view TicketContext = "val-gDTicket";

void Pay(Call& call, const Daily::Prize& prize) {
    call.player.Grant(prize.code, prize.count);
}

/// A refused client has most likely missed the change of day, so it is told to catch up.
void RequireDue(Call& call, bool isDue) {
    Require(isDue && UnlockContents::CheckUnlockDailyQuestPanel(call.player.Data(), call.tables), "reload");
}

Answer DailyTicket(Call& call) {
    PlayerData& player = call.player.Data();
    Require(UnlockContents::CheckUnlockDailyTicket(player, call.tables));
    Require(!player.dailyTicket, {TicketContext, "already get"});
    Require(!Daily::HoldsTooManyTickets(player, call.tables), {TicketContext, "too many ticket"});
    player.dailyTicket = true;
    for (const Daily::Ticket& ticket : Daily::Tickets) {
        Pay(call, ticket.daily);
    }
    return Done().Line(TicketContext).Line("ok");
}
SERVER_FUNCTION(DailyTicket);

/// Only the first quest can be checked here: the others also pass on a battle that was merely set up.
Answer ClearDailyQuest(Call& call, const Daily::Task& task) {
    PlayerData& player = call.player.Data();
    const bool asksForTickets = task.claimed == &PlayerData::dailyQuest1;
    RequireDue(call, !(player.*task.claimed) && (player.dailyTicket || !asksForTickets));
    player.*task.claimed = true;
    Pay(call, task.prize);
    return Done();
}

const Registration DailyQuests{[](Registry& registry) {
    for (const Daily::Task& task : Daily::Tasks) {
        registry.Add(std::string{task.function}, [&task](Call& call) { return ClearDailyQuest(call, task); });
    }
}};

Answer ClearDailyReward(Call& call) {
    PlayerData& player = call.player.Data();
    RequireDue(call, Daily::AreAllTasksClaimed(player) && !player.dailyReward);
    player.dailyReward = true;
    Pay(call, Daily::DailyRewardCycle(player.dailyRewardCount));
    player.dailyRewardCount = Daily::WithinCycle(player.dailyRewardCount + 1);
    return Done();
}
SERVER_FUNCTION(ClearDailyReward);

}  // namespace
}  // namespace quorvane::server
