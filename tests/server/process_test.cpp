// The real quorvane-server program, stopped gently and otherwise.

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/game.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "protocol/blocking_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane::server {
namespace {

// The number of times the server is started and killed under load. It also sets how many mails
// each claimer needs.
constexpr int Kills = 100;

// Owns one child process and the read end of a pipe from its standard error. The first line of
// that output tells whether the program listens, and at which address.
class ServerProcess {
public:
    /// Returns once the program listens or has ended.
    /// `wrapper` is a command that runs the program, such as one that takes powers away.
    explicit ServerProcess(const std::filesystem::path& folder, std::vector<std::string> wrapper = {}) {
        wrapper.push_back(ProgramFolder() / "quorvane-server");
        wrapper.push_back("--data=" + folder.string());
        // Port 0 lets the system choose a free port, so the real address is known only from the
        // first line of output.
        wrapper.push_back("--listen=127.0.0.1:0");
        std::vector<char*> arguments;
        for (std::string& argument : wrapper) {
            // These pointers lead into the strings of `wrapper`, so it must not change from here
            // until the program is spawned.
            arguments.push_back(argument.data());
        }
        arguments.push_back(nullptr);
        const std::string& program = wrapper.front();
        std::array<int, 2> pipe{};
        // With O_CLOEXEC the child loses both original ends when it executes the program. The copy
        // made onto its standard error does not have the flag and stays open.
        EXPECT_EQ(pipe2(pipe.data(), O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        const int failure = posix_spawnp(&id_, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its own write end, or the read below would never see the end of
        // the output when the program dies without a full line.
        close(pipe[1]);
        output_ = pipe[0];
        if (failure != 0) {
            throw std::runtime_error("Cannot start " + program);
        }
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) {
            firstLine_ += letter;
        }
    }
    // A copy would signal the same process and close the same descriptor a second time.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        // End sets the id to 0. The check matters because kill with id 0 would signal the whole
        // process group of the test.
        if (id_ != 0) {
            End(SIGKILL);
        }
        close(output_);
    }

    [[nodiscard]] const std::string& FirstLine() const { return firstLine_; }
    [[nodiscard]] std::shared_ptr<Endpoint> Connect() const {
        // Throws std::out_of_range if the first line holds no address, as when the program refused
        // to start.
        return ConnectTo(firstLine_.substr(firstLine_.find("http")));
    }

    /// Sends the signal, if any, and returns the exit code; -1 when the program did not exit by itself.
    int End(int signal = 0) {
        // Signal 0 sends nothing, so End() without an argument just waits for a program that ends
        // by itself.
        kill(id_, signal);
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
    std::string firstLine_;
};

/// A player who claims mails of one crystal each. A claim changes the mailbox, the currencies and the stored answers.
class Claimer {
public:
    // Six mails for each round: one claimed by Resume and up to five by Work, so a mail is left
    // for every claim.
    static constexpr int Mails = 6 * Kills;

    Claimer(const std::shared_ptr<Backend>& backend, const std::string& name) {
        CreatePlayer(*backend, "device of " + name, name, [](Player& player) {
            player.SendGifts("", Gains(Mails, {.kind = Gain::Kind::Resource, .code = "crystal"}));
        });
        client_.Reconnect(backend);
        client_.EnterAsGuest("device of " + name, Game::VersionCode);
        // Shows the mails to the player once, which gives them the numbers that all later claims
        // use.
        client_.Ask(request::GetUserData{});
        // Lets go of the backend, so that the client does not keep it open on the folder when the
        // server program starts.
        client_.Reconnect(nullptr);
    }

    /// Checks what has survived, then resends the call that got no answer, as the game would.
    void Resume(std::shared_ptr<Endpoint> endpoint) {
        client_.Reconnect(std::move(endpoint));
        // At most one call was under way at the kill. A difference of 1 means that it was stored
        // but its answer was lost.
        ASSERT_THAT(Crystals() - acknowledged_, ::testing::AnyOf(0, 1));
        Claim();
        ASSERT_EQ(Crystals(), acknowledged_);
    }

    /// Claims until the server dies or this round's share of the mails is used up. Sets `answered` at the first answer.
    void Work(std::atomic<bool>& answered) {
        try {
            for (int claims = 1; claims < Mails / Kills; ++claims) {
                Claim();
                answered = true;
                answered.notify_all();
            }
        } catch (const BackendFailure& failure) {
            EXPECT_EQ(failure.Error().code, BackendError::Code::Unreachable) << failure.what();
            ++interrupted_;
            // Set on failure too. If the server died before any answer, the waiting main thread
            // would otherwise never wake up.
            answered = true;
            answered.notify_all();
        }
    }

    /// Every crystal stands for exactly one mail that is gone.
    void ExpectWhole(Backend& backend) const {
        EXPECT_GT(interrupted_, Kills / 4) << "too few kills met a call under way";
        const int crystals = StoredPlayer(backend, client_.AccountId()).crystal;
        EXPECT_THAT(crystals - acknowledged_, ::testing::AnyOf(0, 1));
        // Crystals and mails must agree: with 481 crystals stored, exactly 119 of the 600 mails
        // may be left, whether 480 or 481 claims were acknowledged.
        EXPECT_EQ(StoredMails(backend, client_.AccountId()).size(), Mails - crystals);
    }

private:
    int Crystals() { return client_.Ask(request::GetCurrencies{}).at("CR").amount; }

    // The count moves on only after an answer, so a claim that was cut off is repeated with the
    // same id and mail number. With 7 acknowledged that is id 1000007 and mail 7; if the server
    // had already stored it, the repeat returns "True" again and adds no crystal.
    void Claim() {
        constexpr std::int64_t FirstClaimId = 1'000'000;
        const request::ExecuteFunction claim{.requestId = FirstClaimId + acknowledged_,
                                             .name = "GetCrystalMailBox",
                                             .parameter = std::to_string(acknowledged_)};
        EXPECT_EQ(client_.Ask(claim).result, "True");
        ++acknowledged_;
    }

    BlockingClient client_{nullptr};
    int acknowledged_ = 0;
    int interrupted_ = 0;
};

Backend::Options OptionsFor(const TemporaryFolder& folder) {
    return {.folder = folder.Path(), .content = SharedContent(), .computerAccounts = 1};
}

TEST(ServerProgram, StopsCleanlyOnSigtermAndRefusesASecondInstance) {
    const TemporaryFolder folder;
    ServerProcess server(folder.Path());
    BlockingClient client(server.Connect());
    client.EnterAsGuest("a device", Game::VersionCode);
    EXPECT_EQ(client.Ask(request::GetLeaderboard{.name = "Tower", .count = 100}).size(), 100);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / SettingsFileName));

    ServerProcess second(folder.Path());
    EXPECT_THAT(second.FirstLine(), ::testing::HasSubstr("already running"));
    // The second program has given up by itself, so no signal is sent and its own exit code is
    // seen.
    EXPECT_EQ(second.End(), 1);
    EXPECT_EQ(server.End(SIGTERM), 0);
    const std::string log = ReadFile(folder.Path() / "server.log").value_or("");
    EXPECT_THAT(log, ::testing::HasSubstr("Listening on"));
    EXPECT_THAT(log, ::testing::HasSubstr("Stopping"));
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("already running"))) << "the second instance kept out of it";
}

TEST(ServerProgram, AnUnwritableDatabaseStopsTheStartWithOneClearLine) {
    const TemporaryFolder folder;
    // The temporary backend creates the database and is gone at the end of this statement, before
    // the file becomes read-only.
    CreatePlayer(*std::make_shared<Backend>(OptionsFor(folder)), "device", "Player");
    std::filesystem::permissions(folder.Path() / DatabaseFileName, std::filesystem::perms::owner_read);
    // As root the program could write the file all the same.
    ServerProcess server(folder.Path(), {"setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner"});
    EXPECT_THAT(server.FirstLine(), ::testing::HasSubstr((folder.Path() / DatabaseFileName).string() +
                                                         " cannot be written: the file is read-only"));
    EXPECT_EQ(server.End(), 1);
}

TEST(ServerProgram, KilledUnderLoadItKeepsEveryAcknowledgedCallAndNoHalfOne) {
    const TemporaryFolder folder;
    // The block ends the life of this backend before the first server opens the same folder.
    std::vector<Claimer> claimers;
    {
        const auto backend = std::make_shared<Backend>(OptionsFor(folder));
        for (const char* name : {"First", "Second", "Third", "Fourth"}) {
            claimers.emplace_back(backend, name);
        }
    }
    for (int round = 1; round <= Kills && !HasFailure(); ++round) {
        ServerProcess server(folder.Path());
        for (Claimer& claimer : claimers) {
            claimer.Resume(server.Connect());
        }
        // The kill comes at a random moment shortly after the first answer, however fast the machine is.
        std::atomic<bool> answered = false;
        // Declared after `answered`, so it is destroyed first and joins the threads while the flag
        // they use still exists. The kill comes before that and ends the calls still waiting.
        std::vector<std::jthread> load;
        for (Claimer& claimer : claimers) {
            load.emplace_back([&] { claimer.Work(answered); });
        }
        answered.wait(false);
        std::this_thread::sleep_for(std::chrono::microseconds{GameRandom().Between(0, 8000)});
        server.End(SIGKILL);
    }
    Backend backend(OptionsFor(folder));
    for (const Claimer& claimer : claimers) {
        claimer.ExpectWhole(backend);
    }
}

}  // namespace
}  // namespace quorvane::server
