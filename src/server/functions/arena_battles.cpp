// An arena fight is opened by its key, fixed by "BeginBattle" and closed by a victory that the replay confirms. A
// defeat is never reported. A player fight is only against an opponent that the arena's list offered.

#include <algorithm>

#include "data/arena_rules.hpp"
#include "server/arena_offers.hpp"
#include "server/battles.hpp"
#include "server/function.hpp"
#include "server/storage/mails.hpp"

namespace quorvane::server {
namespace {

using BattleKey::OpenArenaFight;

/// A win against an equal. Each `ScorePerPoint` by which the opponent leads or trails moves it by one.
constexpr int EvenGain = 14;
constexpr int ScorePerPoint = 25;
constexpr int LeastGain = 4;
constexpr int MostGain = 24;

/// Says that the arena's list does not offer that opponent now, so that the game can fetch it again.
constexpr std::string_view NotOfferedLine = "arenaNotOffered";

/// One that the arena's list offered to the caller.
Player& Opponent(Call& call) {
    Require(WasOffered(call, call.parameter.Text()), NotOfferedLine);
    Player* opponent = call.Other(call.parameter.Text());
    Require(opponent != nullptr);
    return *opponent;
}

/// Takes back the latest notice that the defence held against this challenger.
void WithdrawDefenceWin(Call& call, const Player& defender, std::string_view challenger) {
    const std::vector<StoredMail> mails = Mails::Of(call.database, defender.Id(), call.now);
    const auto notice = std::find_if(mails.rbegin(), mails.rend(), [challenger](const StoredMail& mail) {
        return mail.kind == StoredMail::Kind::ArenaWin && mail.text == challenger;
    });
    if (notice != mails.rend()) {
        Mails::Remove(call.database, notice->id);
    }
}

/// Opens the fight that the next "BeginBattle" fixes. The key is spent there, in the transaction that fixes the
/// battle, so that a battle refused at its start costs nothing.
Answer ReduceArenaKey(Call& call) {
    Require(call.player.Count(Resource::ArenaKey) > 0);
    call.player.SetState(OpenArenaFight, std::string(BattleKey::ArenaRivalFight));
    return Done();
}
SERVER_FUNCTION(ReduceArenaKey);

Answer VictoryArenaRival(Call& call) {
    const int rival = call.parameter.Integer(0, Arena::RivalCount - 1);
    int& cleared = call.player.Data().clearedArenaRival;
    // The fight's key was spent when the battle was fixed.
    ReplayWin(call, BattleType::ArenaRival, std::to_string(rival));
    Require(rival <= cleared);
    cleared = std::max(cleared, rival + 1);
    call.player.Grant(Resource::ArenaCoin, Arena::RivalWinCoins(rival));
    return Done();
}
SERVER_FUNCTION(VictoryArenaRival, ClaimsBattle{});

/// The same for a player fight: the key and the opponent's notice wait for "BeginBattle".
Answer ReduceArenaPvPKey(Call& call) {
    const Player& opponent = Opponent(call);
    Require(call.player.Count(Resource::ArenaKey) > 0);
    call.player.SetState(OpenArenaFight, opponent.Id());
    return Done();
}
SERVER_FUNCTION(ReduceArenaPvPKey);

Answer VictoryPvPArena(Call& call) {
    ReplayWin(call, BattleType::ArenaPvP, call.parameter.Text());
    Player& opponent = Opponent(call);
    // Not offered again until the list is drawn anew.
    ArenaOffers::Withdraw(call.player, opponent.Id());

    PlayerData& winner = call.player.Data();
    PlayerData& loser = opponent.Data();
    call.player.Grant(Resource::ArenaCoin, Arena::PvPWinCoins(winner.arenaScore));
    const int gain =
        std::clamp(EvenGain + ((loser.arenaScore - winner.arenaScore) / ScorePerPoint), LeastGain, MostGain);
    winner.arenaScore += gain;
    loser.arenaScore = std::max(loser.arenaScore - (gain / 2), 0);

    WithdrawDefenceWin(call, opponent, winner.name);
    opponent.SendArenaNotice(false, winner.name);
    return Done();
}
SERVER_FUNCTION(VictoryPvPArena, ClaimsBattle{});

}  // namespace
}  // namespace quorvane::server
