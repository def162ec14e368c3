#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/requests.hpp"

namespace quorvane {

struct BackendError;
struct FunctionResult;

/// The one parameter of a server function: a text, a number in decimal, or "True" or "False".
struct CallParameter {
    CallParameter() = default;
    CallParameter(std::string value) : text(std::move(value)) {}
    CallParameter(std::string_view value) : text(value) {}
    CallParameter(const char* value) : text(value) {}
    CallParameter(bool value) : text(value ? "True" : "False") {}
    CallParameter(std::integral auto value) : text(std::to_string(value)) {}

    /// Several values in one: `CallParameter::Join("/", index, code, true)`.
    template <class First, class... Rest>
    static CallParameter Join(std::string_view separator, const First& first, const Rest&... rest) {
        CallParameter joined{first};
        (joined.text.append(separator).append(CallParameter{rest}.text), ...);
        return joined;
    }

    std::string text;
};

/// One call of a server function. Name what you need, in this order:
///
///     Calculator::ExecuteCloudScript("SellItem", {.parameter = index, .loadingPanel = true, .onTrue = CloseWindow});
///
/// The steps run in a later frame, so they must capture by value.
struct ServerCall {
    using Step = std::function<void()>;

    CallParameter parameter;
    /// Covers the screen until the call has ended, in whatever way.
    bool loadingPanel = false;
    /// Sends a lost call again after `Game::RetryTime`, five times at most. The server acts on it only once.
    bool retry = false;
    /// Kept until it is answered: stored in the profile before it is sent, and sent again under its request id every
    /// `Game::RetryTime`, for as long as it takes and after a restart of the game too, while the player is told that
    /// it waits. Later calls wait behind it. For the calls that pay for what the player has done (docs/backend.md).
    bool kept = false;
    /// What a battle's claim proves: the battle that the back end fixed, the player's inputs and what was shown.
    std::optional<request::BattleProof> battle;

    /// Given the answer's lines before `onTrue` or `onFalse` runs, for a caller that reads values from them.
    std::function<void(const std::vector<std::string>& lines)> onLines;
    /// By the function's result, after its lines have been read. A reload that they ask for is still under way.
    Step onTrue;
    Step onFalse;
    /// After either of those.
    Step afterSuccess;
    /// Each time that the request or its answer is lost, before any retry.
    Step onLost;
    /// The call has ended without a result, by a script error or with no retry left. The player has been told.
    Step onFailure;
};

/// A call whose lines mean something to its caller alone. It has no loading panel and no retry.
struct DirectCall {
    CallParameter parameter;
    std::function<void(const std::vector<std::string>& lines)> onLines;
    /// After a script error or a lost answer, which have been reported to the player.
    std::function<void()> onFailure;
};

namespace Calculator {

/// Every change of the player's state goes through here. The answer's lines are acted on first (reward notices,
/// battle gains, "reload"); see result_log.hpp. While `Game::offAccessServer` is set, nothing at all happens.
void ExecuteCloudScript(std::string functionName, ServerCall call = {});
void ExecuteDirectly(std::string functionName, DirectCall call);
/// Sends again the kept calls of the signed-in account that an earlier run of the game left unanswered. Once its
/// records have loaded.
void ResendKeptCalls();

/// Tells the player of an answer's script error. False when it has none.
bool CloudScriptError(const FunctionResult& answer);
/// The error sound and a notice: what is wrong with this machine, that the back end cannot be reached, or that the
/// call failed.
void ShowErrorMessagesBackendError(const BackendError& error);
/// Tells the player of a fault that no retry mends, such as a full disk or an untrusted certificate, with the error
/// sound. False, having done nothing, for any other error.
bool TellMachineFault(const BackendError& error);

/// One step of the retry rule that all requests share: runs `again` after `Game::RetryTime` behind the loading panel,
/// or else tells the player that the server cannot be reached and returns false.
bool RetryErrorResponse(std::function<void()> again);
/// Starts the count of retries afresh and hides the loading panel.
void SuccessServerResponse();

void RenderErrorCode(std::string_view number);
/// Reports a text to the server's log.
void ErrorCountUp(std::string content);

/// Shows a window whose only way out is to quit.
void LoadForceQuitPanel(std::string message);
void ForceQuit();

}  // namespace Calculator
}  // namespace quorvane
