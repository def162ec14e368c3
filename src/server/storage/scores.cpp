/*
 * Ranks accounts by value and, among equals, by the lower row id. No position is stored: each is
 * worked out from the rows when asked for, starting at 0. Set upholds the tie rule through the ids
 * it leaves or renews, and the position queries rely on it.
 */
#include "server/storage/scores.hpp"

#include "server/storage/database.hpp"

namespace quorvane::server::Scores {

// Setting the value already held does nothing, so the account keeps its id and its place among
// equals. Another value replaces the row under a new, higher id, behind those who already hold
// that value.
void Set(Database& database, std::string_view board, std::string_view accountId, int value) {
    database.Run(
        "REPLACE INTO scores (board, account_id, value) SELECT ?1, ?2, ?3 WHERE NOT EXISTS"
        " (SELECT 1 FROM scores WHERE board = ?1 AND account_id = ?2 AND value = ?3)",
        {board, accountId, value});
}

void RemoveHumans(Database& database, std::string_view board) {
    database.Run("DELETE FROM scores WHERE board = ? AND account_id IN (SELECT id FROM accounts WHERE NOT computer)",
                 {board});
}

Leaderboard Range(Database& database, std::string_view board, int start, int count) {
    Leaderboard entries;
    for (const Database::Row& row :
         database.Run("SELECT account_id, display_name, value FROM scores JOIN accounts ON accounts.id = account_id"
                      " WHERE board = ? ORDER BY value DESC, scores.id LIMIT ? OFFSET ?",
                      {board, count, start})) {
        // With `start` 10 the first row gets position 10 and the third 12, as `entries` holds two
        // by then.
        entries.push_back({.accountId = row.Text(0),
                           .displayName = row.Text(1),
                           .value = row.Int(2),
                           .position = start + static_cast<int>(entries.size())});
    }
    return entries;
}

std::optional<int> PositionOf(Database& database, std::string_view board, std::string_view accountId) {
    const auto rows = database.Run(
        "SELECT (SELECT count(*) FROM scores AS other WHERE other.board = own.board"
        "        AND (other.value > own.value OR (other.value = own.value AND other.id < own.id)))"
        " FROM scores AS own WHERE board = ? AND account_id = ?",
        {board, accountId});
    return rows.empty() ? std::nullopt : std::optional(rows.front().Int(0));
}

int PositionFor(Database& database, std::string_view board, int value) {
    // Equal values count as ahead, because a newcomer gets the highest id: on a board of 90, 70,
    // 70, a new 70 takes position 3.
    return database.Run("SELECT count(*) FROM scores WHERE board = ? AND value >= ?", {board, value}).front().Int(0);
}

int Size(Database& database, std::string_view board) {
    return database.Run("SELECT count(*) FROM scores WHERE board = ?", {board}).front().Int(0);
}

}  // namespace quorvane::server::Scores
