#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "protocol/requests.hpp"
#include "server/call.hpp"
#include "server/player.hpp"
#include "server/storage/accounts.hpp"
#include "server/storage/sessions.hpp"
#include "server/world.hpp"

// The services of the back end. Each runs inside a transaction and reports an error by throwing `BackendFailure`.
namespace quorvane::server {

inline constexpr std::string_view CustomIdLogin = "customId";
inline constexpr std::string_view GameServicesLogin = "gameServices";

/// Who sent a request.
struct Caller {
    Session session;
    Account account;
};

/// Finds the token's session, keeps it alive and brings its account up to date with the calendar. The player decoded
/// ahead for the call, if given, serves the calendar's reset and is handed back as it was saved.
Caller Authenticate(const World& world, std::string_view token,
                    std::unique_ptr<Player::Loaded>* decodedAhead = nullptr);
/// The same, and refuses with `DeviceTaken` a session whose device held the account and has lost it to another, so
/// that it reads and changes nothing more of it. A server function tells it in its answer's lines instead.
Caller AuthenticateHolder(const World& world, std::string_view token);

/// Tells whether one more account may be made now; without it there is no limit.
using NewAccountGate = std::function<bool(const World&)>;
/// Opens the account of a custom id or a game-services code, which must be printable ASCII of a sane length, and makes
/// it on first use if `mayCreate` allows.
LoginResult LoginWithSecret(const World& world, std::string_view kind, std::string_view secret,
                            const NewAccountGate& mayCreate = {});
/// Starts a session on an account whose credentials have been checked.
LoginResult StartSession(const World& world, const Account& account);

/// Whether `token` is a live session of the account, which proves it as well as its password does.
bool HoldsSessionOf(const World& world, std::string_view token, const std::string& accountId);

/// The address in the form in which it is stored and compared.
std::string NormalEmail(std::string_view email);
/// Checks all of a link request; the slow hash of its password is made between this and `LinkEmail`.
void CheckLink(const World& world, const Caller& caller, const request::LinkEmail& link);
void LinkEmail(const World& world, Caller& caller, const request::LinkEmail& link, std::string passwordHash);

Acknowledgement Serve(const World& world, Caller& caller, const request::SetDisplayName& request);
AccountInfo Serve(const World& world, Caller& caller, const request::GetAccountInfo& request);
KeyedTexts Serve(const World& world, Caller& caller, const request::GetTitleData& request);
KeyedTexts Serve(const World& world, Caller& caller, const request::GetUserData& request);
Currencies Serve(const World& world, Caller& caller, const request::GetCurrencies& request);
Leaderboard Serve(const World& world, Caller& caller, const request::GetLeaderboard& request);
Leaderboard Serve(const World& world, Caller& caller, const request::GetLeaderboardAroundPlayer& request);
/// Runs a server function. Unless it answers "True", it leaves the database as it was. `decoded` may hold the
/// caller's player as decoded before the transaction (see `Player`), and `claimReplay` a claim's battle as replayed
/// before it. Throws `ReplayNeeded` when a claim asks for its replay.
///
/// The call takes `decoded`, and once answered puts there what its player held, only so that the caller frees that
/// outside the queue: it may hold changes that were not saved, and no player must be given it.
FunctionResult Serve(const World& world, Caller& caller, const request::ExecuteFunction& request,
                     std::unique_ptr<Player::Loaded>& decoded, ClaimReplay claimReplay = {});

}  // namespace quorvane::server
