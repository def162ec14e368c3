#include "server/storage/database.hpp"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <span>
#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>

#include "server/storage/name_key.hpp"
#include "server/storage/schema.hpp"

namespace quorvane::server {
namespace {

/// "QRVN": tells our databases from other programs'.
constexpr int ApplicationId = 0x5152564E;
/// An extended result code holds its primary one in the low byte.
constexpr int PrimaryCode = 0xFF;
/// How long to wait for an operator's backup or query to finish.
constexpr int BusyTimeoutMs = 2000;

struct FileCloser {
    void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
};
using FolderLock = std::unique_ptr<std::FILE, FileCloser>;

/// What the file system's reason for a failed write means to the owner of the disk; Other for a reason that says
/// nothing, or none.
StorageError::Kind KindOfWriteError(int system) {
    using enum StorageError::Kind;
    switch (system) {
        case EROFS:
            return ReadOnlyDisk;
        // A quota, or a file that may not grow, is full as well.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DiskFull;
        case EIO:
            return DiskFails;
        case EACCES:
        case EPERM:
            return CannotWrite;
        default:
            return Other;
    }
}

/// SQLite does not always keep the system's reason for a failed write, so the disk itself is asked.
bool IsFull(const std::filesystem::path& folder) {
    struct statvfs disk{};
    return statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

bool IsReadOnlyDisk(const std::filesystem::path& folder) {
    struct statvfs disk{};
    return statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
}

/// The system releases the lock however the process ends.
FolderLock LockFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    FolderLock lock(std::fopen((folder / "quorvane.lock").c_str(), "ae"));
    if (!lock) {
        const StorageError::Kind kind = KindOfWriteError(errno);
        throw StorageError(fmt::format("The folder {} cannot be written", folder.string()),
                           kind == StorageError::Kind::Other ? StorageError::Kind::CannotWrite : kind, folder);
    }
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw StorageError(fmt::format("Another Quorvane is already running on {}", folder.string()));
    }
    return lock;
}

/// A page that could not be read, or that reads as nonsense: a damaged file or a failing disk, which no write mends.
bool IsReadFault(int extendedCode) {
    const int code = extendedCode & PrimaryCode;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || extendedCode == SQLITE_IOERR_READ ||
           extendedCode == SQLITE_IOERR_SHORT_READ || extendedCode == SQLITE_IOERR_CORRUPTFS ||
           extendedCode == SQLITE_IOERR_DATA;
}

/// `name_key(name, which)` in SQL: the first or the last of the name's keys, for the schema step that keys the names.
void NameKeyFunction(sqlite3_context* context, int /*count*/, sqlite3_value** values) {
    const unsigned char* text = sqlite3_value_text(values[0]);
    if (text == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    try {
        const std::vector<std::string> keys =
            NameKeys({reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_value_bytes(values[0]))});
        const std::string& key = sqlite3_value_int(values[1]) == 0 ? keys.front() : keys.back();
        sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    } catch (const std::invalid_argument&) {
        // A name that cannot be keyed reserves nothing.
        sqlite3_result_null(context);
    }
}

void CreatePrivately(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file) && std::ofstream(file)) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

struct Binder {
    SQLite::Statement* statement;
    int index;

    void operator()(std::int64_t number) const { statement->bind(index, number); }
    void operator()(std::string_view text) const { statement->bind(index, std::string(text)); }
    void operator()(std::chrono::sys_seconds time) const { statement->bind(index, time.time_since_epoch().count()); }
};

std::vector<Database::Row> Fetch(SQLite::Statement& statement) {
    std::vector<Database::Row> rows;
    while (statement.executeStep()) {
        std::vector<std::string> cells;
        cells.reserve(static_cast<std::size_t>(statement.getColumnCount()));
        for (int column = 0; column < statement.getColumnCount(); ++column) {
            cells.push_back(statement.getColumn(column).getString());
        }
        rows.emplace_back(std::move(cells));
    }
    return rows;
}

}  // namespace

struct Database::Connection {
    Connection(FolderLock folderLock, const std::string& name)
        : lock(std::move(folderLock)), sqlite(name, SQLite::OPEN_READWRITE, BusyTimeoutMs) {}

    /// Closing normally folds the write-ahead log into the file, which must not happen to a file that we refuse.
    void FoldLogOnClose(bool fold) const {
        sqlite3_db_config(sqlite.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    }

    FolderLock lock;
    SQLite::Database sqlite;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

std::int64_t Database::Row::Number(std::size_t column) const {
    return Text(column).empty() ? 0 : std::stoll(Text(column));
}

Database::Transaction::Transaction(Database& database) : database_(&database) {
    database.Run("BEGIN");
}

Database::Transaction::~Transaction() {
    // SQLite has already rolled back by itself after some errors.
    SQLite::Database& sqlite = database_->connection_->sqlite;
    if (sqlite3_get_autocommit(sqlite.getHandle()) == 0) {
        sqlite.tryExec("ROLLBACK");
    }
}

void Database::Transaction::Commit() {
    database_->Run("COMMIT");
}

Database::Savepoint::Savepoint(Database& database) : database_(&database) {
    // After some errors SQLite rolls the whole transaction back; a savepoint would then commit on its own.
    if (sqlite3_get_autocommit(database.connection_->sqlite.getHandle()) != 0) {
        throw StorageError("The database failed: the transaction was lost");
    }
    database.Run("SAVEPOINT stretch");
}

Database::Savepoint::~Savepoint() {
    if (database_ == nullptr) {
        return;
    }
    // What cannot be undone must not be committed: without its transaction, the commit fails.
    SQLite::Database& sqlite = database_->connection_->sqlite;
    if (sqlite.tryExec("ROLLBACK TO stretch; RELEASE stretch") != SQLITE_OK) {
        sqlite.tryExec("ROLLBACK");
    }
}

void Database::Savepoint::Keep() {
    database_->Run("RELEASE stretch");
    database_ = nullptr;
}

Database::Database(const std::filesystem::path& folder) : folder_(folder) {
    FolderLock lock;
    std::string name = ":memory:";
    if (!folder.empty()) {
        lock = LockFolder(folder);
        name = (folder / DatabaseFileName).string();
        CreatePrivately(name);
    }
    errno = 0;
    try {
        connection_ = std::make_unique<Connection>(std::move(lock), name);
        connection_->FoldLogOnClose(false);
        // SQLite opens a file that it may not write for reading only, and would fail at the first change.
        if (sqlite3_db_readonly(connection_->sqlite.getHandle(), "main") == 1) {
            if (IsReadOnlyDisk(folder)) {
                throw StorageError(fmt::format("{} cannot be written: the disk is read-only", name),
                                   StorageError::Kind::ReadOnlyDisk, folder);
            }
            throw StorageError(fmt::format("{} cannot be written: the file is read-only", name),
                               StorageError::Kind::CannotWrite, folder);
        }
        Inspect(name);
        connection_->FoldLogOnClose(true);
        Prepare();
    } catch (const SQLite::Exception& problem) {
        const bool damaged = problem.getErrorCode() == SQLITE_CORRUPT || problem.getErrorCode() == SQLITE_NOTADB;
        if (damaged) {
            throw StorageError(fmt::format("{} is damaged: {}", name, problem.what()));
        }
        throw Failure(fmt::format("{} cannot be opened", name), problem.getExtendedErrorCode(), problem.what(), errno);
    }
}

Database::~Database() = default;

void Database::Inspect(const std::string& name) {
    SQLite::Database& sqlite = connection_->sqlite;
    const bool blank = sqlite.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
    if (!blank && sqlite.execAndGet("PRAGMA application_id").getInt() != ApplicationId) {
        throw StorageError(fmt::format("{} is not a Quorvane database", name));
    }
    if (sqlite.execAndGet("PRAGMA user_version").getInt() > SchemaVersion) {
        throw StorageError(fmt::format("{} was written by a newer Quorvane; update the game to open it", name));
    }
    if (sqlite.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw StorageError(fmt::format("{} is damaged; restore it from a backup", name));
    }
}

void Database::Prepare() {
    SQLite::Database& sqlite = connection_->sqlite;
    sqlite.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
        "PRAGMA temp_store = MEMORY");
    sqlite3_create_function_v2(sqlite.getHandle(), "name_key", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               NameKeyFunction, nullptr, nullptr, nullptr);
    if (sqlite.execAndGet("PRAGMA user_version").getInt() == 0) {
        Transaction transaction(*this);
        sqlite.exec(Schema);
        sqlite.exec(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", ApplicationId, SchemaVersion));
        transaction.Commit();
    }
    for (int version = sqlite.execAndGet("PRAGMA user_version").getInt(); version < SchemaVersion; ++version) {
        Transaction transaction(*this);
        sqlite.exec(std::span(SchemaSteps).subspan(static_cast<std::size_t>(version - 1)).front());
        sqlite.exec(fmt::format("PRAGMA user_version = {}", version + 1));
        transaction.Commit();
    }
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Argument> arguments) {
    // What the system last refused while the statement ran.
    errno = 0;
    try {
        SQLite::Statement& statement = connection_->statements.try_emplace(sql, connection_->sqlite, sql).first->second;
        statement.tryReset();
        int index = 0;
        for (const Argument& argument : arguments) {
            std::visit(Binder{.statement = &statement, .index = ++index}, argument);
        }
        return Fetch(statement);
    } catch (const SQLite::Exception& problem) {
        const int seenError = errno;
        StorageError failure =
            Failure("The database failed", problem.getExtendedErrorCode(), problem.what(), seenError);
        connection_->statements.erase(sql);
        throw failure;
    }
}

StorageError Database::Failure(std::string_view doing, int extendedCode, const char* what, int seenError) const {
    using enum StorageError::Kind;
    const int code = extendedCode & PrimaryCode;
    if (folder_.empty()) {
        return StorageError(fmt::format("{}: {}", doing, what));
    }
    const std::string file = (folder_ / DatabaseFileName).string();
    if (IsReadFault(extendedCode)) {
        return StorageError(fmt::format("{} cannot be read: it is damaged or the disk fails ({})", file, what),
                            CannotRead, folder_);
    }
    StorageError::Kind kind = code == SQLITE_FULL ? DiskFull : Other;
    if (kind == Other && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN)) {
        // SQLite keeps the system's reason for some failures only, and not for those of a commit.
        const int kept = connection_ ? sqlite3_system_errno(connection_->sqlite.getHandle()) : 0;
        kind = KindOfWriteError(kept != 0 ? kept : seenError);
    }
    // Without the system's reason, the disk says whether it has turned read-only or is full. A write that fails on a
    // file that is already open is otherwise nearly always one that found no room: a quota, or a file that may not
    // grow.
    if (kind == Other && code == SQLITE_IOERR) {
        const bool noRoom = extendedCode == SQLITE_IOERR_WRITE || extendedCode == SQLITE_IOERR_SHMSIZE;
        kind = IsReadOnlyDisk(folder_) ? ReadOnlyDisk : IsFull(folder_) || noRoom ? DiskFull : CannotWrite;
    }
    if (kind == Other && (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM)) {
        kind = IsReadOnlyDisk(folder_) ? ReadOnlyDisk : CannotWrite;
    }
    switch (kind) {
        case DiskFull:
            return StorageError(fmt::format("The disk is full: {} cannot grow ({})", file, what), DiskFull, folder_);
        case ReadOnlyDisk:
            return StorageError(fmt::format("{} cannot be written: the disk has turned read-only ({})", file, what),
                                ReadOnlyDisk, folder_);
        case DiskFails:
            return StorageError(fmt::format("{} cannot be written: the disk failed the write ({})", file, what),
                                DiskFails, folder_);
        case CannotWrite:
            return StorageError(fmt::format("{} cannot be written: {}", file, what), CannotWrite, folder_);
        default:
            return StorageError(fmt::format("{}: {}", doing, what));
    }
}

}  // namespace quorvane::server
