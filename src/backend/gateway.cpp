#include "backend/gateway.hpp"

#include <memory>

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/machine_texts.hpp"
#include "backend/notices.hpp"
#include "backend/result_log.hpp"
#include "backend/steps.hpp"
#include "battleflow/results/leaving.hpp"
#include "data/game.hpp"
#include "engine/text/rich_text.hpp"
#include "platform/device.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Calculator {
namespace {

constexpr int MaxRetries = 5;

struct PendingCall : ServerCall {
    std::string functionName;
};

using CallPtr = std::shared_ptr<const PendingCall>;

void Send(const CallPtr& call);

ServerCall::Step StepFor(const ServerCall& call, std::string_view result) {
    if (result == "True") {
        return call.onTrue;
    }
    return result == "False" ? call.onFalse : nullptr;
}

void HandleAnswer(const PendingCall& call, const FunctionResult& answer) {
    if (CloudScriptError(answer)) {
        RunSteps(call.functionName, {OffLoadingPanel, call.onFailure});
        return;
    }
    CloudScriptResultLog lines;
    const ServerCall::Step readValues = call.onLines ? [&] { call.onLines(answer.logs); } : ServerCall::Step{};
    RunSteps(call.functionName, {[&] { lines.Read(answer.logs); }, readValues, StepFor(call, answer.result),
                                 call.afterSuccess, SuccessServerResponse, [&] { lines.ShowGains(); }});
}

void HandleLoss(const CallPtr& call, const BackendError& error) {
    RunSteps(call->functionName, {call->onLost});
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
    Connection::Client().ExecuteClaim(
        call->functionName, call->parameter.text, call->battle,
        [call](const FunctionResult& answer) { HandleAnswer(*call, answer); },
        [call](const BackendError& error) { HandleLoss(call, error); });
}

Routine RunAfterRetryTime(std::function<void()> again) {
    co_await WaitRealSeconds{Game::RetryTime};
    again();
}

}  // namespace

void ExecuteCloudScript(std::string functionName, ServerCall call) {
    if (!Game::offAccessServer) {
        Send(std::make_shared<const PendingCall>(PendingCall{std::move(call), std::move(functionName)}));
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
