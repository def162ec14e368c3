#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "protocol/messages.hpp"
#include "protocol/requests.hpp"
#include "protocol/transport.hpp"

namespace quorvane {

/// The back end's services as the game sees them. Every request returns at once, and exactly one of its two handlers
/// runs in a later Poll. Either handler may be empty; what a handler throws is logged.
class BackendClient {
public:
    template <typename Response>
    using OnAnswer = std::function<void(const Response&)>;
    using OnError = std::function<void(const BackendError&)>;

    explicit BackendClient(std::shared_ptr<Transport> transport) : transport_(std::move(transport)) {}
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;
    ~BackendClient() = default;

    /// Delivers the answers that have arrived. Call it once, at the start of every frame.
    void Poll();

    [[nodiscard]] bool IsSignedIn() const { return !token_.empty(); }
    /// The account of the latest sign-in; empty before.
    [[nodiscard]] const std::string& AccountId() const { return accountId_; }
    /// False from a lost request until the next answer. Meanwhile Poll probes the back end every few seconds.
    [[nodiscard]] bool IsReachable() const { return reachable_; }

    /// These two create the account on first use.
    void LoginWithCustomId(std::string customId, OnAnswer<LoginResult> onAnswer, OnError onError);
    void LoginWithGameServices(std::string serverAuthCode, OnAnswer<LoginResult> onAnswer, OnError onError);
    void LoginWithEmail(std::string email, std::string password, OnAnswer<LoginResult> onAnswer, OnError onError);

    void LinkEmail(std::string userName, std::string email, std::string password, OnAnswer<Acknowledgement> onAnswer,
                   OnError onError);
    /// Fails with NameNotAvailable when the name is taken or not allowed.
    void SetDisplayName(std::string name, OnAnswer<Acknowledgement> onAnswer, OnError onError);
    void GetAccountInfo(OnAnswer<AccountInfo> onAnswer, OnError onError);

    /// The fourteen table texts.
    void GetTitleData(OnAnswer<KeyedTexts> onAnswer, OnError onError);
    /// The player's own records. The mail numbers of later claims count in the "MailBox" of the latest answer.
    void GetUserData(OnAnswer<KeyedTexts> onAnswer, OnError onError);
    /// Another player's "PlayerData", "Characters" and "ArenaScore".
    void GetUserDataOf(std::string accountId, OnAnswer<KeyedTexts> onAnswer, OnError onError);
    void GetCurrencies(OnAnswer<Currencies> onAnswer, OnError onError);

    void GetLeaderboard(std::string_view name, int start, int count, OnAnswer<Leaderboard> onAnswer, OnError onError);
    void GetLeaderboardAroundPlayer(std::string_view name, int count, OnAnswer<Leaderboard> onAnswer, OnError onError);

    /// Calls a server function; an empty parameter is sent as none. Calling again with the same name and parameter
    /// soon after a lost answer counts as a retry, and the back end acts only once.
    void ExecuteFunction(std::string name, std::string parameter, OnAnswer<FunctionResult> onAnswer, OnError onError);
    /// The same for a battle's claim, which carries the battle's proof.
    void ExecuteClaim(std::string name, std::string parameter, std::optional<request::BattleProof> battle,
                      OnAnswer<FunctionResult> onAnswer, OnError onError);
    /// A call that its caller keeps until it is answered, sent as it stands, under its own request id, however often.
    void ExecuteKept(const request::ExecuteFunction& request, OnAnswer<FunctionResult> onAnswer, OnError onError);
    /// The next call of this function is a new one, even with the parameter of one that got no answer.
    void ForgetUnanswered(const std::string& name);

    /// Runs in place of a request's own error handler when another device has taken the account from this session.
    void OnDeviceTaken(std::function<void()> handler) { onDeviceTaken_ = std::move(handler); }

private:
    struct UnansweredCall {
        std::string name;
        /// The parameter, and the battle that a claim names.
        std::string parameter;
        std::int64_t requestId = 0;
        Seconds failedAt{0};
    };

    template <typename Request>
    void Send(const Request& request, OnAnswer<typename Request::Response> onAnswer, OnError onError);
    OnAnswer<LoginResult> StartingSession(OnAnswer<LoginResult> onAnswer);
    std::int64_t RequestIdFor(const std::string& name, const std::string& parameter);

    std::shared_ptr<Transport> transport_;
    std::string token_;
    std::string accountId_;
    std::int64_t lastRequestId_ = 0;
    std::vector<UnansweredCall> unanswered_;
    /// Failures of requests that could not be sent, kept for the next Poll.
    std::vector<std::function<void()>> unsent_;
    bool reachable_ = true;
    /// Absent while the back end is reachable or a probe is under way.
    std::optional<Seconds> nextProbe_;
    std::function<void()> onDeviceTaken_;
};

}  // namespace quorvane
