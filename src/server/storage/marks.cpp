/*
 * Keeps one time for each name: Set overwrites the earlier time, and Get returns nullopt for a
 * name that has no row.
 */
#include "server/storage/marks.hpp"

#include "server/storage/database.hpp"

namespace quorvane::server::Marks {

std::optional<Instant> Get(Database& database, std::string_view name) {
    const auto rows = database.Run("SELECT time FROM marks WHERE name = ?", {name});
    return rows.empty() ? std::nullopt : std::optional(rows.front().Time(0));
}

void Set(Database& database, std::string_view name, Instant time) {
    database.Run("REPLACE INTO marks VALUES (?, ?)", {name, time});
}

}  // namespace quorvane::server::Marks
