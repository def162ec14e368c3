#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/calendar.hpp"
#include "server/storage/sessions.hpp"

namespace quorvane::server {

class Database;

/// The answers of the calls that a client keeps until they are answered, such as a battle's claim. Such a call may be
/// sent again from another session, after the game has restarted, and long after the answers of its session have been
/// forgotten, so its answer is kept by account, whatever its age, until the account has had a few more of them.
namespace KeptAnswers {

/// How many an account keeps. The game sends its kept calls one after another, so it needs only its latest.
inline constexpr int KeptPerAccount = 8;

std::optional<StoredAnswer> Find(Database& database, std::string_view accountId, std::int64_t requestId);
/// Forgets the account's oldest beyond `KeptPerAccount`.
void Keep(Database& database, std::string_view accountId, std::int64_t requestId, const StoredAnswer& answer,
          Instant now);

}  // namespace KeptAnswers
}  // namespace quorvane::server
