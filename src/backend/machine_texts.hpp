#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

struct BackendError;

/// What the player is told of faults of their own machine, or of the way to the server. These can come before the
/// language table has arrived, so they have their own texts, in the game's language once it is known and in the
/// system's before.
namespace MachineTexts {

enum class Text : std::uint8_t {
    /// {0} is the profile folder, where the damaged file is kept.
    GuestLost,
    GameServicesLost,
    StartAnew,
    /// {0} is the folder.
    DiskFull,
    CannotWrite,
    CannotRead,
    UntrustedServer,
    NoAnswer,
    DeviceTaken,
    CannotStart,
    RetryPlease,
    WrongCredentials,
    /// The server refuses this version of the game.
    UpdateNeeded,
    Maintenance,
    /// A sign-in that cannot take the account from the device that holds it.
    HeldElsewhere,
};

std::string Get(Text text, std::string_view detail = {});

/// The text for an error that no retry mends: a full disk, an unwritable save folder, a damaged or unreadable save
/// file, a certificate that is not trusted. Empty for any other.
std::string ForError(const BackendError& error);

}  // namespace MachineTexts
}  // namespace quorvane
