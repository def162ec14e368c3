#include "server/services/devices.hpp"

#include "platform/log.hpp"
#include "server/settings.hpp"
#include "server/storage/accounts.hpp"
#include "server/storage/database.hpp"

namespace quorvane::server::Devices {
namespace {

std::chrono::seconds HoldTime(const World& world) {
    return std::chrono::minutes{world.settings.deviceHoldMinutes};
}

}  // namespace

void NoteContact(const World& world, Session& session) {
    // A device's last contact is then never more than half the hold time older than the truth.
    if (world.now - session.lastUsed < HoldTime(world) / 2) {
        return;
    }
    Session noted = session;
    noted.lastUsed = world.now;
    try {
        Database::Savepoint savepoint(world.database);
        Sessions::Save(world.database, noted);
        savepoint.Keep();
        session = std::move(noted);
    } catch (const StorageError& problem) {
        // A full disk must not also keep the player from reading what is there.
        Log::Warning("The device's contact is not noted: {}", problem.what());
    }
}

bool HoldHasLapsed(const World& world, std::string_view accountId, std::string_view deviceHash) {
    const auto rows =
        world.database.Run("SELECT coalesce(max(last_used), 0) FROM sessions WHERE account_id = ? AND device_hash = ?",
                           {accountId, deviceHash});
    return world.now - rows.front().Time(0) >= HoldTime(world);
}

void ReleaseForProvenSignIn(const World& world, std::string_view accountId) {
    Accounts::SetDevice(world.database, accountId, "");
}

}  // namespace quorvane::server::Devices
