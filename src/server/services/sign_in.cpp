/*
 * Signs players in, recognises them on later calls, and links, names and describes their accounts.
 * `LoginWithSecret` finds or makes an account and ends in `StartSession`, which gives out a token;
 * later calls bring that token to `Authenticate`, and the link and `Serve` functions work on the
 * `Caller` it returns. Linking an e-mail takes `CheckLink`, then the hash, then `LinkEmail`. No
 * state is held here: accounts and sessions live in `world.database`, bans and lifetimes in
 * `world.settings`.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "data/naming.hpp"
#include "data/strings.hpp"
#include "platform/clock.hpp"
#include "protocol/wire.hpp"
#include "server/resets.hpp"
#include "server/services/devices.hpp"
#include "server/services/services.hpp"
#include "server/settings.hpp"

namespace quorvane::server {
namespace {

using Code = BackendError::Code;

constexpr std::size_t MaxCredentialBytes = 254;
/// Custom ids and game-services codes are secrets that the game makes up: too short, they could be guessed.
constexpr std::size_t MinSecretBytes = 8;
constexpr std::size_t MaxSecretBytes = 128;
constexpr char FirstSecretLetter = ' ';
constexpr char LastSecretLetter = '~';

// Reports the account's first ban that still runs and passes over ended ones. A ban until 12:00:00
// refuses at 11:59:59 and no longer at 12:00:00.
void RefuseBanned(const World& world, const Account& account) {
    for (const Ban& ban : world.settings.bans) {
        if (ban.accountId == account.id && world.now < ban.until) {
            throw BackendFailure(Code::Banned, BackendText::Banned,
                                 fmt::format("{}: {}", ban.reason, FormatIsoTime(ban.until)));
        }
    }
}

bool LooksLikeEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    const std::size_t dot = email.rfind('.');
    return email.size() <= MaxCredentialBytes && std::ranges::count(email, '@') == 1 && at > 0 &&
           dot != std::string_view::npos && dot > at + 1 && dot + 1 < email.size() &&
           std::ranges::all_of(email, [](unsigned char letter) { return letter > ' '; });
}

// Callers may dereference the session only once this has returned true. A last use exactly
// `sessionDays` ago still counts.
bool Live(const World& world, const std::optional<Session>& session) {
    return session && world.now - session->lastUsed <= std::chrono::days{world.settings.sessionDays};
}

}  // namespace

bool HoldsSessionOf(const World& world, std::string_view token, const std::string& accountId) {
    if (token.empty()) {
        return false;
    }
    const std::optional<Session> session = Sessions::Find(world.database, token);
    return Live(world, session) && session->accountId == accountId;
}

Caller Authenticate(const World& world, std::string_view token, std::unique_ptr<Player::Loaded>* decodedAhead) {
    std::optional<Session> session = Sessions::Find(world.database, token);
    if (!Live(world, session)) {
        throw BackendFailure(Code::NotSignedIn, BackendText::NotSignedIn);
    }
    // A live session must name an account that exists; `value()` throws `std::bad_optional_access`
    // otherwise.
    Account account = Accounts::Find(world.database, session->accountId).value();
    // Comes before the two steps below, so that a banned account gets neither its contact noted
    // nor its resets applied.
    RefuseBanned(world, account);
    Devices::NoteContact(world, *session);
    ApplyResets(world, account, decodedAhead);
    return {.session = std::move(*session), .account = std::move(account)};
}

Caller AuthenticateHolder(const World& world, std::string_view token) {
    Caller caller = Authenticate(world, token);
    // A session without a device hash passes; one with a hash is refused even when the account has
    // none.
    if (!caller.session.deviceHash.empty() && caller.session.deviceHash != caller.account.deviceHash) {
        throw BackendFailure(Code::DeviceTaken, "This account is now played on another device");
    }
    return caller;
}

LoginResult LoginWithSecret(const World& world, std::string_view kind, std::string_view secret,
                            const NewAccountGate& mayCreate) {
    // Bytes over 127 fail whether `char` is signed or not: they lie either below the space or
    // above the tilde.
    wire::Expect(secret.size() >= MinSecretBytes && secret.size() <= MaxSecretBytes &&
                     std::ranges::all_of(
                         secret, [](char letter) { return letter >= FirstSecretLetter && letter <= LastSecretLetter; }),
                 kind);
    // Looked up before the gate is asked, so that a known account gets in even while no new one
    // may be made.
    if (const std::optional<Account> known = Accounts::FindBySecret(world.database, kind, secret)) {
        return StartSession(world, *known);
    }
    if (mayCreate && !mayCreate(world)) {
        throw BackendFailure(Code::TooManyAttempts, "Too many new accounts from this address; try again in a minute",
                             "1");
    }
    LoginResult login = StartSession(world, Accounts::CreateWithSecret(world.database, kind, secret, world.now));
    login.newlyCreated = true;
    return login;
}

LoginResult StartSession(const World& world, const Account& account) {
    RefuseBanned(world, account);
    return {.accountId = account.id, .token = Sessions::Open(world.database, account.id, world.now)};
}

std::string NormalEmail(std::string_view email) {
    wire::Expect(email.size() <= MaxCredentialBytes, "email");
    std::string normal(Trim(email));
    std::ranges::transform(normal, normal.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return normal;
}

void CheckLink(const World& world, const Caller& caller, const request::LinkEmail& link) {
    wire::Expect(!link.userName.empty() && link.userName.size() <= MaxCredentialBytes, "userName");
    wire::Expect(link.password.size() <= MaxCredentialBytes && Utf16Length(link.password) >= MinPasswordLength,
                 "password");
    if (!caller.account.email.empty()) {
        throw BackendFailure(Code::AlreadyLinked, BackendText::AlreadyLinked);
    }
    const std::string email = NormalEmail(link.email);
    // A malformed address and a taken one get the same answer, and only a well-formed one is
    // looked up.
    if (!LooksLikeEmail(email) || Accounts::FindByEmail(world.database, email)) {
        throw BackendFailure(Code::EmailNotAvailable, BackendText::EmailNotAvailable);
    }
}

void LinkEmail(const World& world, Caller& caller, const request::LinkEmail& link, std::string passwordHash) {
    // Another request may have taken the address while the password was hashed.
    CheckLink(world, caller, link);
    // The caller's copy changes first, so a second link with the same `Caller` fails as already
    // linked.
    caller.account.email = NormalEmail(link.email);
    caller.account.passwordHash = std::move(passwordHash);
    Accounts::SetEmail(world.database, caller.account, link.userName);
}

Acknowledgement Serve(const World& world, Caller& caller, const request::SetDisplayName& request) {
    // The write comes last, so that only a name that passed both checks reaches the database.
    if (request.name.size() > MaxCredentialBytes || !AccountNameRefusal(request.name).empty() ||
        !Accounts::TrySetDisplayName(world.database, caller.account.id, request.name)) {
        throw BackendFailure(Code::NameNotAvailable, "Name not available");
    }
    return {};
}

AccountInfo Serve(const World& /*world*/, Caller& caller, const request::GetAccountInfo& /*request*/) {
    return {.accountId = caller.account.id, .displayName = caller.account.displayName, .email = caller.account.email};
}

}  // namespace quorvane::server
