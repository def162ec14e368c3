// The arena between fights: floor rewards, the shop, the defence team and the paid refresh.

#include <algorithm>

#include <fmt/format.h>

#include "data/arena_prizes.hpp"
#include "data/arena_rules.hpp"
#include "server/arena_offers.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// Refuses rather than let a part of it be lost at the holding cap.
Answer GiveWhole(Player& player, const std::string& code, int count) {
    Require(player.RoomFor(code) >= count, Reason::CantUseMore);
    return Done().Announce(player.Give(fmt::format("{}-{}", code, count)));
}

Answer GetArenaRivalReward(Call& call) {
    PlayerData& data = call.player.Data();
    const int floor = data.getFirstClearRewardArenaRival++;
    Require(std::min(data.clearedArenaRival, Arena::RivalCount) >= (floor + 1) * Arena::RivalsPerFloor);
    const Arena::Prize prize = Arena::FloorPrize(floor, call.tables);
    return GiveWhole(call.player, prize.code, prize.count);
}
SERVER_FUNCTION(GetArenaRivalReward);

Answer ArenaShopPurchase(Call& call, int slot) {
    const Arena::Offer offer = Arena::ShopOffer(slot, call.tables);
    call.player.Spend(Resource::ArenaCoin, offer.price);
    return GiveWhole(call.player, offer.itemCode, 1);
}

const Registration ShopFunctions{[](Registry& registry) {
    for (int slot = 1; slot <= Arena::ShopSlots; ++slot) {
        registry.Add(fmt::format("ArenaShopPurchase{}", slot),
                     [slot](Call& call) { return ArenaShopPurchase(call, slot); });
    }
}};

/// Ids joined by commas. Only the first slot may be left empty; the client closes all other gaps.
Answer SaveDefenseDeck(Call& call) {
    PlayerData& data = call.player.Data();
    const std::vector<std::string> ids = Split(call.parameter.Text(), ",");
    Validate(ids.size() <= PlayerData::DefenseDeckSize, "a team has five slots");

    data.arenaDefenseDeck = {};
    for (std::size_t slot = ids.front().empty() ? 1 : 0; slot < ids.size(); ++slot) {
        Validate(!ids[slot].empty() && std::ranges::count(ids, ids[slot]) == 1, "a slot is empty or repeated");
        Require(data.FindCharacter(ids[slot]) != nullptr);
        data.arenaDefenseDeck[slot] = ids[slot];
    }
    return Done();
}
SERVER_FUNCTION(SaveDefenseDeck);

/// The list that the arena asks for next is drawn anew.
Answer RightNowRefresh(Call& call) {
    call.player.Spend(Resource::Crystal, call.content.Int("arenaPvPRefreshCost"));
    ArenaOffers::Refresh(call.player);
    return Done();
}
SERVER_FUNCTION(RightNowRefresh);

}  // namespace
}  // namespace quorvane::server
