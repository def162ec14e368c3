#include <csignal>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "data/game.hpp"
#include "platform/files.hpp"
#include "protocol/blocking_client.hpp"
#include "support/log_watch.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane::server {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// While it lives, no file of this process can grow past the size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

class Storage : public ::testing::Test {
protected:
    std::shared_ptr<Backend> Open() {
        Backend::Options options = TestOptions();
        options.folder = folder.Path();
        return std::make_shared<Backend>(options);
    }

    void ExpectRefusedAndUntouched(const std::string& reason) {
        const std::string before = ReadFile(file).value();
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<StorageError>(HasSubstr(reason)));
        EXPECT_TRUE(ReadFile(file) == before) << reason;
    }

    LogWatch log;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / DatabaseFileName;
};

TEST_F(Storage, ASecondGameOnTheSameFolderIsRefused) {
    auto first = Open();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(Open());
}

TEST_F(Storage, ADamagedNewerOrForeignDatabaseIsReportedAndLeftAlone) {
    CreatePlayer(*Open(), "device", "Player");
    const std::string sound = ReadFile(file).value();

    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(sound.size() / 2, 8192, 8192, '\x7F')}) {
        WriteFileAtomically(file, damaged);
        ExpectRefusedAndUntouched("is damaged");
    }
    for (const auto& [change, reason] :
         {std::pair{"PRAGMA user_version = 999", "newer"}, {"PRAGMA application_id = 5", "not a Quorvane database"}}) {
        WriteFileAtomically(file, sound);
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(change);
        ExpectRefusedAndUntouched(reason);
    }
}

TEST_F(Storage, AFullDiskFailsTheCallAndLosesNothing) {
    auto backend = Open();
    const std::string id = CreatePlayer(*backend, "a device", "Player");
    BlockingClient client(backend);
    client.EnterAsGuest("a device", Game::VersionCode);

    int acknowledged = 0;
    std::optional<BackendError> error;
    int heldWhileFull = 0;
    {
        const FullDisk full(std::filesystem::file_size(file.string() + "-wal") + 100'000);
        try {
            for (; acknowledged < 1000; ++acknowledged) {
                client.Call("ProbeEarn");
            }
        } catch (const BackendFailure& failure) {
            error = failure.Error();
        }
        heldWhileFull = client.Ask(request::GetCurrencies{}).at("CR").amount;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, BackendError::Code::ServerFault);
    EXPECT_TRUE(log.Take("The database failed"));
    EXPECT_GT(acknowledged, 0);
    EXPECT_EQ(heldWhileFull, acknowledged);

    EXPECT_EQ(client.Ask(request::ExecuteFunction{.requestId = client.LastRequestId(), .name = "ProbeEarn"}).result,
              "True");
    client.Reconnect(nullptr);
    backend.reset();
    const PlayerData player = StoredPlayer(*Open(), id);
    EXPECT_EQ(player.crystal, acknowledged + 1);
    EXPECT_EQ(player.itemList.ironOre, acknowledged + 1);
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
        std::vector<std::jthread> threads;
        for (int number = 0; number < 8; ++number) {
            threads.emplace_back(work, number % 2 == 0);
        }
    };
    workTogether();
    EXPECT_EQ(acknowledged, 120);
    {
        diskIsFull = true;
        const FullDisk full(std::filesystem::file_size(file.string() + "-wal") + 50'000);
        workTogether();
    }
    EXPECT_LT(acknowledged, 240);
    EXPECT_EQ(StoredMails(*backend, id).size(), acknowledged);
}

TEST_F(Storage, TheWrittenSettingsFileExplainsTheRealDefaults) {
    WriteDefaultSettings(folder.Path());
    std::string enabled;
    for (const std::string& line : Split(ReadFile(folder.Path() / SettingsFileName).value(), "\n")) {
        enabled += (line.starts_with('#') && !line.starts_with("# ") ? line.substr(1) : line) + '\n';
    }
    Settings settings = ParseSettings(enabled);
    EXPECT_EQ(std::exchange(settings.bans, {}).at(0).reason, "Cheating");
    EXPECT_EQ(std::exchange(settings.developers, {}).size(), 1);
    EXPECT_EQ(std::exchange(settings.trustedProxies, {}).size(), 1);
    settings.doubleBountyEnd = {};
    EXPECT_EQ(settings, Settings{});
}

TEST(SettingsText, AMistakeIsReportedWithItsLine) {
    for (const std::string line : {"maintenence = true", "maintenance", "maintenance = yes", "arenaRange = -3",
                                   "ban = 0123 tomorrow Cheating"}) {
        EXPECT_THAT([&] { ParseSettings("# fine\n" + line); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
    }
}

}  // namespace
}  // namespace quorvane::server
