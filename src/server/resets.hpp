#pragma once

#include "server/world.hpp"

namespace quorvane::server {

struct Account;

/// If a day has begun since the account was last seen, clears its daily, weekly and monthly state as far as is due.
void ApplyResets(const World& world, Account& account);

/// If a week has begun since the leaderboards were last closed, mails the rank rewards and empties the tower's.
/// It must run before any account's weekly reset.
void CloseFinishedWeek(const World& world);

}  // namespace quorvane::server
