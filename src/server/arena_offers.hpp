#pragma once

#include <functional>
#include <string_view>

#include "protocol/messages.hpp"
#include "server/player.hpp"
#include "server/world.hpp"

// The opponents that the arena's list offers to a player fight, as the game's arena window shows them: a few drawn from
// the leaderboard around the player, kept for the refresh interval, and drawn anew for free once each has been beaten
// or the interval has passed, or at once when the player pays. See docs/server.md.
namespace quorvane::server::ArenaOffers {

/// The entries around the player, `count` of them, as the leaderboard ranks them.
using Neighbours = std::function<Leaderboard(int count)>;

/// The list that the player is offered now, at most `count` of it, without those beaten since it was drawn. Draws and
/// keeps a new one when none stands: never more than the game's own count from its own number of neighbours, whatever
/// `count` asks.
Leaderboard Listed(const World& world, Player& player, int count, const Neighbours& neighbours);

/// Whether the list offers this account now.
bool IsOffered(Player& player, std::string_view accountId);

/// A beaten opponent is not offered again until a new list is drawn.
void Withdraw(Player& player, std::string_view beaten);

/// The paid refresh: the next time the list is asked for, it is drawn anew.
void Refresh(Player& player);

}  // namespace quorvane::server::ArenaOffers
