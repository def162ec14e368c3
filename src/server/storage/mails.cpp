/*
 * Stores mails by account and reads them back in order of arrival. Add prunes as it inserts, while
 * Of leaves expired mails out without deleting them. MarkSeen and Remove go by the mail's id
 * alone, which is unique across accounts.
 */
#include "server/storage/mails.hpp"

#include "server/storage/database.hpp"

namespace quorvane::server::Mails {
namespace {

constexpr int NoticesKept = 30;

int Number(StoredMail::Kind kind) {
    return static_cast<int>(kind);
}

}  // namespace

// The id in `mail` is ignored, as the table assigns one.
void Add(Database& database, std::string_view accountId, const StoredMail& mail) {
    database.Run(
        "INSERT INTO mails (account_id, kind, text, code, amount, sent, expires, seen)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {accountId, Number(mail.kind), mail.text, mail.code, mail.amount, mail.sent, mail.expires, mail.seen ? 1 : 0});
    // The new mail's sending time stands in for the present: a later one would delete mails that
    // have not expired yet. Both kinds of notice are counted together and gifts are not, so a 31st
    // notice removes the oldest notice, whatever gifts lie between.
    database.Run(
        "DELETE FROM mails WHERE account_id = ?1 AND (expires < ?2 OR id IN"
        " (SELECT id FROM mails WHERE account_id = ?1 AND kind IN (?3, ?4) ORDER BY id DESC LIMIT -1 OFFSET ?5))",
        {accountId, mail.sent, Number(StoredMail::Kind::ArenaLose), Number(StoredMail::Kind::ArenaWin), NoticesKept});
}

std::vector<StoredMail> Of(Database& database, std::string_view accountId, Instant now) {
    std::vector<StoredMail> mails;
    // A mail still shows in the very second it expires, in keeping with the strict `expires <` in
    // Add.
    for (const Database::Row& row : database.Run("SELECT id, kind, text, code, amount, sent, expires, seen FROM mails"
                                                 " WHERE account_id = ? AND expires >= ? ORDER BY id",
                                                 {accountId, now})) {
        mails.push_back({.id = row.Number(0),
                         .kind = static_cast<StoredMail::Kind>(row.Int(1)),
                         .text = row.Text(2),
                         .code = row.Text(3),
                         .amount = row.Int(4),
                         .sent = row.Time(5),
                         .expires = row.Time(6),
                         .seen = row.Int(7) != 0});
    }
    return mails;
}

void MarkSeen(Database& database, std::int64_t id) {
    database.Run("UPDATE mails SET seen = 1 WHERE id = ? AND NOT seen", {id});
}

void Remove(Database& database, std::int64_t id) {
    database.Run("DELETE FROM mails WHERE id = ?", {id});
}

}  // namespace quorvane::server::Mails
