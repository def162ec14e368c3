// The ways out of the game: quitting, logging out and deleting the account.

#include "backend/account/quit.hpp"

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "backend/login/login_process.hpp"
#include "backend/logs/web_logging.hpp"
#include "backend/notices.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr float QuitDelay = 0.19F;
constexpr float LogoutDelay = 0.5F;
constexpr int PressesToDelete = 30;

// Presses add up without a time limit, however far apart they are.
int deletionPresses = 0;
const ResetAtShutdown Reset{deletionPresses};

Routine Quitquit() {
    Calculator::DownSizingAndSetActiveFalseObject(Objects::quitWindow);
    // Real seconds, which leave the window time to shrink before the game closes.
    co_await WaitRealSeconds{QuitDelay};
    Calculator::ForceQuit();
}

// The login is forgotten before the server is asked, so it stays forgotten even if QuitProcess
// then fails and the game remains open.
Routine LogoutProcess() {
    LoginProcess::ForgetLogin();
    co_await WaitSeconds{LogoutDelay};
    Quit::QuitProcess();
}

void DeleteAccount() {
    // The first press shows 30 - 1 = 29 left and the 29th shows 1; the 30th goes on to delete.
    if (++deletionPresses < PressesToDelete) {
        SoundManager::Error();
        Notification::Show(
            Localize::Pattern("표시:쉼표", PressesToDelete - deletionPresses, Localize::Get("삭제확인")));
        return;
    }
    // If the deletion fails, it takes thirty new presses to ask again.
    deletionPresses = 0;
    WebLogging::Post("DeleteAccount", "DeleteAccount");
    // The game may have closed before the form's turn would come.
    WebLogging::Flush();
    // The saved login goes only once the server has answered "True"; any other outcome leaves it
    // and keeps the game open.
    const auto onDeleted = [] {
        LoginProcess::ForgetLogin();
        Calculator::ForceQuit();
    };
    Calculator::ExecuteCloudScript("DeletePlayerAccount",
                                   {.onTrue = onDeleted, .onFalse = [] { Notices::Problem("문제발생"); }});
}

const Handlers QuitHandlers{
    {"Quit.OnClick", Quit::QuitProcess},
    {"Quit.JustQuit", Calculator::ForceQuit},
    {"Logout.OnClick", [] { StartRoutine(LogoutProcess()); }},
    {"DeleteAccount.OnClick", DeleteAccount},
};

}  // namespace

// Any answer without a script error closes the game, whether its result is "True" or not, because
// the step hangs on afterSuccess. A failure reveals the JustQuit button, which is bound to
// ForceQuit and asks no server.
void Quit::QuitProcess() {
    Calculator::ExecuteCloudScript("DeleteDeviceInfo",
                                   {.afterSuccess = [] { StartRoutine(Quitquit()); },
                                    .onFailure = [] { Objects::quitWindow.Child("JustQuit").Show(); }});
}

void Quit::ReleaseDevice() {
    // Goes straight to the client and not through the gateway, so it neither queues behind a kept
    // call nor shows a panel.
    if (Connection::Client().IsSignedIn()) {
        Connection::Client().ExecuteFunction("DeleteDeviceInfo", "", {}, {});
    }
}

}  // namespace quorvane
