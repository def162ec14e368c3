/*
 * Checks how the back end treats its database file when the folder is in use, the file is damaged,
 * old or unwritable, or the disk fails, and how the settings file is read. The tests open a back
 * end on a temporary folder, cause the trouble from outside or beneath it, and compare the
 * reported error, the log and what a later opening finds. A back end must be released before its
 * folder is opened again, so many tests reset it midway. A hosted server tells its players less
 * about a fault than the game tells its own.
 */
#include <cerrno>
#include <csignal>
#include <fstream>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "data/game.hpp"
#include "platform/files.hpp"
#include "protocol/blocking_client.hpp"
#include "support/full_disk.hpp"
#include "support/log_watch.hpp"
#include "support/permissions.hpp"
#include "support/server/failing_writes.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane::server {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

class Storage : public ::testing::Test {
protected:
    /// As the game opens its own back end, unless `asHosted`.
    std::shared_ptr<Backend> Open(const std::filesystem::path& where = {}, bool asHosted = false) {
        Backend::Options options = TestOptions();
        options.folder = where.empty() ? folder.Path() : where;
        options.tellsStorageFaults = !asHosted;
        return std::make_shared<Backend>(options);
    }

    // Needs an existing database that no back end holds. The bytes are compared inside EXPECT_TRUE
    // so that a failure does not print two whole database files.
    void ExpectRefusedAndUntouched(const std::string& reason) {
        const std::string before = ReadFile(file).value();
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<StorageError>(HasSubstr(reason)));
        EXPECT_TRUE(ReadFile(file) == before) << reason;
    }

    LogWatch log;
    TemporaryFolder folder;
    // Built from the folder, which therefore has to be declared before it.
    std::filesystem::path file = folder.Path() / DatabaseFileName;
};

TEST_F(Storage, ASecondGameOnTheSameFolderIsRefused) {
    auto first = Open();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
    // Releasing the first back end frees the folder, and the same opening then succeeds.
    first.reset();
    EXPECT_NO_THROW(Open());
}

TEST_F(Storage, ADamagedNewerOrForeignDatabaseIsReportedAndLeftAlone) {
    // The back end lives only for this statement. Closing the last connection moves SQLite's
    // write-ahead log into the main file, so the bytes read next hold the whole database.
    CreatePlayer(*Open(), "a device", "Player");
    const std::string sound = ReadFile(file).value();

    // A file that was never a database, one cut in half, and one whose beginning is intact but
    // whose middle is overwritten.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(sound.size() / 2, 8192, 8192, '\x7F')}) {
        WriteFileAtomically(file, damaged);
        ExpectRefusedAndUntouched("is damaged");
    }
    for (const auto& [change, reason] :
         {std::pair{"PRAGMA user_version = 999", "newer"}, {"PRAGMA application_id = 5", "not a Quorvane database"}}) {
        // Starts from the sound file each time, so that only one mark is wrong: first the schema
        // version, then the application id.
        WriteFileAtomically(file, sound);
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(change);
        ExpectRefusedAndUntouched(reason);
    }
}

/// While it lives, the database cannot grow, as SQLite finds when the disk is full.
class FullDatabase {
public:
    explicit FullDatabase(Backend& backend) : backend_(backend) { Limit("PRAGMA max_page_count = 1"); }
    // A copy would lift the limit when it is destroyed, while the first object still relies on it.
    FullDatabase(const FullDatabase&) = delete;
    FullDatabase& operator=(const FullDatabase&) = delete;
    ~FullDatabase() { Limit("PRAGMA max_page_count = 1073741823"); }

private:
    // A limit below the size that the database has leaves it at that size.
    void Limit(const char* pragma) {
        // SQLite keeps this limit per connection, so it has to be set on the connection the back
        // end itself writes with.
        backend_.WithWorld([&](const World& world) { world.database.Run(pragma); });
    }

    Backend& backend_;
};

// Fills the disk in two ways, by a limit inside SQLite and by one on file size, and calls until a
// write fails. Each acknowledged call must be stored, the failed one must leave no trace, and
// repeating it once there is room must work.
TEST_F(Storage, AFullDiskFailsTheCallAsWhatItIsAndLosesNothing) {
    struct Case {
        bool asHosted;
        bool fileLimit;
        BackendError::Code code;
        const char* said;
    };
    for (const auto& [asHosted, fileLimit, code, said] :
         {Case{false, false, BackendError::Code::DiskFull, "The disk is full: "},
          Case{false, true, BackendError::Code::DiskFull, "The disk is full: "},
          Case{true, true, BackendError::Code::ServerFault, "The server could not carry out the request"}}) {
        const TemporaryFolder data;
        const std::filesystem::path file = data.Path() / DatabaseFileName;
        auto backend = Open(data.Path(), asHosted);
        const std::string id = CreatePlayer(*backend, "a device", "Player");
        BlockingClient client(backend);
        client.EnterAsGuest("a device", Game::VersionCode);

        int acknowledged = 0;
        std::optional<BackendError> error;
        int heldWhileFull = 0;
        {
            // At most one of the two is filled in. Both end with this block, so the calls after it
            // have room again.
            std::optional<FullDisk> fullDisk;
            std::optional<FullDatabase> fullDatabase;
            if (fileLimit) {
                // Leaves the write-ahead log some room to grow, so that a few calls succeed before
                // one fails.
                fullDisk.emplace(std::filesystem::file_size(file.string() + "-wal") + 100'000);
            } else {
                fullDatabase.emplace(*backend);
            }
            try {
                for (; acknowledged < 1000; ++acknowledged) {
                    client.Call("ProbeEarn");
                }
            } catch (const BackendFailure& failure) {
                error = failure.Error();
            }
            // Asked while the disk is still full: reading goes on, and the amount shows nothing of
            // the failed call.
            heldWhileFull = client.Ask(request::GetCurrencies{}).at("CR").amount;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, code) << said;
        EXPECT_THAT(error->message, HasSubstr(said));
        if (asHosted) {
            EXPECT_THAT(error->Report(), Not(HasSubstr(data.Path().string()))) << "other players learn no path";
        } else {
            EXPECT_THAT(error->message, HasSubstr(file.string()));
            EXPECT_EQ(error->details, data.Path().string());
        }
        // The log names the file in all three cases, even where the player is not told the path.
        EXPECT_TRUE(log.Take(file.string()));
        EXPECT_GT(acknowledged, 0);
        EXPECT_EQ(heldWhileFull, acknowledged);

        // Repeats the failed call under its own request id. The failure must not have been kept as
        // the answer, and the call must count once, hence acknowledged + 1 below.
        EXPECT_EQ(client.Ask(request::ExecuteFunction{.requestId = client.LastRequestId(), .name = "ProbeEarn"}).result,
                  "True");
        // The client shares ownership of the back end. Unless it lets go too, the reset would
        // leave the folder in use and the next opening would be refused.
        client.Reconnect(nullptr);
        backend.reset();
        const PlayerData player = StoredPlayer(*Open(data.Path()), id);
        EXPECT_EQ(player.crystal, acknowledged + 1);
        EXPECT_EQ(player.itemList.ironOre, acknowledged + 1);
    }
}

TEST_F(Storage, AFileDamagedWhileOpenIsToldAsUnreadableAndNotAsUnwritable) {
    for (const bool asHosted : {false, true}) {
        const TemporaryFolder data;
        const std::filesystem::path file = data.Path() / DatabaseFileName;
        // Written by a back end of its own, whose closing brings the pages into the main file,
        // where the damage is done.
        CreatePlayer(*Open(data.Path()), "a device", "Player");
        auto backend = Open(data.Path(), asHosted);
        BlockingClient client(backend);
        client.EnterAsGuest("a device", Game::VersionCode);

        // Every page after the first, which names the tables, turns to nonsense under the open database.
        constexpr std::size_t FirstPage = 4096;
        std::string bytes = ReadFile(file).value();
        ASSERT_GT(bytes.size(), FirstPage);
        std::fill(bytes.begin() + FirstPage, bytes.end(), '\x7F');
        // Opening for input as well keeps the stream from emptying the file first, so the bytes
        // change in place beneath the open database.
        std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out) << bytes;
        // Drops the pages SQLite has cached; otherwise the next request could be answered from
        // memory without meeting the damage.
        backend->WithWorld([](const World& world) { world.database.Run("PRAGMA shrink_memory"); });

        try {
            client.Ask(request::GetCurrencies{});
            ADD_FAILURE() << "the damaged file was read";
        } catch (const BackendFailure& failure) {
            const BackendError& error = failure.Error();
            if (asHosted) {
                EXPECT_EQ(error.code, BackendError::Code::ServerFault);
                EXPECT_THAT(error.Report(), Not(HasSubstr(data.Path().string()))) << "other players learn no path";
            } else {
                EXPECT_EQ(error.code, BackendError::Code::CannotRead) << error.Report();
                EXPECT_THAT(error.message, AllOf(HasSubstr(file.string()), HasSubstr("cannot be read"),
                                                 Not(HasSubstr("cannot be written"))));
                EXPECT_EQ(error.details, data.Path().string());
            }
        }
        EXPECT_TRUE(log.Take("cannot be read"));
        backend.reset();
    }
}

/// A disk that turns read-only, fills up or fails while the game plays on it: each is told as what the system said.
TEST_F(Storage, AFailedWriteIsToldByWhatTheDiskSaid) {
    struct Case {
        int error;
        BackendError::Code code;
        const char* said;
    };
    for (const auto& [error, code, said] :
         {Case{EROFS, BackendError::Code::ReadOnlyDisk, "the disk has turned read-only"},
          Case{ENOSPC, BackendError::Code::DiskFull, "The disk is full"},
          Case{EIO, BackendError::Code::DiskFails, "the disk failed the write"}}) {
        const TemporaryFolder data;
        FailingWrites disk;
        auto backend = Open(data.Path());
        CreatePlayer(*backend, "a device", "Player");
        BlockingClient client(backend);
        client.EnterAsGuest("a device", Game::VersionCode);

        // Set only after the player exists and the client has entered, so that the call below is
        // the first write to fail.
        disk.FailWith(error);
        try {
            client.Call("ProbeEarn");
            ADD_FAILURE() << said << ": the call went through";
        } catch (const BackendFailure& failure) {
            EXPECT_EQ(failure.Error().code, code) << failure.Error().Report();
            // Only the file's name is compared, since the database of this case lies in its own
            // folder and not in the fixture's.
            EXPECT_THAT(failure.Error().message, AllOf(HasSubstr(said), HasSubstr(file.filename().string())));
            EXPECT_EQ(failure.Error().details, data.Path().string());
        }
        EXPECT_TRUE(log.Take(said));
        disk.FailWith(0);
        // The same back end and client carry on without being opened anew.
        EXPECT_EQ(client.Call("ProbeEarn").result, "True") << said << ": the disk is back";
        client.Reconnect(nullptr);
        backend.reset();
    }
}

TEST_F(Storage, AnUnwritableDatabaseOrFolderRefusesToOpenWithThatReason) {
    CreatePlayer(*Open(), "a device", "Player");
    // Permission bits do not stop root, so without this the openings below could succeed.
    const HeldToPermissions asAPlayer;
    namespace fs = std::filesystem;
    // First the file may only be read. Then the file is writable but its folder is not, so SQLite
    // cannot create the files it keeps beside the database.
    for (const auto& [unwritable, permissions] :
         {std::pair{file, fs::perms::owner_read}, {folder.Path(), fs::perms::owner_read | fs::perms::owner_exec}}) {
        const fs::perms before = fs::status(unwritable).permissions();
        fs::permissions(unwritable, permissions);
        try {
            Open();
            ADD_FAILURE() << unwritable << " was opened";
        } catch (const StorageError& problem) {
            EXPECT_EQ(problem.GetKind(), StorageError::Kind::CannotWrite) << problem.what();
            EXPECT_THAT(problem.what(), HasSubstr("cannot be written"));
            EXPECT_EQ(problem.Folder(), folder.Path());
        }
        // Put back before the next round, so that each opening meets one obstacle, and the last
        // one meets none.
        fs::permissions(unwritable, before);
    }
    EXPECT_NO_THROW(Open());
}

TEST_F(Storage, AnOlderDatabaseKeysItsNamesByTheirLookAndTheOlderOfTwoLookAlikesKeepsItsName) {
    auto backend = Open();
    const std::string first = CreatePlayer(*backend, "a device", "Tester");
    const std::string second = CreatePlayer(*backend, "another device", "Someone");
    backend->WithWorld([&](const World& world) {
        // As the version before wrote it, which took "Теster" with a Cyrillic Т for another name.
        world.database.Run("ALTER TABLE accounts ADD COLUMN name_key TEXT");
        // SQLite's lower() changes only ASCII letters, so the Cyrillic name in the next statement
        // gets its key written out by hand.
        world.database.Run("UPDATE accounts SET name_key = lower(display_name)");
        world.database.Run("UPDATE accounts SET display_name = 'Теster', name_key = 'теster' WHERE id = ?", {second});
        world.database.Run("DROP TABLE name_keys");
        world.database.Run("DROP INDEX logs_by_time");
        world.database.Run("DROP TABLE kept_answers");
        world.database.Run("ALTER TABLE accounts DROP COLUMN records_stamp");
        // Marks the file as version 3, so that the next opening brings it up to date.
        world.database.Run("PRAGMA user_version = 3");
    });
    backend.reset();

    backend = Open();
    const auto keys = [&] {
        std::vector<std::string> found;
        backend->WithWorld([&](const World& world) {
            // The left join keeps accounts without a key in the list. Several keys of one account
            // would come joined by commas, so the absence of a comma below means a single key.
            for (const auto& row : world.database.Run(
                     "SELECT display_name, group_concat(key) FROM accounts LEFT JOIN name_keys ON account_id = id"
                     " WHERE NOT computer GROUP BY id ORDER BY accounts.rowid")) {
                found.push_back(row.Text(0) + "=" + row.Text(1));
            }
        });
        return found;
    };
    // The second keeps the key of its small letters alone, which reads like no one else's.
    EXPECT_THAT(keys(), ::testing::ElementsAre("Tester=tester", AllOf(::testing::StartsWith("Теster="),
                                                                      Not(HasSubstr("tester")), Not(HasSubstr(",")))))
        << "both keep their names";
    BlockingClient third(backend);
    third.EnterAsGuest("a third device", Game::VersionCode);
    // Differs from the first name only in capitals, so it has the same key and is taken.
    EXPECT_THROW(third.Ask(request::SetDisplayName{"TESTER"}), BackendFailure);
}

TEST_F(Storage, CallsThatShareACommitSucceedOrFailEachByItself) {
    const auto backend = Open();
    const std::string id = CreatePlayer(*backend, "a device", "Player");
    std::atomic<int> acknowledged = 0;
    bool diskIsFull = false;
    const auto work = [&](bool sound) {
        for (int call = 0; call < 30; ++call) {
            try {
                backend->WithPlayer(id, [&](Player& player) {
                    // The gift comes before the payment. In an unsound call the payment of one
                    // crystal fails, as the player has none, and the gift already made must be
                    // undone.
                    player.SendGifts("", {{.code = "ironOre"}});
                    player.Spend(Resource::Crystal, sound ? 0 : 1);
                });
                ++acknowledged;
            } catch (const std::exception&) {
                EXPECT_TRUE(!sound || diskIsFull);
            }
        }
    };
    const auto workTogether = [&] {
        // The threads are joined when the vector is destroyed, so workTogether returns only after
        // the last call. That is why diskIsFull can be a plain bool: it changes while no worker
        // runs.
        std::vector<std::jthread> threads;
        for (int number = 0; number < 8; ++number) {
            threads.emplace_back(work, number % 2 == 0);
        }
    };
    workTogether();
    // Four of the eight threads are sound, with 30 calls each.
    EXPECT_EQ(acknowledged, 120);
    {
        diskIsFull = true;
        const FullDisk full(std::filesystem::file_size(file.string() + "-wal") + 50'000);
        workTogether();
    }
    // The second round could add another 120. Staying below 240 shows that the full disk did stop
    // some calls.
    EXPECT_LT(acknowledged, 240);
    // One mail for each acknowledged call: none lost, and none left behind by a call that failed.
    EXPECT_EQ(StoredMails(*backend, id).size(), acknowledged);
}

TEST_F(Storage, TheWrittenSettingsFileExplainsTheRealDefaults) {
    WriteDefaultSettings(folder.Path());
    std::string enabled;
    for (const std::string& line : Split(ReadFile(folder.Path() / SettingsFileName).value(), "\n")) {
        // A settings line is commented out by a bare #, an explanation by # and a space. Taking
        // off only the former turns "#name = value" into a live setting and leaves the prose a
        // comment.
        enabled += (line.starts_with('#') && !line.starts_with("# ") ? line.substr(1) : line) + '\n';
    }
    Settings settings = ParseSettings(enabled);
    // The file shows an example where the default is empty. Each example is checked and taken out,
    // so that the rest can be compared with the defaults as a whole.
    EXPECT_EQ(std::exchange(settings.bans, {}).at(0).reason, "Cheating");
    EXPECT_EQ(std::exchange(settings.developers, {}).size(), 1);
    EXPECT_EQ(std::exchange(settings.trustedProxies, {}).size(), 1);
    settings.doubleBountyEnd = {};
    EXPECT_EQ(settings, Settings{});
}

TEST(SettingsText, AMistakeIsReportedWithItsLine) {
    // Unknown names, missing or unreadable values and numbers out of range are all mistakes. The
    // proxies include a letter O in place of a zero and a prefix of 33, where an IPv4 address has
    // 32 bits.
    for (const std::string line :
         {"maintenence = true", "maintenance", "maintenance = yes", "arenaRange = -3", "ban = 0123 tomorrow Cheating",
          "trustedProxy = 10.0.0.O", "trustedProxy = 10.0.0.0/33", "trustedProxy = fd00::/",
          "trustedProxy = 10.0.0.0/-1", "logFilesKept = 300000"}) {
        EXPECT_THAT([&] { ParseSettings("# fine\n" + line); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
    }
}

}  // namespace
}  // namespace quorvane::server
