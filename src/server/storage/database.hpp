#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvane::server {

inline constexpr std::string_view DatabaseFileName = "quorvane.db";

/// The database could not be opened, read or written. The message is fit to show.
class StorageError : public std::runtime_error {
public:
    /// What the owner of the disk can do something about.
    enum class Kind : std::uint8_t { Other, DiskFull, CannotWrite, CannotRead, ReadOnlyDisk, DiskFails };

    explicit StorageError(const std::string& message, Kind kind = Kind::Other, std::filesystem::path folder = {})
        : std::runtime_error(message), kind_(kind), folder_(std::move(folder)) {}

    [[nodiscard]] Kind GetKind() const { return kind_; }
    /// The folder of the database; empty for one in memory.
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    Kind kind_;
    std::filesystem::path folder_;
};

/// One SQLite database, held by one process and used by one thread at a time.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view, std::chrono::sys_seconds>;

    /// One result row. NULL reads as the empty text and as 0.
    class Row {
    public:
        explicit Row(std::vector<std::string> cells) : cells_(std::move(cells)) {}

        [[nodiscard]] const std::string& Text(std::size_t column) const { return cells_.at(column); }
        [[nodiscard]] std::int64_t Number(std::size_t column) const;
        [[nodiscard]] int Int(std::size_t column) const { return static_cast<int>(Number(column)); }
        [[nodiscard]] std::chrono::sys_seconds Time(std::size_t column) const {
            return std::chrono::sys_seconds{std::chrono::seconds{Number(column)}};
        }

    private:
        std::vector<std::string> cells_;
    };

    /// Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// Returns once the change is on the disk.
        void Commit();

    private:
        Database* database_;
    };

    /// A transaction within a transaction: it is undone unless kept.
    class Savepoint {
    public:
        explicit Savepoint(Database& database);
        Savepoint(const Savepoint&) = delete;
        Savepoint& operator=(const Savepoint&) = delete;
        ~Savepoint();

        void Keep();

    private:
        /// Null once kept.
        Database* database_;
    };

    /// Opens or creates the database in `folder`; with an empty path it lives in memory. One that is in use, damaged,
    /// foreign or newer than this build throws and is left as it is.
    explicit Database(const std::filesystem::path& folder);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement with its "?" bound to the arguments. `sql` must be a literal: it is compiled once and kept.
    std::vector<Row> Run(const char* sql, std::initializer_list<Argument> arguments = {});

private:
    struct Connection;

    void Inspect(const std::string& name);
    void Prepare();
    /// Tells a full, read-only or failing disk, an unwritable file and an unreadable one from other failures.
    /// `seenError` is the `errno` that the system last set while SQLite worked, or 0.
    [[nodiscard]] StorageError Failure(std::string_view doing, int extendedCode, const char* what, int seenError) const;

    std::filesystem::path folder_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace quorvane::server
