#include "server/storage/records.hpp"

#include "server/storage/database.hpp"

namespace quorvane::server::Records {

KeyedTexts All(Database& database, std::string_view accountId) {
    KeyedTexts records;
    for (const Database::Row& row : database.Run("SELECT key, value FROM records WHERE account_id = ?", {accountId})) {
        records.emplace(row.Text(0), row.Text(1));
    }
    return records;
}

std::string Get(Database& database, std::string_view accountId, std::string_view key) {
    const auto rows = database.Run("SELECT value FROM records WHERE account_id = ? AND key = ?", {accountId, key});
    return rows.empty() ? std::string() : rows.front().Text(0);
}

bool Has(Database& database, std::string_view accountId, std::string_view key) {
    return !database.Run("SELECT 1 FROM records WHERE account_id = ? AND key = ?", {accountId, key}).empty();
}

namespace {

/// The stamp in the first column of the first row; none for no row or NULL.
Stamp StampIn(const std::vector<Database::Row>& rows) {
    return rows.empty() || rows.front().Text(0).empty() ? Stamp() : Stamp(rows.front().Number(0));
}

}  // namespace

Stamp StampOf(Database& database, std::string_view accountId) {
    return StampIn(database.Run("SELECT records_stamp FROM accounts WHERE id = ?", {accountId}));
}

Stamp Put(Database& database, std::string_view accountId,
          const std::vector<std::pair<std::string_view, std::string_view>>& texts) {
    // SQLite's own generator, which no rollback winds back, so that no two writes are given the same stamp. Drawn
    // first: a write that fails half done, in a transaction that goes on, has still renewed it.
    const Stamp stamp = StampIn(
        database.Run("UPDATE accounts SET records_stamp = random() WHERE id = ? RETURNING records_stamp", {accountId}));
    for (const auto& [key, value] : texts) {
        database.Run("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                     {accountId, key, value});
    }
    return stamp;
}

}  // namespace quorvane::server::Records
