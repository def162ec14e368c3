#include "server/services/devices.hpp"

#include <algorithm>

#include "platform/log.hpp"
#include "server/settings.hpp"
#include "server/storage/accounts.hpp"
#include "server/storage/database.hpp"

namespace quorvane::server::Devices {
namespace {

/// However long the hold, a session in use is noted at least this often, for its expiry after days without use.
constexpr std::chrono::seconds LongestNotingStep = std::chrono::hours{1};
/// Between notes, which keep most readings free of writes, a tenth of the hold goes by at most.
constexpr int NotingStepsInHold = 10;

std::chrono::seconds HoldTime(const World& world) {
    return std::chrono::minutes{world.settings.deviceHoldMinutes};
}

std::chrono::seconds NotingStep(const World& world) {
    return std::min(LongestNotingStep, HoldTime(world) / NotingStepsInHold);
}

}  // namespace

void NoteContact(const World& world, Session& session) {
    if (world.now - session.lastUsed < NotingStep(world)) {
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
    // The noted contact may be up to a step older than the last request, which must not shorten the hold.
    return world.now - rows.front().Time(0) >= HoldTime(world) + NotingStep(world);
}

void ReleaseForProvenSignIn(const World& world, std::string_view accountId) {
    Accounts::SetDevice(world.database, accountId, "");
}

}  // namespace quorvane::server::Devices
