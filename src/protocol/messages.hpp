#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"

namespace quorvane {

inline constexpr std::string_view CrystalCurrency = "CR";
inline constexpr std::string_view LabyrinthKeyCurrency = "KY";
inline constexpr std::string_view ArenaKeyCurrency = "AR";

inline constexpr std::string_view ArenaLeaderboard = "ArenaScore";
inline constexpr std::string_view TowerLeaderboard = "Tower";
inline constexpr int MaxLeaderboardEntries = 100;

/// Error messages and script-error codes that the client recognises.
namespace BackendText {
inline constexpr std::string_view NotSignedIn = "Must be logged in to call this method";
inline constexpr std::string_view Unreachable = "Cannot resolve destination host";
inline constexpr std::string_view EmailNotAvailable = "Email address not available";
inline constexpr std::string_view AlreadyLinked = "User already linked to a different account";
inline constexpr std::string_view Banned = "The account making this request is currently banned";
/// The call cannot be taken: an unknown function, an unusable parameter, a device that does not hold the account.
inline constexpr std::string_view RequestError = "CloudScriptAPIRequestError";
/// The function failed on the server's side.
inline constexpr std::string_view InternalError = "InternalServerError";
/// The line of a refusal: another device has taken the account from this one.
inline constexpr std::string_view DeviceTaken = "deviceTaken";
}  // namespace BackendText

/// Why a request brought no answer.
struct BackendError {
    enum class Code : std::uint8_t {
        Unreachable,  ///< The request or its answer was lost; the back end may or may not have acted.
        ServerFault,  ///< The back end could not store the change, and changed nothing.
        BadRequest,
        NotSignedIn,
        WrongCredentials,
        TooManyAttempts,  ///< The details give the minutes to wait.
        Banned,
        EmailNotAvailable,
        AlreadyLinked,
        NameNotAvailable,
        NotFound,
        DiskFull,         ///< The back end inside the game cannot grow its database. The details name the folder.
        CannotWrite,      ///< Nor write to it, as with a read-only file or folder.
        UntrustedServer,  ///< The server's certificate is not trusted; nothing was sent.
        CannotRead,       ///< The back end inside the game cannot read its database: the file is damaged or the disk
                          ///< fails. The details name the folder.
        DeviceTaken,      ///< Another device has taken the account from this session's; nothing was read or changed.
        ReadOnlyDisk,  ///< The disk of the back end inside the game has turned read-only. The details name the folder.
        DiskFails,     ///< Its disk failed a write. The details name the folder.
    };

    Code code = Code::Unreachable;
    std::string message;
    /// For a ban: the reason, ": " and the end in ISO 8601.
    std::string details;

    /// The message, and the details on a line of their own.
    [[nodiscard]] std::string Report() const { return details.empty() ? message : message + '\n' + details; }
    /// The same on one line, for a log.
    [[nodiscard]] std::string Line() const { return details.empty() ? message : message + " (" + details + ")"; }
};

/// Carries a BackendError to the edge of the code that met it.
class BackendFailure : public std::runtime_error {
public:
    BackendFailure(BackendError::Code code, std::string_view message, std::string details = {})
        : std::runtime_error(std::string(message)),
          error_{.code = code, .message = std::string(message), .details = std::move(details)} {}

    [[nodiscard]] const BackendError& Error() const { return error_; }

private:
    BackendError error_;
};

/// The answer of a request that only succeeds or fails.
struct Acknowledgement {};

struct LoginResult {
    std::string accountId;
    bool newlyCreated = false;
    std::string token;
};

struct AccountInfo {
    std::string accountId;
    std::string displayName;
    /// Empty until one is linked.
    std::string email;
};

/// Texts by key: the title data or a player's user data.
using KeyedTexts = std::map<std::string, std::string, std::less<>>;

struct CurrencyBalance {
    int amount = 0;
    /// When the next unit arrives. Absent for crystals; a full currency reports one interval from now.
    std::optional<UtcTime> nextRecharge;
};

/// Balances by currency code.
using Currencies = std::map<std::string, CurrencyBalance, std::less<>>;

struct LeaderboardEntry {
    std::string accountId;
    std::string displayName;
    int value = 0;
    /// 0 for the best.
    int position = 0;
};

using Leaderboard = std::vector<LeaderboardEntry>;

struct ScriptError {
    /// BackendText::RequestError or BackendText::InternalError.
    std::string code;
    std::string message;
};

/// What a server function answered. After a script error there is no result and no line, and nothing has changed.
struct FunctionResult {
    std::optional<ScriptError> error;
    std::vector<std::string> logs;
    /// "True" or "False".
    std::string result;
};

}  // namespace quorvane
