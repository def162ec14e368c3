#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/device.hpp"

namespace quorvane {

struct BackendError;

/// What the player is told of faults of their own machine, or of the way to the server. These can come before the
/// language table has arrived, so they have their own texts, in the game's language once it is known and in the
/// system's before.
namespace MachineTexts {

enum class Text : std::uint8_t {
    /// The first sentence of the lost-account window.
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
    /// Why the account was lost: {0} is the profile folder, {1} the files, {2} the first sentence.
    LostDamagedFile,
    LostDamagedFiles,
    LostMissing,
    LostDisagreeing,
    /// The advice that ends the lost-account window.
    EmailAdvice,
    /// {0} is the folder.
    ReadOnlyDisk,
    DiskFails,
    /// The server's sign-in limits: {0} is the minutes to wait.
    TooManySignIns,
};

std::string Get(Text text, std::string_view detail = {}, std::string_view second = {}, std::string_view third = {});

/// The text for a file of the profile folder that the system would not write, by its `errno`.
std::string ForFileError(int error, const std::filesystem::path& folder);

/// A path that a line never breaks inside.
std::string Unbroken(std::string_view path);

/// The text of the lost-account window for the profile secret `name`, lost as `loss` says.
std::string ForLoss(std::string_view name, const Device::SecretLoss& loss, const std::filesystem::path& folder);

/// The text for an error that no retry mends: a full, read-only or failing disk, an unwritable save folder, a damaged
/// or unreadable save file, a certificate that is not trusted. Empty for any other.
std::string ForError(const BackendError& error);

}  // namespace MachineTexts
}  // namespace quorvane
