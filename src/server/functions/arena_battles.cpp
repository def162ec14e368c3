// An arena fight is opened by its key and closed by a victory. A defeat is never reported.

#include <algorithm>

#include "data/arena_rules.hpp"
#include "server/function.hpp"
#include "server/storage/mails.hpp"

namespace quorvane::server {
namespace {

/// Holds `RivalFight`, or the opponent's account id.
constexpr std::string_view OpenFight = "openArenaFight";
constexpr std::string_view RivalFight = "rival";

/// A win against an equal. Each `ScorePerPoint` by which the opponent leads or trails moves it by one.
constexpr int EvenGain = 14;
constexpr int ScorePerPoint = 25;
constexpr int LeastGain = 4;
constexpr int MostGain = 24;

Player& Opponent(Call& call) {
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

Answer ReduceArenaKey(Call& call) {
    call.player.Spend(Resource::ArenaKey, 1);
    call.player.SetState(OpenFight, std::string(RivalFight));
    return Done();
}
SERVER_FUNCTION(ReduceArenaKey);

Answer VictoryArenaRival(Call& call) {
    const int rival = call.parameter.Integer(0, Arena::RivalCount - 1);
    int& cleared = call.player.Data().clearedArenaRival;
    Require(call.player.TakeState(OpenFight) == RivalFight && rival <= cleared);
    cleared = std::max(cleared, rival + 1);
    call.player.Grant(Resource::ArenaCoin, Arena::RivalWinCoins(rival));
    return Done();
}
SERVER_FUNCTION(VictoryArenaRival);

Answer ReduceArenaPvPKey(Call& call) {
    Player& opponent = Opponent(call);
    call.player.Spend(Resource::ArenaKey, 1);
    call.player.SetState(OpenFight, opponent.Id());
    // The defence has held unless a victory follows. The notice stays hidden for longer than a fight takes.
    opponent.SendArenaNotice(true, call.player.Data().name);
    return Done();
}
SERVER_FUNCTION(ReduceArenaPvPKey);

Answer VictoryPvPArena(Call& call) {
    Player& opponent = Opponent(call);
    Require(call.player.TakeState(OpenFight) == opponent.Id());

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
SERVER_FUNCTION(VictoryPvPArena);

}  // namespace
}  // namespace quorvane::server
