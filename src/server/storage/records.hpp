#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/messages.hpp"

namespace quorvane::server {

class Database;

/// An account's texts by key: the user data, and two keys that only the server reads.
namespace Records {

inline constexpr const char* CurrenciesKey = "Currencies";
inline constexpr const char* StateKey = "ServerState";

/// A random number drawn afresh whenever an account's records are written, and rolled back with them: while it stays
/// the same, texts read beside it are still the stored ones exactly. Empty for records not written since it was kept.
using Stamp = std::optional<std::int64_t>;

KeyedTexts All(Database& database, std::string_view accountId);
/// Empty when there is none.
std::string Get(Database& database, std::string_view accountId, std::string_view key);
bool Has(Database& database, std::string_view accountId, std::string_view key);
[[nodiscard]] Stamp StampOf(Database& database, std::string_view accountId);
/// Writes the texts by key, and returns the records' new stamp.
Stamp Put(Database& database, std::string_view accountId,
          const std::vector<std::pair<std::string_view, std::string_view>>& texts);

}  // namespace Records
}  // namespace quorvane::server
