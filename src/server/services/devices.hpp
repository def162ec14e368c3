#pragma once

#include <string_view>

#include "server/storage/sessions.hpp"
#include "server/world.hpp"

// One device at a time plays an account, but a device that has gone quiet, or one that has crashed, does not keep it.
namespace quorvane::server::Devices {

/// Writes down that the session has been heard from, often enough for `HoldHasLapsed` to be right to a tenth of the
/// hold. A full disk leaves it unwritten, so that the player can still read what is there.
void NoteContact(const World& world, Session& session);

/// Whether the device has sent nothing on the account for at least the settings' time.
bool HoldHasLapsed(const World& world, std::string_view accountId, std::string_view deviceHash);

/// A sign-in that proved the account frees it from the device that held it, whose sessions may no longer play it.
void ReleaseForProvenSignIn(const World& world, std::string_view accountId);

}  // namespace quorvane::server::Devices
