/*
 * Stores accounts in the database and finds them again by id, email or the digest of a login
 * secret. Lookups by email or secret fetch only an id and hand it to Find, which turns the row
 * into an Account. That Account is a copy, so the setters change the row and leave copies already
 * handed out as they were. No function here opens a transaction, so a caller that needs several
 * statements to stand or fall together wraps them in one.
 */
#include "server/storage/accounts.hpp"

#include <fmt/format.h>

#include "platform/random.hpp"
#include "server/secrets.hpp"
#include "server/storage/database.hpp"
#include "server/storage/marks.hpp"
#include "server/storage/name_key.hpp"

namespace quorvane::server::Accounts {
namespace {

constexpr std::size_t IdBytes = 8;

// The kind is part of the digest, so one secret under two kinds gives two separate logins: kind
// "a" with secret "x" hashes "a:x". Changing this format would cut stored logins off from their
// accounts.
std::string SecretHash(std::string_view kind, std::string_view secret) {
    return Digest(fmt::format("{}:{}", kind, secret));
}

/// The last time that an account was made for a secret of the kind. Logins keep only digests, which name no kind.
std::string MadeMark(std::string_view kind) {
    return fmt::format("accountMadeFor:{}", kind);
}

// No row gives nullopt, and of several only the first counts.
std::optional<Account> FindFirst(Database& database, const std::vector<Database::Row>& ids) {
    return ids.empty() ? std::nullopt : Find(database, ids.front().Text(0));
}

}  // namespace

Account Create(Database& database, Instant now, bool computer) {
    Account account;
    account.id = RandomToken(IdBytes);
    account.computer = computer;
    // A new account counts as reset for the current day: one made at noon stores the start of that
    // day.
    account.resetDay = StartOf(Period::Daily, now);
    database.Run("INSERT INTO accounts (id, computer, reset_day) VALUES (?, ?, ?)",
                 {account.id, computer ? 1 : 0, account.resetDay});
    return account;
}

std::optional<Account> Find(Database& database, std::string_view id) {
    // The column order must match the indexes below, from computer at 0 to device_hash at 5.
    const auto rows = database.Run(
        "SELECT computer, reset_day, display_name, email, password_hash, device_hash FROM accounts WHERE id = ?", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    const Database::Row& row = rows.front();
    return Account{.id = std::string(id),
                   .computer = row.Int(0) != 0,
                   .resetDay = row.Time(1),
                   .displayName = row.Text(2),
                   .email = row.Text(3),
                   .passwordHash = row.Text(4),
                   .deviceHash = row.Text(5)};
}

std::optional<Account> FindByEmail(Database& database, std::string_view email) {
    return FindFirst(database, database.Run("SELECT id FROM accounts WHERE email = ?", {email}));
}

std::optional<Account> FindBySecret(Database& database, std::string_view kind, std::string_view secret) {
    return FindFirst(database,
                     database.Run("SELECT account_id FROM logins WHERE secret_hash = ?", {SecretHash(kind, secret)}));
}

Account CreateWithSecret(Database& database, std::string_view kind, std::string_view secret, Instant now) {
    Account account = Create(database, now);
    // The account is made first because the login row stores its new id.
    database.Run("INSERT INTO logins VALUES (?, ?)", {SecretHash(kind, secret), account.id});
    Marks::Set(database, MadeMark(kind), now);
    return account;
}

bool MadeForSecretOf(Database& database, std::string_view kind) {
    return Marks::Get(database, MadeMark(kind)).has_value();
}

std::pair<Account, bool> FindOrCreateBySecret(Database& database, std::string_view kind, std::string_view secret,
                                              Instant now) {
    if (auto known = FindBySecret(database, kind, secret)) {
        return {std::move(*known), false};
    }
    return {CreateWithSecret(database, kind, secret, now), true};
}

std::vector<std::string> HumanIds(Database& database) {
    std::vector<std::string> ids;
    for (const Database::Row& row : database.Run("SELECT id FROM accounts WHERE NOT computer ORDER BY rowid")) {
        ids.push_back(row.Text(0));
    }
    return ids;
}

bool TrySetDisplayName(Database& database, std::string_view id, std::string_view name) {
    const std::vector<std::string> keys = NameKeys(name);
    // Every key is checked before the first write, so a refused name leaves the old one in place.
    // Keys that the account itself holds do not count, which lets it change only the letter case
    // of its name.
    for (const std::string& key : keys) {
        if (!database.Run("SELECT 1 FROM name_keys WHERE key = ? AND account_id != ?", {key, id}).empty()) {
            return false;
        }
    }
    // RETURNING yields a row only if the account exists, so an unknown id ends here with the keys
    // untouched.
    if (database.Run("UPDATE accounts SET display_name = ? WHERE id = ? RETURNING id", {name, id}).empty()) {
        return false;
    }
    // The old keys go first: this frees the former name, and a key that both names share is then
    // simply inserted again.
    database.Run("DELETE FROM name_keys WHERE account_id = ?", {id});
    for (const std::string& key : keys) {
        database.Run("INSERT INTO name_keys (key, account_id) VALUES (?, ?)", {key, id});
    }
    return true;
}

// The email and the hash are taken from the passed Account, which must already hold the new
// values.
void SetEmail(Database& database, const Account& account, std::string_view userName) {
    database.Run("UPDATE accounts SET user_name = ?, email = ?, password_hash = ? WHERE id = ?",
                 {userName, account.email, account.passwordHash, account.id});
}

void SetDevice(Database& database, std::string_view id, std::string_view deviceHash) {
    database.Run("UPDATE accounts SET device_hash = ? WHERE id = ?", {deviceHash, id});
}

void SetResetDay(Database& database, std::string_view id, Instant day) {
    database.Run("UPDATE accounts SET reset_day = ? WHERE id = ?", {day, id});
}

void Delete(Database& database, std::string_view id) {
    database.Run("DELETE FROM accounts WHERE id = ?", {id});
}

}  // namespace quorvane::server::Accounts
