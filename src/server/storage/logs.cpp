/*
 * Puts reports into one table and prunes it in the same call. Both entry points go through Append
 * and differ in the source and in how many entries stay.
 */
#include "server/storage/logs.hpp"

#include <algorithm>

#include <utf8/cpp17.h>

#include "server/storage/database.hpp"

namespace quorvane::server::Logs {
namespace {

void Append(Database& database, std::string_view accountId, std::string_view kind, std::string_view text, Instant now,
            int entriesKept, std::chrono::seconds keptFor) {
    database.Run("DELETE FROM logs WHERE time < ?", {now - keptFor});
    // Cuts from the front: of 40,000 bytes the first 7,232 go. The cut may split a UTF-8
    // character, whose leftover bytes become '?' below.
    text.remove_prefix(text.size() - std::min(text.size(), MaxEntryBytes));
    database.Run("INSERT INTO logs (account_id, kind, time, text) VALUES (nullif(?, ''), ?, ?, ?)",
                 {accountId, kind, now, utf8::replace_invalid(text, U'?')});
    // An empty account id is stored as NULL, which IS matches and = would not. The offset skips
    // the newest entries of this account and kind, so each kind has its own allowance.
    database.Run(
        "DELETE FROM logs WHERE id IN (SELECT id FROM logs WHERE account_id IS nullif(?, '') AND kind = ?"
        " ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {accountId, kind, entriesKept});
}

}  // namespace

void Add(Database& database, std::string_view accountId, std::string_view kind, std::string_view text, Instant now,
         std::chrono::seconds keptFor) {
    Append(database, accountId, kind, text, now, EntriesPerAccount, keptFor);
}

void AddWebForm(Database& database, std::string_view text, Instant now, std::chrono::seconds keptFor) {
    Append(database, "", "web", text, now, WebEntries, keptFor);
}

}  // namespace quorvane::server::Logs
