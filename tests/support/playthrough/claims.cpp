// What the scripted player collects: quests, achievements, dailies, mail and the free offers.

#include <fmt/format.h>

#include "data/achievements.hpp"
#include "data/daily_rules.hpp"
#include "data/game.hpp"
#include "data/offers.hpp"
#include "data/quest_rules.hpp"
#include "data/unlock_contents.hpp"
#include "support/playthrough/scripted_player.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane::playthrough {
namespace {

// The kind of a mail is not looked up: ClaimEverything tries these in order at each position, and
// the first that succeeds takes it.
constexpr std::array MailClaims{"GetGoldMailBox", "GetCrystalMailBox", "GetItemMailBox", "GetEquipmentMailBox"};

}  // namespace

void ScriptedPlayer::ClaimEverything() {
    // The two quests that the server takes on trust are met by what this player does anyway.
    const Quest::RunMemory memory{.gotLoot = true, .jewelDungeonSetUp = data_.clearedJewelDungeon > 0};
    // Completing one quest can make the next one ready, so this repeats with the clearedQuest of
    // the latest reload. A refused call ends the loop, which would otherwise ask for the same
    // quest forever.
    while (Quest::CheckCondition(Quest::GetQuestData(data_, Game::tables), memory, data_) &&
           Call("CompleteQuest", std::to_string(data_.clearedQuest))) {
        Used("quest");
        Reload();
    }
    while (Quest::CheckContentsUnlockQuestCondition(data_, Game::tables) && Quest::CheckContentsStep({}, data_) &&
           Call("CompleteContentsQuest", std::to_string(data_.clearedContentsQuest))) {
        Reload();
    }
    while (QuestClearStageGroup::GetCompleteCheck(data_, Game::tables) &&
           Call("CompleteStageGroupReward", std::to_string(data_.questClearStageGroup))) {
        Reload();
    }
    if (Quest::CheckAchievementQuestCondition(data_)) {
        // Each achievement is claimed at most once in a pass; if it can be claimed again, that
        // waits for the next call.
        for (const Achievement& achievement : Achievement::All()) {
            if (achievement.CanBeClaimed(data_, Game::tables) &&
                Call("CompleteAchievementQuest", achievement.Code(Game::tables))) {
                Used("achievement");
                Reload();
            }
        }
    }
    client_.Ask(request::GetUserData{});
    const std::size_t mails = server::StoredMails(*backend_, client_.AccountId()).size();
    // The count is taken once, before the claims, so a position keeps meaning the same mail only
    // while claimed mails hold their places.
    for (std::size_t position = 0; position < mails; ++position) {
        for (const char* function : MailClaims) {
            if (Call(function, std::to_string(position))) {
                Used("mail");
                break;
            }
        }
    }
    Reload();
}

void ScriptedPlayer::DailyChores() {
    if (UnlockContents::CheckUnlockDailyTicket(data_, Game::tables) && !data_.dailyTicket &&
        !Daily::HoldsTooManyTickets(data_, Game::tables)) {
        Call("DailyTicket");
        Used("daily ticket");
    }
    // Runs even when no ticket was taken, because the first daily task below depends on an
    // up-to-date dailyTicket.
    Reload();
    if (!UnlockContents::CheckUnlockDailyQuestPanel(data_, Game::tables)) {
        return;
    }
    // The second and third ask for a stage and a dungeon, which the day's play always holds.
    for (const Daily::Task& task : Daily::Tasks) {
        // The first task needs the daily ticket, and the others only a battle fought. After 3
        // battles without a ticket, the first is skipped and the rest are called if unclaimed.
        if (!(data_.*task.claimed) && battles_ > 0 && (data_.dailyTicket || task.claimed != &PlayerData::dailyQuest1)) {
            Call(task.function);
            Used("daily quests");
        }
    }
    // The final reward is tested on the claimed flags, so the tasks just claimed must be loaded
    // first.
    Reload();
    if (Daily::AreAllTasksClaimed(data_) && !data_.dailyReward) {
        Call("ClearDailyReward");
        Reload();
    }
}

/// Every ad offer, watched; the gold offers of fruit and stones while they are cheap beside the savings.
void ScriptedPlayer::TakeOffers() {
    if (!UnlockContents::CheckUnlockSpecialShop(data_, Game::tables)) {
        return;
    }
    constexpr int GoldShare = 5;
    // An offer is taken at most once in a pass, even if it is not sold out afterwards.
    for (const Offer& offer : AllOffers()) {
        if (offer.IsSoldOut(data_, Game::tables)) {
            continue;
        }
        const bool ad = offer.payment == Offer::Payment::Ad;
        // An offer for 1000 gold is taken only with more than 5000 in hand. The reload after each
        // purchase makes the next offer compare with what is left.
        const bool cheap = offer.payment == Offer::Payment::Gold && offer.Price(Game::tables) * GoldShare < data_.money;
        if ((ad || cheap) && Call(offer.function, ad ? "False" : "True")) {
            Used("special shop");
            Reload();
        }
    }
    for (const BonusLadder* ladder : {&GoldLadder, &CrystalLadder}) {
        // Climbs only the steps before FirstStoreStep. The reload brings in the new step, and a
        // refused call ends the climb.
        while (!ladder->IsFinished(data_) && data_.*ladder->step < BonusLadder::FirstStoreStep &&
               Call(ladder->function)) {
            Reload();
        }
    }
    if (data_.getSomeMoneyCount < 3 && Call("GetSomeMoney")) {
        Reload();
    }
}

}  // namespace quorvane::playthrough
