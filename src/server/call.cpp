/*
 * Keeps the players that a server function works with: the caller's and, loaded on demand, others,
 * all written back by SavePlayers. UseUp also notes the key of each state it takes when it was
 * given a list, and UseUpOnRefusal clears the keys it holds when it is destroyed.
 */
#include "server/call.hpp"

#include <algorithm>

#include "platform/log.hpp"
#include "server/resets.hpp"

namespace quorvane::server {

Player* Call::Other(std::string_view accountId) {
    if (const auto known = std::ranges::find(others_, accountId, &Player::Id); known != others_.end()) {
        return &*known;
    }
    std::optional<Account> account = Accounts::Find(database, accountId);
    // A second Player for the caller's account would hold its own copy of the same data, and both
    // would be saved.
    if (!account || account->id == player.Id()) {
        return nullptr;
    }
    ApplyResets(*this, *account);
    Player other(*this, std::move(*account));
    // A list does not move its elements, so pointers handed out earlier stay valid as more players
    // join.
    return other.Exists() ? &others_.emplace_back(std::move(other)) : nullptr;
}

bool Call::IsDeveloper() const {
    return std::ranges::any_of(settings.developers, [&](const std::string& developer) {
        return developer == "*" || developer == player.Id();
    });
}

bool Call::HoldsAccount() const {
    // Two empty hashes must not count as a match: an account that was freed has no device hash
    // either.
    return !session.deviceHash.empty() && session.deviceHash == player.GetAccount().deviceHash;
}

std::string Call::UseUp(std::string_view key) {
    if (usedUp_ != nullptr) {
        usedUp_->emplace_back(key);
    }
    return player.TakeState(key);
}

void Call::SavePlayers() {
    player.Save();
    for (Player& other : others_) {
        other.Save();
    }
}

UseUpOnRefusal::~UseUpOnRefusal() {
    if (keys.empty()) {
        return;
    }
    Guarded("Using up what a refused call took", [&] {
        Player player(world_, account_);
        for (const std::string& key : keys) {
            player.SetState(key, {});
        }
        player.Save();
    });
}

}  // namespace quorvane::server
