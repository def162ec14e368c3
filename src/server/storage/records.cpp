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

void Put(Database& database, std::string_view accountId, std::string_view key, std::string_view value) {
    database.Run("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                 {accountId, key, value});
}

}  // namespace quorvane::server::Records
