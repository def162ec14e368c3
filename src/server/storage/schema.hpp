#pragma once

namespace quorvane::server {

/// Raise it with every change below, and teach Database::Prepare the step from the version before.
inline constexpr int SchemaVersion = 7;

/// Times are seconds since 1970 in UTC. Columns named *_hash hold digests, never the secret itself.
inline constexpr const char* Schema = R"sql(
CREATE TABLE accounts (
    id            TEXT PRIMARY KEY,
    computer      INTEGER NOT NULL,
    reset_day     INTEGER NOT NULL,
    display_name  TEXT,
    user_name     TEXT,
    email         TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    device_hash   TEXT,
    -- See Records::StampOf.
    records_stamp INTEGER
);

-- The keys under which display names are compared (see NameKeys): each is held by one account.
CREATE TABLE name_keys (
    key        TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE
);
CREATE INDEX name_keys_by_account ON name_keys (account_id);

CREATE TABLE logins (
    secret_hash TEXT PRIMARY KEY,
    account_id  TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE
);
CREATE INDEX logins_by_account ON logins (account_id);

CREATE TABLE sessions (
    id           INTEGER PRIMARY KEY,
    token_hash   TEXT NOT NULL UNIQUE,
    account_id   TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    last_used    INTEGER NOT NULL,
    device_hash  TEXT,
    version      TEXT,
    served_mails TEXT
);
CREATE INDEX sessions_by_account ON sessions (account_id);

CREATE TABLE answers (
    session_id INTEGER NOT NULL REFERENCES sessions ON DELETE CASCADE,
    request_id INTEGER NOT NULL,
    call_hash  TEXT NOT NULL,
    answer     TEXT NOT NULL,
    kept       INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (session_id, request_id)
) WITHOUT ROWID;
-- Each answered call forgets its session's answers by age, which must not read all of them.
CREATE INDEX answers_by_age ON answers (session_id, kept);

CREATE TABLE kept_answers (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    request_id INTEGER NOT NULL,
    call_hash  TEXT NOT NULL,
    answer     TEXT NOT NULL,
    kept       INTEGER NOT NULL,
    UNIQUE (account_id, request_id)
);

CREATE TABLE records (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key        TEXT NOT NULL,
    value      TEXT NOT NULL,
    PRIMARY KEY (account_id, key)
);

CREATE TABLE mails (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    account_id  TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind        INTEGER NOT NULL,
    text        TEXT NOT NULL,
    code        TEXT NOT NULL,
    amount      INTEGER NOT NULL,
    sent        INTEGER NOT NULL,
    expires     INTEGER NOT NULL,
    seen        INTEGER NOT NULL
);
CREATE INDEX mails_by_account ON mails (account_id);

-- Of two equal values, the one reached first (the lower id) ranks higher.
CREATE TABLE scores (
    id         INTEGER PRIMARY KEY,
    board      TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    value      INTEGER NOT NULL,
    UNIQUE (account_id, board)
);
CREATE INDEX scores_by_rank ON scores (board, value DESC, id);

CREATE TABLE logs (
    id         INTEGER PRIMARY KEY,
    account_id TEXT REFERENCES accounts ON DELETE CASCADE,
    kind       TEXT NOT NULL,
    time       INTEGER NOT NULL,
    text       TEXT NOT NULL
);
CREATE INDEX logs_by_source ON logs (account_id, kind);
-- Old entries are deleted by age.
CREATE INDEX logs_by_time ON logs (time);

CREATE TABLE marks (
    name TEXT PRIMARY KEY,
    time INTEGER NOT NULL
);
)sql";

/// The steps from each older version to the next; the first takes version 1 to 2.
inline constexpr const char* SchemaSteps[] = {
    // Answers are kept for a time instead of by count.
    "ALTER TABLE answers ADD COLUMN kept INTEGER NOT NULL DEFAULT 0",
    // Answers are forgotten by age without reading all of a session's.
    "CREATE INDEX answers_by_age ON answers (session_id, kept)",
    // Old log entries are deleted by age.
    "CREATE INDEX logs_by_time ON logs (time)",
    // Names are compared by their look (name_key() is Database's), no longer by accounts.name_key, which stays empty.
    // Of two names that now share a key, the older account keeps it.
    "CREATE TABLE name_keys (key TEXT PRIMARY KEY, account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE);"
    "CREATE INDEX name_keys_by_account ON name_keys (account_id);"
    "INSERT OR IGNORE INTO name_keys SELECT name_key(display_name, 0), id FROM accounts"
    " WHERE display_name IS NOT NULL ORDER BY rowid;"
    "INSERT OR IGNORE INTO name_keys SELECT name_key(display_name, 1), id FROM accounts"
    " WHERE display_name IS NOT NULL ORDER BY rowid;"
    "UPDATE accounts SET name_key = NULL",
    // The answers of the calls that a client keeps until answered outlive its sessions.
    R"sql(CREATE TABLE kept_answers (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    request_id INTEGER NOT NULL,
    call_hash  TEXT NOT NULL,
    answer     TEXT NOT NULL,
    kept       INTEGER NOT NULL,
    UNIQUE (account_id, request_id)
))sql",
    // An account's records are told unchanged by a stamp of their own.
    "ALTER TABLE accounts ADD COLUMN records_stamp INTEGER",
};

}  // namespace quorvane::server
