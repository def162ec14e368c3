#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/backend.hpp"
#include "server/content.hpp"
#include "server/player.hpp"
#include "server/storage/mails.hpp"

namespace quorvane::server {

/// The game's real tables, read once for all tests.
const std::shared_ptr<const Content>& SharedContent();

/// A back end as the game embeds it, but in memory, on the shared tables and without computer-run accounts.
Backend::Options TestOptions();

/// Gives a device's guest account a name, a record and one level-1 Human Warrior, as after the tutorial, then lets
/// `prepare` change it. Returns the account id.
std::string CreatePlayer(Backend& backend, std::string_view deviceId, const std::string& name,
                         const std::function<void(Player&)>& prepare = {});

/// An account's stored records, roster, inventories and currencies included.
PlayerData StoredPlayer(Backend& backend, std::string_view accountId);
std::vector<StoredMail> StoredMails(Backend& backend, std::string_view accountId);

/// Every account's stored state as one text, to tell whether anything has changed.
std::string Snapshot(Backend& backend);

/// The experience and the gear tier that make a roster win the early battles whatever the seed.
inline constexpr std::int64_t PlentyOfExp = 50'000'000;
inline constexpr int BestGearTier = 7;

/// Gives every character of the roster `exp` experience and the highest awakening, a third of its points each into
/// strength, dexterity and constitution, and a full set of gear of `tier`.
void Toughen(Player& player, std::int64_t exp = PlentyOfExp, int tier = BestGearTier);

}  // namespace quorvane::server
