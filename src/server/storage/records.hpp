#pragma once

#include <string>
#include <string_view>

#include "protocol/messages.hpp"

namespace quorvane::server {

class Database;

/// An account's texts by key: the user data, and two keys that only the server reads.
namespace Records {

inline constexpr const char* CurrenciesKey = "Currencies";
inline constexpr const char* StateKey = "ServerState";

KeyedTexts All(Database& database, std::string_view accountId);
/// Empty when there is none.
std::string Get(Database& database, std::string_view accountId, std::string_view key);
bool Has(Database& database, std::string_view accountId, std::string_view key);
void Put(Database& database, std::string_view accountId, std::string_view key, std::string_view value);

}  // namespace Records
}  // namespace quorvane::server
