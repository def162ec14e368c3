#pragma once

#include <memory>

#include "server/player.hpp"
#include "server/world.hpp"

namespace quorvane::server {

struct Account;

/// If a day has begun since the account was last seen, clears its daily, weekly and monthly state as far as is due.
/// The player decoded ahead, if given, is used and handed back as saved, so that the call after it need not decode
/// the player again inside the queue.
void ApplyResets(const World& world, Account& account, std::unique_ptr<Player::Loaded>* decodedAhead = nullptr);

/// If a week has begun since the leaderboards were last closed, mails the rank rewards and empties the tower's.
/// It must run before any account's weekly reset.
void CloseFinishedWeek(const World& world);

}  // namespace quorvane::server
