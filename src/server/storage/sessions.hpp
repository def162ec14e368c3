#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/calendar.hpp"

namespace quorvane::server {

class Database;

/// One sign-in. It is stored, so that a restart of the server costs the players nothing.
struct Session {
    std::int64_t id = 0;
    std::string accountId;
    Instant lastUsed;
    /// The device that passed "CheckDevice", and the version that passed "Access"; empty before.
    std::string deviceHash;
    std::string version;
    /// The ids of the mails in the list that this session was last served, in that list's order.
    std::vector<std::int64_t> servedMails;

    bool operator==(const Session&) const = default;
};

/// What a call was answered, kept in case it is sent again.
struct StoredAnswer {
    std::string callHash;
    std::string answer;
};

namespace Sessions {

/// Starts a session and returns its token. An account keeps only its latest few, and the latest of the device that
/// holds it.
std::string Open(Database& database, std::string_view accountId, Instant now);
std::optional<Session> Find(Database& database, std::string_view token);
void Save(Database& database, const Session& session);

std::optional<StoredAnswer> FindAnswer(Database& database, const Session& session, std::int64_t requestId);
/// Also forgets the session's answers that have been kept for `keptFor`, and all but its latest `answersKept`. A client
/// resends a call for a while, under the same id, so its answer is kept for that long unless the session makes more
/// calls meanwhile than an honest game makes.
void KeepAnswer(Database& database, const Session& session, std::int64_t requestId, const StoredAnswer& answer,
                Instant now, std::chrono::seconds keptFor, std::int64_t answersKept);

}  // namespace Sessions
}  // namespace quorvane::server
