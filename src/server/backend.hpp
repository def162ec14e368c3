#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/log.hpp"
#include "protocol/requests.hpp"
#include "protocol/transport.hpp"
#include "server/account_turns.hpp"
#include "server/claim_replays.hpp"
#include "server/recent_records.hpp"
#include "server/secrets.hpp"
#include "server/services/throttle.hpp"
#include "server/settings.hpp"
#include "server/storage/commit_queue.hpp"
#include "server/storage/database.hpp"
#include "server/world.hpp"

namespace quorvane::server {

class Player;

/// The whole back end. It answers encoded requests from any thread, each in one transaction and after its commit.
class Backend final : public Endpoint {
public:
    struct Options {
        /// Holds the database. Empty keeps it in memory.
        std::filesystem::path folder;
        /// Null loads the tables of the asset folder.
        std::shared_ptr<const Content> content;
        Settings settings;
        /// How many computer-run accounts a database gets if it has none yet.
        int computerAccounts = 100;
        /// Answers a full disk or an unwritable database as such, with its folder. For the back end inside the game,
        /// whose player owns the disk; other players would learn nothing useful from it.
        bool tellsStorageFaults = false;
    };

    /// Throws, with a line fit to show, when the tables or the database cannot be used.
    explicit Backend(Options options);

    /// Takes the encoded answer, on any thread.
    using Reply = std::function<void(std::string)>;
    /// `peer` names the machine that sent the request. The answer goes to `reply` before this returns, or for a request
    /// that checks or hashes a password later, from the thread that did so.
    void Handle(std::string_view request, const std::string& peer, const Reply& reply);
    /// The same, waiting for the answer.
    std::string Handle(std::string_view request, const std::string& peer);
    std::string Exchange(const std::string& request) override { return Handle(request, "local"); }

    enum class FormOutcome : std::uint8_t { Stored, TooMany, Failed };
    /// Stores a web-log form, unless `peer` has sent too many of late or the database fails.
    FormOutcome RecordWebForm(std::string_view text, const std::string& peer);

    // Direct access for tests and tools. Each is a transaction of its own.

    /// The id of the guest account of a device, which is created if need be.
    std::string AccountOfDevice(std::string_view deviceId);
    /// The ids of the accounts of people, oldest first.
    std::vector<std::string> HumanAccounts();
    /// Whether an account was ever made here for a custom id (a guest) or a game-services code.
    bool MadeAccountForSecretOf(std::string_view loginKind);
    /// Reads or changes an account's records. Call `Create` on a player that does not exist yet.
    void WithPlayer(std::string_view accountId, const std::function<void(Player&)>& action);
    void WithWorld(const std::function<void(const World&)>& action);
    void ChangeSettings(const std::function<void(Settings&)>& change);

private:
    struct Envelope;

    template <class Action>
    auto Transact(const Action& action);
    /// Lets `peer` make only so many accounts a minute.
    std::function<bool(const World&)> AccountGateFor(const std::string& peer);
    template <class Request>
    typename Request::Response Serve(const Request& request, const Envelope& envelope);
    Acknowledgement Serve(const request::Ping& request, const Envelope& envelope);
    LoginResult Serve(const request::LoginWithCustomId& request, const Envelope& envelope);
    LoginResult Serve(const request::LoginWithGameServices& request, const Envelope& envelope);
    void Serve(const request::LoginWithEmail& request, const Envelope& envelope, const Reply& reply);
    void Serve(const request::LinkEmail& request, const Envelope& envelope, const Reply& reply);
    /// What `work` encodes, or the error that it throws, in the log's name for `peer`.
    std::string Answered(const std::string& peer, const std::function<std::string()>& work);
    /// A place among the password checks that wait, or the failure TooManyAttempts.
    std::shared_ptr<PasswordChecks::Place> PasswordPlace(const std::string& peer);
    FunctionResult Serve(const request::ExecuteFunction& request, const Envelope& envelope);
    /// A claim's replay of the pending battle `pendingText`, made on this thread or by another request for the same
    /// battle and inputs; null when the claim is not worth one or the battle has had its replays.
    /// Notes the records of the session's player without decoding them in the queue, so that this thread can.
    void NoteRecords(const std::string& token);
    std::shared_ptr<const ReplayedAhead> ReplayOnce(std::string_view pendingText, const request::BattleProof& proof,
                                                    UtcTime claimedAt);
    [[nodiscard]] BackendError StorageFault(const StorageError& problem) const;

    std::shared_ptr<const Content> content_;
    Throttle throttle_;
    RateLimit newAccounts_;
    RateLimit webForms_;
    RateLimit reports_;
    Log::Repeats logRepeats_;
    /// Copies of the settings, for use outside the queue.
    std::atomic<int> logRepeatsPerMinute_;
    std::atomic<int> reportsPerAddressPerDay_;
    RecentRecords recentRecords_;
    ClaimReplays claimReplays_;
    AccountTurns turns_;
    /// A copy of the setting, for the replays made outside the queue.
    std::atomic<bool> battlePace_;
    /// These two are used only inside the queue.
    Settings settings_;
    Database database_;
    bool tellsStorageFaults_;
    CommitQueue queue_{database_};
    /// Last, since its checks use all the rest.
    PasswordChecks passwords_;
};

/// The back end inside the game, on the database and the optional settings file of a profile folder. Unlike a hosted
/// one it credits the stand-in store's packs. In the developers' build every account is a developer's.
std::shared_ptr<Backend> OpenEmbedded(const std::filesystem::path& profile, bool developersBuild = false);

}  // namespace quorvane::server
