#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/calendar.hpp"

namespace quorvane::server {

class Database;

/// A mail holds one gift or one arena notice.
struct StoredMail {
    /// Stored by number: add new kinds at the end.
    enum class Kind : std::uint8_t { Crystal, Gold, Item, Equipment, ArenaLose, ArenaWin };

    std::int64_t id = 0;
    Kind kind = Kind::Gold;
    /// A gift's description, or the text that an arena notice inserts.
    std::string text;
    /// The item or the piece of equipment.
    std::string code;
    int amount = 1;
    Instant sent;
    /// Instant::max() for a mail that is kept until it is claimed.
    Instant expires = Instant::max();
    bool seen = false;

    [[nodiscard]] bool IsNotice() const { return kind == Kind::ArenaLose || kind == Kind::ArenaWin; }
};

namespace Mails {

/// Also clears out the account's expired mails and its oldest notices.
void Add(Database& database, std::string_view accountId, const StoredMail& mail);
/// The mails that have not expired, oldest first.
std::vector<StoredMail> Of(Database& database, std::string_view accountId, Instant now);
void MarkSeen(Database& database, std::int64_t id);
void Remove(Database& database, std::int64_t id);

}  // namespace Mails
}  // namespace quorvane::server
