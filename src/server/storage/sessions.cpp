/*
 * Keeps sessions and the answers already given in them. Open makes room, stores a digest and hands
 * out the token itself, which Find digests again to look up the row. A Session is a copy: changes
 * to it reach the database only through Save. KeepAnswer and FindAnswer work on the answers of one
 * session.
 */
#include "server/storage/sessions.hpp"

#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/random.hpp"
#include "server/secrets.hpp"
#include "server/storage/database.hpp"

namespace quorvane::server::Sessions {
namespace {

constexpr std::size_t TokenBytes = 32;
// Counts the session being opened, so Open leaves seven older ones; the holding device's session
// comes on top, which makes nine at most.
constexpr int SessionsKept = 8;

}  // namespace

// Without a session of the holding device the inner query is NULL. IS NOT then still counts every
// session of the account, where != would match none and nothing would be deleted.
std::string Open(Database& database, std::string_view accountId, Instant now) {
    // The holding device's latest session is kept however many others sign in: it carries the device's contact, and
    // the device goes on playing with it.
    database.Run(
        "DELETE FROM sessions WHERE id IN"
        " (SELECT id FROM sessions WHERE account_id = ?1 AND id IS NOT"
        "   (SELECT sessions.id FROM sessions JOIN accounts ON accounts.id = sessions.account_id"
        "    WHERE sessions.account_id = ?1 AND accounts.device_hash != ''"
        "     AND sessions.device_hash = accounts.device_hash"
        "    ORDER BY sessions.last_used DESC, sessions.id DESC LIMIT 1)"
        "  ORDER BY last_used DESC, id DESC LIMIT -1 OFFSET ?2)",
        {accountId, SessionsKept - 1});
    std::string token = RandomToken(TokenBytes);
    database.Run("INSERT INTO sessions (token_hash, account_id, last_used) VALUES (?, ?, ?)",
                 {Digest(token), accountId, now});
    return token;
}

std::optional<Session> Find(Database& database, std::string_view token) {
    const auto rows = database.Run(
        "SELECT id, account_id, last_used, device_hash, version, served_mails FROM sessions WHERE token_hash = ?",
        {Digest(token)});
    if (rows.empty()) {
        return std::nullopt;
    }
    const Database::Row& row = rows.front();
    Session session{.id = row.Number(0),
                    .accountId = row.Text(1),
                    .lastUsed = row.Time(2),
                    .deviceHash = row.Text(3),
                    .version = row.Text(4),
                    .servedMails = {}};
    // The ids are stored as text such as "3 7 12", the form that Save writes. NULL, as in a
    // session just opened, reads as empty and gives no ids.
    std::istringstream mails(row.Text(5));
    for (std::int64_t id = 0; mails >> id;) {
        session.servedMails.push_back(id);
    }
    return session;
}

void Save(Database& database, const Session& session) {
    database.Run("UPDATE sessions SET last_used = ?, device_hash = ?, version = ?, served_mails = ? WHERE id = ?",
                 {session.lastUsed, session.deviceHash, session.version,
                  fmt::to_string(fmt::join(session.servedMails, " ")), session.id});
}

std::optional<StoredAnswer> FindAnswer(Database& database, const Session& session, std::int64_t requestId) {
    const auto rows = database.Run("SELECT call_hash, answer FROM answers WHERE session_id = ? AND request_id = ?",
                                   {session.id, requestId});
    if (rows.empty()) {
        return std::nullopt;
    }
    return StoredAnswer{.callHash = rows.front().Text(0), .answer = rows.front().Text(1)};
}

// Expired answers go before the insert, which frees their request ids; an id still held would
// break the primary key. The last statement finds the newest answer beyond the allowance and
// deletes it with all older ones: with `answersKept` 3 and five answers, the two oldest go. With
// three or fewer the inner query has no row, the comparison is NULL and nothing is deleted.
void KeepAnswer(Database& database, const Session& session, std::int64_t requestId, const StoredAnswer& answer,
                Instant now, std::chrono::seconds keptFor, std::int64_t answersKept) {
    database.Run("DELETE FROM answers WHERE session_id = ? AND kept <= ?", {session.id, now - keptFor});
    // The call may have deleted its own account, and the session with it.
    database.Run("INSERT INTO answers SELECT id, ?, ?, ?, ? FROM sessions WHERE id = ?",
                 {requestId, answer.callHash, answer.answer, now, session.id});
    // So a session that calls without end keeps its latest answers only, and the oldest first go.
    database.Run(
        "DELETE FROM answers WHERE session_id = ?1 AND (kept, request_id) <= (SELECT kept, request_id FROM answers"
        " WHERE session_id = ?1 ORDER BY kept DESC, request_id DESC LIMIT 1 OFFSET ?2)",
        {session.id, answersKept});
}

}  // namespace quorvane::server::Sessions
