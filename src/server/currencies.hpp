#pragma once

#include <string>
#include <string_view>

#include "data/fwd.hpp"
#include "protocol/messages.hpp"
#include "server/world.hpp"

namespace quorvane::server {

/// Fills the player's crystals, keys, key caps and recharge times from their stored text, adding the keys that have
/// recharged since. Without a stored text the keys are full.
void ReadCurrencies(std::string_view stored, const World& world, PlayerData& player);
std::string WriteCurrencies(const PlayerData& player);

Currencies BalancesOf(const PlayerData& player);

}  // namespace quorvane::server
