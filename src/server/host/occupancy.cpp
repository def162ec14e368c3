/*
 * Keeps two shared tallies, connections held and body bytes left, each in all and by address,
 * under its own mutex. Callers pair each successful Admit with one Leave, and each successful Take
 * with a Give of the same bytes. An address stays in a map only while it holds something.
 */
#include "server/host/occupancy.hpp"

namespace quorvane::server {

bool Occupancy::Admit(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    std::size_t& mine = byAddress_[address];
    if (held_ >= total_ || mine >= perAddress_) {
        // The lookup above made an entry for a new address; a refusal drops it again, or refused
        // addresses would pile up in the map.
        if (mine == 0) {
            byAddress_.erase(address);
        }
        return false;
    }
    ++mine;
    ++held_;
    return true;
}

void Occupancy::Leave(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = byAddress_.find(address); found != byAddress_.end() && --found->second == 0) {
        byAddress_.erase(found);
    }
    if (--held_ == 0) {
        emptied_.notify_all();
    }
}

bool Occupancy::Busy() const {
    const std::scoped_lock lock(mutex_);
    // Strictly more than half: of 5, 3 held is busy (6 > 5) and 2 is not.
    return 2 * held_ > total_;
}

bool Occupancy::AwaitEmpty(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    return emptied_.wait_for(lock, time, [this] { return held_ == 0; });
}

bool BodyBudget::Take(const std::string& address, std::size_t bytes) {
    if (bytes == 0) {
        return true;
    }
    const std::scoped_lock lock(mutex_);
    std::size_t& mine = byAddress_[address];
    // With 10 bytes for each address and 6 taken, 5 more are refused and 4 still fit.
    if (bytes > left_ || mine + bytes > perAddress_) {
        if (mine == 0) {
            byAddress_.erase(address);
        }
        return false;
    }
    mine += bytes;
    left_ -= bytes;
    return true;
}

void BodyBudget::Give(const std::string& address, std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    const std::scoped_lock lock(mutex_);
    left_ += bytes;
    if (const auto found = byAddress_.find(address); found != byAddress_.end() && (found->second -= bytes) == 0) {
        byAddress_.erase(found);
    }
}

}  // namespace quorvane::server
