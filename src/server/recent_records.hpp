#pragma once

#include <cstddef>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/messages.hpp"
#include "server/storage/records.hpp"

namespace quorvane::server {

/// The stored texts of the players that the commit queue served last, as it read or wrote them, so that a request's
/// own thread can decode its player before its turn comes. They may hold changes that were rolled back since: a call
/// must compare them with the database inside its transaction before it trusts what was decoded from them.
///
/// What has been used least recently goes first once the notes pass their bounds, so that the players who are busy
/// keep theirs however many others come and go.
class RecentRecords {
public:
    /// An account's texts as noted, with the stamp that they were read or written with.
    struct Noted {
        KeyedTexts texts;
        Records::Stamp stamp;

        friend bool operator==(const Noted&, const Noted&) = default;
    };

    /// Remembers whose session a token opens.
    void NoteSession(std::string_view token, std::string_view accountId);
    void Note(std::string_view accountId, const KeyedTexts& records, Records::Stamp stamp);
    /// The account of the token's session, if noted.
    [[nodiscard]] std::optional<std::string> AccountOf(std::string_view token);
    /// What was last noted for the account of the token's session, if anything.
    [[nodiscard]] std::optional<Noted> OfSession(std::string_view token);

    /// Sessions remembered at most.
    static constexpr std::size_t MostSessions = 16384;
    /// Players' records remembered at most, and their texts' bytes in all.
    static constexpr std::size_t MostPlayers = 8192;
    static constexpr std::size_t MostBytes = std::size_t{128} << 20U;

private:
    /// Values by key, the least recently used dropped first once they are more than the count or weigh more than the
    /// bytes given.
    template <class Value>
    class Notes {
    public:
        Notes(std::size_t mostCount, std::size_t mostBytes) : mostCount_(mostCount), mostBytes_(mostBytes) {}

        void Keep(std::string key, Value value);
        /// Marks it as used.
        const Value* Find(std::string_view key);

    private:
        struct Entry {
            Value value;
            std::size_t bytes;
            std::list<std::string>::iterator place;
        };

        void Forget(typename std::map<std::string, Entry, std::less<>>::iterator entry);

        std::size_t mostCount_;
        std::size_t mostBytes_;
        std::size_t bytes_ = 0;
        std::map<std::string, Entry, std::less<>> entries_;
        /// Most recently used first.
        std::list<std::string> order_;
    };

    std::mutex mutex_;
    /// Account ids by the digest of the token.
    Notes<std::string> accounts_{MostSessions, std::numeric_limits<std::size_t>::max()};
    Notes<Noted> records_{MostPlayers, MostBytes};
};

}  // namespace quorvane::server
