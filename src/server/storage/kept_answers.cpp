/*
 * Stores answers by account and request id, so that Find gives back what Keep stored under the
 * same pair. Keep writes first and then trims the account to its latest `KeptPerAccount`.
 */
#include "server/storage/kept_answers.hpp"

#include "server/storage/database.hpp"

namespace quorvane::server::KeptAnswers {

std::optional<StoredAnswer> Find(Database& database, std::string_view accountId, std::int64_t requestId) {
    const auto rows = database.Run("SELECT call_hash, answer FROM kept_answers WHERE account_id = ? AND request_id = ?",
                                   {accountId, requestId});
    if (rows.empty()) {
        return std::nullopt;
    }
    return StoredAnswer{.callHash = rows.front().Text(0), .answer = rows.front().Text(1)};
}

void Keep(Database& database, std::string_view accountId, std::int64_t requestId, const StoredAnswer& answer,
          Instant now) {
    // The call may have deleted its own account.
    database.Run("INSERT OR REPLACE INTO kept_answers SELECT id, ?, ?, ?, ? FROM accounts WHERE id = ?",
                 {requestId, answer.callHash, answer.answer, now, accountId});
    // A replaced answer gets a new rowid, which makes it the latest among answers kept in the same
    // second. With eight kept, a ninth pushes out the oldest.
    database.Run(
        "DELETE FROM kept_answers WHERE account_id = ? AND request_id NOT IN"
        " (SELECT request_id FROM kept_answers WHERE account_id = ? ORDER BY kept DESC, rowid DESC LIMIT ?)",
        {accountId, accountId, KeptPerAccount});
}

}  // namespace quorvane::server::KeptAnswers
