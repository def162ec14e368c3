#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/calendar.hpp"

namespace quorvane::server {

class Database;

struct Account {
    std::string id;
    /// Run by the server, so that a lone player has opponents.
    bool computer = false;
    /// The start of the day up to which the periodic resets have been applied.
    Instant resetDay;
    std::string displayName;
    std::string email;
    std::string passwordHash;
    /// The device that holds the account; empty while it is free.
    std::string deviceHash;
};

namespace Accounts {

Account Create(Database& database, Instant now, bool computer = false);
std::optional<Account> Find(Database& database, std::string_view id);
std::optional<Account> FindByEmail(Database& database, std::string_view email);
/// The account that a custom id or a game-services code opens.
std::optional<Account> FindBySecret(Database& database, std::string_view kind, std::string_view secret);
Account CreateWithSecret(Database& database, std::string_view kind, std::string_view secret, Instant now);
/// Whether an account was ever made here for a secret of this kind.
bool MadeForSecretOf(Database& database, std::string_view kind);
/// The same, created on first use. The flag tells that it is new.
std::pair<Account, bool> FindOrCreateBySecret(Database& database, std::string_view kind, std::string_view secret,
                                              Instant now);
/// The ids of the accounts of people, oldest first.
std::vector<std::string> HumanIds(Database& database);

/// False when another account has the name, in any letter case.
bool TrySetDisplayName(Database& database, std::string_view id, std::string_view name);
void SetEmail(Database& database, const Account& account, std::string_view userName);
void SetDevice(Database& database, std::string_view id, std::string_view deviceHash);
void SetResetDay(Database& database, std::string_view id, Instant day);
/// Takes everything of the account with it: logins, sessions, records, mails, scores and logs.
void Delete(Database& database, std::string_view id);

}  // namespace Accounts
}  // namespace quorvane::server
