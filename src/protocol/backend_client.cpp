/*
 * Encodes typed requests for a transport and routes each decoded answer to its handlers. The
 * request methods all end in Send, which packs the handlers into the callback it gives the
 * transport; Poll drives the transport, reports requests that could not be encoded and sends
 * probes while the back end is lost. A sign-in stores the token that later requests carry.
 * Function calls also consult a list of failed calls, so that a repeat goes out under its old
 * request id. The callbacks hold a plain pointer to this client, so it must outlive any polling of
 * the transport that can still run them.
 */
#include "protocol/backend_client.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/log.hpp"
#include "protocol/wire.hpp"

namespace quorvane {
namespace {

using Code = BackendError::Code;

/// After this long, the same call again is a new wish of the player and not a retry.
constexpr std::chrono::seconds RetryWindow{60};
constexpr std::chrono::seconds ProbeInterval{5};

// An empty std::function would throw when called, so it is skipped. The guard also matters to
// Send: a BackendFailure thrown by an answer handler would otherwise reach Send's catch block and
// run the error handler as well.
template <typename Value>
void RunHandler(const std::function<void(const Value&)>& handler, const Value& value) {
    if (handler) {
        Guarded("Handling an answer of the back end", [&] { handler(value); });
    }
}

}  // namespace

template <typename Request>
void BackendClient::Send(const Request& request, OnAnswer<typename Request::Response> onAnswer, OnError onError) {
    std::string encoded;
    try {
        // The token is read now, so a request sent before a sign-in is answered still carries the
        // earlier token.
        encoded = wire::EncodeRequest(request, token_);
        wire::Expect(encoded.size() <= request::MaxBytes, "the request is too large");
    } catch (const BackendFailure& failure) {
        // Queued instead of reported here, so that the error handler does not run inside the
        // caller's own call. The handler is moved away, which is why the function must return
        // before the transport callback takes it.
        unsent_.emplace_back([onError = std::move(onError), error = failure.Error()] { RunHandler(onError, error); });
        return;
    }
    transport_->Send(std::move(encoded),
                     [this, onAnswer = std::move(onAnswer), onError = std::move(onError)](const std::string& answer) {
                         // An answer that reports an error, such as a bad request, still shows
                         // that the back end is there. Only a failure with the code Unreachable
                         // takes this back below.
                         reachable_ = true;
                         nextProbe_.reset();
                         try {
                             RunHandler(onAnswer, wire::DecodeAnswer<typename Request::Response>(answer));
                         } catch (const BackendFailure& failure) {
                             if (failure.Error().code == Code::Unreachable) {
                                 reachable_ = false;
                                 // Counted from the moment the loss is delivered: a loss seen at
                                 // 100 s allows the next probe from 105 s on.
                                 nextProbe_ = Clock::Monotonic() + ProbeInterval;
                             }
                             // The request's own error handler is skipped, so a function call
                             // refused this way is not remembered for a retry either. Without a
                             // registered handler the error goes to the request as usual.
                             if (failure.Error().code == Code::DeviceTaken && onDeviceTaken_) {
                                 Guarded("Handling a taken account", onDeviceTaken_);
                                 return;
                             }
                             RunHandler(onError, failure.Error());
                         }
                     });
}

void BackendClient::Poll() {
    // Taken out before any handler runs. A handler that sends another request which cannot be
    // encoded then adds to the fresh list, not to the one being walked, and that failure waits for
    // the next Poll.
    const auto unsent = std::exchange(unsent_, {});
    transport_->Poll();
    for (const auto& report : unsent) {
        report();
    }
    if (nextProbe_ && *nextProbe_ <= Clock::Monotonic()) {
        // Cleared before sending, so that later frames do not start a second probe while this one
        // is under way. If the probe is lost too, Send's callback sets the next time.
        nextProbe_.reset();
        // Needs no handlers: the callback in Send updates the reachability by itself.
        Send(request::Ping{}, {}, {});
    }
}

// Wraps the caller's handler so that the session is in place before it runs and can send requests
// with the new token. A failed sign-in does not come here and leaves the earlier session as it
// was. Remembered calls are dropped, so none of their ids is reused in the new session, while the
// id counter runs on.
BackendClient::OnAnswer<LoginResult> BackendClient::StartingSession(OnAnswer<LoginResult> onAnswer) {
    return [this, onAnswer = std::move(onAnswer)](const LoginResult& login) {
        token_ = login.token;
        accountId_ = login.accountId;
        unanswered_.clear();
        RunHandler(onAnswer, login);
    };
}

void BackendClient::LoginWithCustomId(std::string customId, OnAnswer<LoginResult> onAnswer, OnError onError) {
    Send(request::LoginWithCustomId{std::move(customId)}, StartingSession(std::move(onAnswer)), std::move(onError));
}

void BackendClient::LoginWithGameServices(std::string serverAuthCode, OnAnswer<LoginResult> onAnswer, OnError onError) {
    Send(request::LoginWithGameServices{std::move(serverAuthCode)}, StartingSession(std::move(onAnswer)),
         std::move(onError));
}

void BackendClient::LoginWithEmail(std::string email, std::string password, OnAnswer<LoginResult> onAnswer,
                                   OnError onError) {
    Send(request::LoginWithEmail{.email = std::move(email), .password = std::move(password)},
         StartingSession(std::move(onAnswer)), std::move(onError));
}

void BackendClient::LinkEmail(std::string userName, std::string email, std::string password,
                              OnAnswer<Acknowledgement> onAnswer, OnError onError) {
    Send(
        request::LinkEmail{.userName = std::move(userName), .email = std::move(email), .password = std::move(password)},
        std::move(onAnswer), std::move(onError));
}

void BackendClient::SetDisplayName(std::string name, OnAnswer<Acknowledgement> onAnswer, OnError onError) {
    Send(request::SetDisplayName{std::move(name)}, std::move(onAnswer), std::move(onError));
}

void BackendClient::GetAccountInfo(OnAnswer<AccountInfo> onAnswer, OnError onError) {
    Send(request::GetAccountInfo{}, std::move(onAnswer), std::move(onError));
}

void BackendClient::GetTitleData(OnAnswer<KeyedTexts> onAnswer, OnError onError) {
    Send(request::GetTitleData{}, std::move(onAnswer), std::move(onError));
}

void BackendClient::GetUserData(OnAnswer<KeyedTexts> onAnswer, OnError onError) {
    Send(request::GetUserData{}, std::move(onAnswer), std::move(onError));
}

void BackendClient::GetUserDataOf(std::string accountId, OnAnswer<KeyedTexts> onAnswer, OnError onError) {
    // The same request as for the player's own data, told apart by the account id.
    Send(request::GetUserData{std::move(accountId)}, std::move(onAnswer), std::move(onError));
}

void BackendClient::GetCurrencies(OnAnswer<Currencies> onAnswer, OnError onError) {
    Send(request::GetCurrencies{}, std::move(onAnswer), std::move(onError));
}

void BackendClient::GetLeaderboard(std::string_view name, int start, int count, OnAnswer<Leaderboard> onAnswer,
                                   OnError onError) {
    Send(request::GetLeaderboard{.name = std::string(name), .start = start, .count = count}, std::move(onAnswer),
         std::move(onError));
}

void BackendClient::GetLeaderboardAroundPlayer(std::string_view name, int count, OnAnswer<Leaderboard> onAnswer,
                                               OnError onError) {
    Send(request::GetLeaderboardAroundPlayer{.name = std::string(name), .count = count}, std::move(onAnswer),
         std::move(onError));
}

void BackendClient::ExecuteFunction(std::string name, std::string parameter, OnAnswer<FunctionResult> onAnswer,
                                    OnError onError) {
    ExecuteClaim(std::move(name), std::move(parameter), std::nullopt, std::move(onAnswer), std::move(onError));
}

void BackendClient::ExecuteClaim(std::string name, std::string parameter, std::optional<request::BattleProof> battle,
                                 OnAnswer<FunctionResult> onAnswer, OnError onError) {
    // Each battle is claimed once, so the claim of the next battle of a run is a new call and never a retry.
    std::string retryKey = battle ? fmt::format("{}\n{}", parameter, battle->id) : parameter;
    // The battle is moved into the request, so the retry key had to be built from its id first:
    // parameter "3" and battle 41 give "3\n41". The name is copied because the record below still
    // needs it.
    const request::ExecuteFunction request{.requestId = RequestIdFor(name, retryKey),
                                           .name = name,
                                           .parameter = parameter.empty() ? std::nullopt : std::optional(parameter),
                                           .battle = std::move(battle)};
    UnansweredCall call{.name = std::move(name), .parameter = std::move(retryKey), .requestId = request.requestId};
    Send(request, std::move(onAnswer),
         [this, call = std::move(call), onError = std::move(onError)](const BackendError& error) {
             // Remembered before the error handler runs, so a handler that repeats the call at
             // once already finds the old id. The time is that of the failure, not of the sending.
             unanswered_.push_back(call);
             unanswered_.back().failedAt = Clock::Monotonic();
             RunHandler(onError, error);
         });
}

void BackendClient::ExecuteKept(const request::ExecuteFunction& request, OnAnswer<FunctionResult> onAnswer,
                                OnError onError) {
    // Bypasses the list of unanswered calls: the id in the request is used as given and a failure
    // is not remembered here.
    Send(request, std::move(onAnswer), std::move(onError));
}

void BackendClient::ForgetUnanswered(const std::string& name) {
    // Matches the name alone, so calls of this function with different parameters are all dropped.
    std::erase_if(unanswered_, [&](const auto& call) { return call.name == name; });
}

// Old failures are dropped first, so the search finds only those that still count as retries. A
// call that failed at 100 s keeps its id when repeated at 160 s, but gets a new one at 161 s.
std::int64_t BackendClient::RequestIdFor(const std::string& name, const std::string& parameter) {
    std::erase_if(unanswered_, [](const auto& call) { return Clock::Monotonic() - call.failedAt > RetryWindow; });
    const auto retried = std::ranges::find_if(
        unanswered_, [&](const auto& call) { return call.name == name && call.parameter == parameter; });
    if (retried == unanswered_.end()) {
        // Incremented before use, so the first id is 1.
        return ++lastRequestId_;
    }
    // Copied before the erase, which invalidates the iterator. If the retry fails as well,
    // ExecuteClaim's error handler adds the call again with a new time, and the window starts
    // over.
    const std::int64_t requestId = retried->requestId;
    unanswered_.erase(retried);
    return requestId;
}

}  // namespace quorvane
