#include "backend/gateway.hpp"

#include <algorithm>
#include <deque>
#include <memory>

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/get_server_data.hpp"
#include "backend/kept_calls.hpp"
#include "backend/machine_texts.hpp"
#include "backend/notices.hpp"
#include "backend/result_log.hpp"
#include "backend/steps.hpp"
#include "battleflow/results/leaving.hpp"
#include "data/game.hpp"
#include "engine/text/rich_text.hpp"
#include "platform/device.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Calculator {
namespace {

constexpr int MaxRetries = 5;

struct PendingCall : ServerCall {
    std::string functionName;
    /// A kept call as it was stored; absent for any other.
    std::optional<request::ExecuteFunction> keptRequest;
};

using CallPtr = std::shared_ptr<const PendingCall>;

/// Kept calls go out one at a time, in the order in which they were made, and while one waits for its answer every
/// later call waits behind it, so that nothing done meanwhile, such as beginning the next battle, overtakes it.
struct SendingOrder {
    bool keptOut = false;
    std::deque<CallPtr> waiting;
    /// The kept calls of this run that have not ended, so that a second resumption sends none of them twice.
    std::vector<std::int64_t> keptIds;
    /// The kept call whose wait the player has been told of with a sound.
    std::int64_t toldOf = 0;
};

SendingOrder order;
const ResetAtShutdown Reset{order};

void Send(const CallPtr& call);
Routine RunAfterRetryTime(std::function<void()> again);

bool IsKeptInThisRun(std::int64_t requestId) {
    return std::ranges::count(order.keptIds, requestId) != 0;
}

void Dispatch(CallPtr call) {
    if (call->keptRequest && !IsKeptInThisRun(call->keptRequest->requestId)) {
        order.keptIds.push_back(call->keptRequest->requestId);
    }
    if (order.keptOut) {
        if (call->loadingPanel) {
            OnLoadingPanel();
        }
        order.waiting.push_back(std::move(call));
        return;
    }
    order.keptOut = call->keptRequest.has_value();
    Send(call);
}

/// Lets the calls that waited behind it go, up to the next kept one.
void EndKept(const PendingCall& call) {
    std::erase(order.keptIds, call.keptRequest->requestId);
    order.keptOut = false;
    while (!order.keptOut && !order.waiting.empty()) {
        CallPtr next = std::move(order.waiting.front());
        order.waiting.pop_front();
        Dispatch(std::move(next));
    }
}

bool TakesTheAccount(const FunctionResult& answer) {
    return std::ranges::count(answer.logs, BackendText::DeviceTaken) != 0;
}

ServerCall::Step StepFor(const ServerCall& call, std::string_view result) {
    if (result == "True") {
        return call.onTrue;
    }
    return result == "False" ? call.onFalse : nullptr;
}

void HandleAnswer(const PendingCall& call, const FunctionResult& answer) {
    if (call.keptRequest && !TakesTheAccount(answer)) {
        // A session that has lost its account leaves the call to this device's next sign-in.
        Guarded("Forgetting an answered call", [&] { KeptCalls::Forget(call.keptRequest->requestId); });
    }
    if (CloudScriptError(answer)) {
        RunSteps(call.functionName, {OffLoadingPanel, call.onFailure});
    } else if (TakesTheAccount(answer)) {
        // The window that only quits says all there is to say.
        CloudScriptResultLog lines;
        RunSteps(call.functionName, {[&] { lines.Read(answer.logs); }, SuccessServerResponse});
    } else {
        CloudScriptResultLog lines;
        const ServerCall::Step readValues = call.onLines ? [&] { call.onLines(answer.logs); } : ServerCall::Step{};
        RunSteps(call.functionName, {[&] { lines.Read(answer.logs); }, readValues, StepFor(call, answer.result),
                                     call.afterSuccess, SuccessServerResponse, [&] { lines.ShowGains(); }});
    }
    if (call.keptRequest) {
        EndKept(call);
    }
}

/// A kept call is never given up: the player is told that it waits, and it goes out again.
void KeepWaiting(const CallPtr& call, const BackendError& error) {
    if (call->loadingPanel) {
        OffLoadingPanel();
    }
    if (TellMachineFault(error)) {
        // This run would only meet the same disk or the same certificate again; the next one sends it.
        EndKept(*call);
        RunSteps(call->functionName, {call->onFailure});
        return;
    }
    if (std::exchange(order.toldOf, call->keptRequest->requestId) != call->keptRequest->requestId) {
        Notices::Problem("보상보관중");
    } else {
        Notices::Say("보상보관중");
    }
    StartRoutine(RunAfterRetryTime([call] { Send(call); }));
}

void HandleLoss(const CallPtr& call, const BackendError& error) {
    RunSteps(call->functionName, {call->onLost});
    if (call->keptRequest) {
        KeepWaiting(call, error);
        return;
    }
    if (TellMachineFault(error)) {
        // Sending it again would only meet the same disk or the same certificate.
        OffLoadingPanel();
    } else if (!call->retry) {
        OffLoadingPanel();
        Notices::Problem("문제발생");
    } else if (RetryErrorResponse([call] { Send(call); })) {
        return;
    }
    RunSteps(call->functionName, {call->onFailure});
}

void Send(const CallPtr& call) {
    if (call->loadingPanel) {
        OnLoadingPanel();
    }
    const auto onAnswer = [call](const FunctionResult& answer) { HandleAnswer(*call, answer); };
    const auto onLoss = [call](const BackendError& error) { HandleLoss(call, error); };
    if (call->keptRequest) {
        Connection::Client().ExecuteKept(*call->keptRequest, onAnswer, onLoss);
    } else {
        Connection::Client().ExecuteClaim(call->functionName, call->parameter.text, call->battle, onAnswer, onLoss);
    }
}

/// Stored before it is sent; a profile that cannot be written leaves it a call like any other.
std::optional<request::ExecuteFunction> Kept(const std::string& functionName, const ServerCall& call) {
    request::ExecuteFunction request{
        .name = functionName,
        .parameter = call.parameter.text.empty() ? std::nullopt : std::optional(call.parameter.text),
        .battle = call.battle};
    try {
        return KeptCalls::Keep(Connection::Client().AccountId(), std::move(request));
    } catch (const std::exception& fault) {
        Log::Warning("The call {} cannot be kept: {}", functionName, fault.what());
        return std::nullopt;
    }
}

Routine RunAfterRetryTime(std::function<void()> again) {
    co_await WaitRealSeconds{Game::RetryTime};
    again();
}

}  // namespace

void ExecuteCloudScript(std::string functionName, ServerCall call) {
    if (Game::offAccessServer) {
        return;
    }
    std::optional<request::ExecuteFunction> kept = call.kept ? Kept(functionName, call) : std::nullopt;
    Dispatch(
        std::make_shared<const PendingCall>(PendingCall{std::move(call), std::move(functionName), std::move(kept)}));
}

void ResendKeptCalls() {
    const ServerCall arrived{.onTrue = [] { Notices::Success("보관보상도착"); },
                             .afterSuccess = [] { GetServerData::GetAllData({.renderInventory = true}); }};
    for (KeptCalls::Kept& kept : KeptCalls::Stored()) {
        const std::int64_t id = kept.request.requestId;
        if (kept.accountId == Connection::Client().AccountId() && !IsKeptInThisRun(id)) {
            std::string name = kept.request.name;
            Dispatch(
                std::make_shared<const PendingCall>(PendingCall{arrived, std::move(name), std::move(kept.request)}));
        }
    }
}

void ExecuteDirectly(std::string functionName, DirectCall call) {
    const auto onAnswer = [call](const FunctionResult& answer) {
        if (CloudScriptError(answer)) {
            RunSteps("A failed call", {call.onFailure});
        } else if (call.onLines) {
            call.onLines(answer.logs);
        }
    };
    const auto onError = [onFailure = call.onFailure](const BackendError& error) {
        ShowErrorMessagesBackendError(error);
        RunSteps("A lost call", {onFailure});
    };
    Connection::Client().ExecuteFunction(std::move(functionName), call.parameter.text, onAnswer, onError);
}

bool CloudScriptError(const FunctionResult& answer) {
    if (!answer.error) {
        return false;
    }
    Log::Developer("{}: {}", answer.error->code, answer.error->message);
    if (answer.error->code == BackendText::RequestError) {
        Notices::Problem("잠시후시도바람");
        if (Objects::battlePanel.IsShown()) {
            StartRoutine(Battle::Out());
        }
    } else if (answer.error->code == BackendText::InternalError) {
        Notices::Problem("데이터받기실패");
    }
    return true;
}

void ShowErrorMessagesBackendError(const BackendError& error) {
    if (TellMachineFault(error)) {
        return;
    }
    SoundManager::Error();
    // As a lost call that is not sent again is told.
    Notices::Say(error.code == BackendError::Code::Unreachable ? "네트워크불안정" : "문제발생");
}

bool TellMachineFault(const BackendError& error) {
    const std::string text = MachineTexts::ForError(error);
    if (text.empty()) {
        return false;
    }
    Log::Warning("{}", error.Line());
    SoundManager::Error();
    if (Objects::notificationObject) {
        Notification::LongRender(Inert(text));
    } else {
        // Before the main scene a notice stays until the next, so a long one would keep every later one out.
        Notification::Show(Inert(text));
    }
    return true;
}

bool RetryErrorResponse(std::function<void()> again) {
    if (Game::retryCount >= MaxRetries) {
        Game::retryCount = 0;
        OffLoadingPanel();
        Notices::Problem("서버연결에러");
        return false;
    }
    ++Game::retryCount;
    OnLoadingPanel();
    StartRoutine(RunAfterRetryTime(std::move(again)));
    return true;
}

void SuccessServerResponse() {
    Game::retryCount = 0;
    OffLoadingPanel();
}

void RenderErrorCode(std::string_view number) {
    SoundManager::Error();
    Notification::Show(fmt::format("ErrorCode : {}", number));
}

void ErrorCountUp(std::string content) {
    ExecuteCloudScript("ErrorCount", {.parameter = std::move(content)});
}

void LoadForceQuitPanel(std::string message) {
    // Both scenes have one. Only the main scene's is registered.
    const Node window = Named("ForceQuitWindow");
    window.Child("text").SetText(std::move(message));
    if (Objects::forceQuitPanel) {
        OnPanel(window);
    } else {
        window.Show();
    }
}

void ForceQuit() {
    Device::Quit();
}

}  // namespace quorvane::Calculator
