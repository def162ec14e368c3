#include "server/recent_records.hpp"

#include "server/secrets.hpp"

namespace quorvane::server {
namespace {

template <class Notes, class Value>
void Keep(Notes& notes, std::size_t limit, std::string key, Value&& value) {
    if (notes.size() >= limit && !notes.contains(key)) {
        notes.clear();
    }
    notes.insert_or_assign(std::move(key), std::forward<Value>(value));
}

}  // namespace

void RecentRecords::NoteSession(std::string_view token, std::string_view accountId) {
    std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    if (const auto known = accounts_.find(digest); known == accounts_.end() || known->second != accountId) {
        Keep(accounts_, MaxNotes, std::move(digest), std::string(accountId));
    }
}

void RecentRecords::Note(std::string_view accountId, const KeyedTexts& records) {
    KeyedTexts copy = records;
    const std::scoped_lock lock(mutex_);
    Keep(records_, MaxNotes, std::string(accountId), std::move(copy));
}

std::optional<KeyedTexts> RecentRecords::OfSession(std::string_view token) const {
    const std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    const auto account = accounts_.find(digest);
    if (account == accounts_.end()) {
        return std::nullopt;
    }
    const auto records = records_.find(account->second);
    return records == records_.end() ? std::nullopt : std::optional(records->second);
}

}  // namespace quorvane::server
