#pragma once

#include <cstddef>
#include <string_view>

#include "server/calendar.hpp"

namespace quorvane::server {

class Database;

/// What clients report, kept for the operator to read. Only the latest entries of each source stay.
namespace Logs {

/// Of a longer text only the end is kept.
inline constexpr std::size_t MaxEntryBytes = std::size_t{32} * 1024;
inline constexpr int EntriesPerAccount = 10;
inline constexpr int WebEntries = 2000;

/// Each entry also deletes every entry, of any source, that is older than `keptFor`.
void Add(Database& database, std::string_view accountId, std::string_view kind, std::string_view text, Instant now,
         std::chrono::seconds keptFor);
/// A web-log form. Its sender is not signed in, so it belongs to no account.
void AddWebForm(Database& database, std::string_view text, Instant now, std::chrono::seconds keptFor);

}  // namespace Logs
}  // namespace quorvane::server
