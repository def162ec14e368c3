#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/messages.hpp"

namespace quorvane::server {

/// The stored texts of the players that the commit queue served last, as it read or wrote them, so that a request's
/// own thread can decode its player before its turn comes. They may hold changes that were rolled back since: a call
/// must compare them with the database inside its transaction before it trusts what was decoded from them.
class RecentRecords {
public:
    /// Remembers whose session a token opens.
    void NoteSession(std::string_view token, std::string_view accountId);
    void Note(std::string_view accountId, const KeyedTexts& records);
    /// The texts last noted for the account of the token's session, if any.
    [[nodiscard]] std::optional<KeyedTexts> OfSession(std::string_view token) const;

private:
    /// Past this many accounts or sessions, the notes start afresh.
    static constexpr std::size_t MaxNotes = 1024;

    mutable std::mutex mutex_;
    /// By the digest of the token.
    std::map<std::string, std::string, std::less<>> accounts_;
    std::map<std::string, KeyedTexts, std::less<>> records_;
};

}  // namespace quorvane::server
