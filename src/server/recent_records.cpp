/*
 * Keeps two bounded maps behind one mutex, from a token's digest to an account id and from an
 * account id to its noted texts. A session's lookup goes through the first to the second, and each
 * hit counts as a use. Callers get copies made under the lock, as a pointer into a map would
 * dangle once another thread dropped the entry.
 */
#include "server/recent_records.hpp"

#include <utility>

#include "server/secrets.hpp"

namespace quorvane::server {
namespace {

std::size_t BytesOf(const std::string& text) {
    return text.size();
}

std::size_t BytesOf(const RecentRecords::Noted& noted) {
    std::size_t bytes = 0;
    for (const auto& [key, text] : noted.texts) {
        bytes += key.size() + text.size();
    }
    return bytes;
}

}  // namespace

template <class Value>
void RecentRecords::Notes<Value>::Keep(std::string key, Value value) {
    // The old entry goes first, so that its bytes are not counted twice.
    if (const auto known = entries_.find(key); known != entries_.end()) {
        Forget(known);
    }
    const std::size_t bytes = BytesOf(value) + key.size();
    // With a limit of 100 bytes and 60 and 30 held, a new 50 drops the older one. The loop ends
    // when nothing is left, so an entry above the limit by itself is still kept.
    while (!order_.empty() && (entries_.size() >= mostCount_ || bytes_ + bytes > mostBytes_)) {
        Forget(entries_.find(order_.back()));
    }
    order_.push_front(key);
    bytes_ += bytes;
    entries_.emplace(std::move(key), Entry{.value = std::move(value), .bytes = bytes, .place = order_.begin()});
}

template <class Value>
const Value* RecentRecords::Notes<Value>::Find(std::string_view key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return nullptr;
    }
    // Splicing moves the list node without invalidating iterators, so the entry's place stays
    // valid.
    order_.splice(order_.begin(), order_, entry->second.place);
    return &entry->second.value;
}

template <class Value>
void RecentRecords::Notes<Value>::Forget(typename std::map<std::string, Entry, std::less<>>::iterator entry) {
    bytes_ -= entry->second.bytes;
    order_.erase(entry->second.place);
    // Last, because the byte count and the place are read from the entry.
    entries_.erase(entry);
}

void RecentRecords::NoteSession(std::string_view token, std::string_view accountId) {
    // Hashed before locking, so that other threads do not wait for it.
    std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    if (const std::string* const known = accounts_.Find(digest); known == nullptr || *known != accountId) {
        accounts_.Keep(std::move(digest), std::string(accountId));
    }
}

void RecentRecords::Note(std::string_view accountId, const KeyedTexts& records, Records::Stamp stamp) {
    Noted copy{.texts = records, .stamp = stamp};
    const std::scoped_lock lock(mutex_);
    records_.Keep(std::string(accountId), std::move(copy));
}

std::optional<std::string> RecentRecords::AccountOf(std::string_view token) {
    const std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    const std::string* const account = accounts_.Find(digest);
    return account == nullptr ? std::nullopt : std::optional(*account);
}

std::optional<RecentRecords::Noted> RecentRecords::OfSession(std::string_view token) {
    const std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    const std::string* const account = accounts_.Find(digest);
    if (account == nullptr) {
        return std::nullopt;
    }
    const Noted* const records = records_.Find(*account);
    return records == nullptr ? std::nullopt : std::optional(*records);
}

}  // namespace quorvane::server
