/*
 * Carries a sign-in from a button to the main scene. A login by device id, by the second profile
 * secret or by e-mail ends in OnLogin or in an error handler. LoginSuccess then chains
 * CheckDevice, Access and LoginFx, each started only when the one before has succeeded. The flag
 * signingIn is the gate that the sign-ins share: it stays set along the whole chain until
 * EndAttempt or LoginFx clears it. A lost profile secret leaves this path through TellLost and
 * comes back through StartAnew.
 */
#include "backend/login/login_process.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "backend/login/encrypt_manager.hpp"
#include "backend/machine_texts.hpp"
#include "data/game.hpp"
#include "data/time_texts.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/toggle.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/preferences.hpp"
#include "platform/profile.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::LoginProcess {
namespace {

constexpr float LeavingSeconds = 1;

bool emailLogined = false;
bool signingIn = false;
/// The profile secret whose loss the player is being told of.
std::string lostSecret;
const ResetAtShutdown Reset{emailLogined, signingIn, lostSecret};

Node EmailPanel() {
    return Named("EmailLoginPanel");
}

Node EmailInput() {
    return EmailPanel().Child("window/InputEmail");
}

Node PasswordInput() {
    return EmailPanel().Child("window/InputPassword");
}

void SetButtonsEnabled(bool enabled) {
    for (const Node button : Tagged("SignIn")) {
        button.SetInteractable(enabled);
    }
}

// Undoes BeginAttempt. A failure path has to come through here, because the sign-in handlers
// return at once while signingIn is set.
void EndAttempt() {
    signingIn = false;
    SetButtonsEnabled(true);
    Calculator::OffLoadingPanel();
}

void AskToRetry() {
    emailLogined = false;
    EndAttempt();
    Notification::Show(RetryPlease());
    SoundManager::Error();
}

/// `report` ends in a line break, the reason, ": " and the end of the ban. The reason keeps its line break.
std::string BanNotice(std::string_view message, std::string_view report) {
    // The report must contain the Banned text, which LoginError checks first; without it find
    // would give npos and the offset would be meaningless. The last ": " is the divider, so a
    // reason may hold one itself: "Spam: links: 2031-05-01T12:00:00Z" splits into "Spam: links"
    // and the time.
    const std::string_view details = report.substr(report.find(BackendText::Banned) + BackendText::Banned.size());
    const std::size_t split = details.rfind(": ");
    const auto end = split == std::string_view::npos ? std::nullopt : ParseIsoTime(details.substr(split + 2));
    // Without a divider, or with an end that does not parse as a time, the player sees the details
    // as they came, only trimmed.
    if (!end) {
        return fmt::format("{}\n{}", message, Trim(details));
    }
    return fmt::format("{}\n{} : {}", message, details.substr(0, split), FormatLocalMinute(*end));
}

Routine LoginFx() {
    Named("Notification").Hide();
    // The fade and the wait use the same length, so the scene changes just as the panel has
    // vanished.
    Tween::Opacity(Named("loginPanel"), 0, LeavingSeconds);
    co_await WaitSeconds{LeavingSeconds};
    // Cleared only after the fade, so that a click during it still finds the gate shut. The flag
    // outlives the scene, and left set it would block the sign-ins if the login scene were loaded
    // again.
    signingIn = false;
    Scene::Load("Quorvane");
}

void OnAccessRefused() {
    // While the force-quit window is open no retry is offered, and the attempt is not ended
    // either, so signingIn stays set.
    if (!Named("ForceQuitWindow").IsShown()) {
        AskToRetry();
    }
}

void Access() {
    Calculator::ExecuteCloudScript("Access", {.parameter = Game::VersionCode,
                                              .retry = true,
                                              .onTrue = [] { StartRoutine(LoginFx()); },
                                              .onFalse = OnAccessRefused,
                                              .onFailure = AskToRetry});
}

/// The buttons come back, so that the player can try again once the other device has let go, or sign in in a way that
/// takes the account.
void OnOtherDevice() {
    emailLogined = false;
    EndAttempt();
    SoundManager::Error();
    Notification::Show(MachineTexts::Get(MachineTexts::Text::HeldElsewhere));
}

void OnLogin(const LoginResult& /*result*/) {
    LoginSuccess();
}

/// Shows why the account that a profile secret opened is gone, and holds every sign-in until the player starts anew.
void TellLost(std::string_view secret) {
    using enum MachineTexts::Text;
    // Kept for StartAnew, which renews this secret and chooses the next sign-in by its name.
    lostSecret = secret;
    const Node window = Named("LostAccountWindow");
    window.Child("text").SetText(Inert(MachineTexts::ForLoss(secret, Device::WhyLost(secret), Profile::Folder())));
    window.Child("StartAnew").SetText(MachineTexts::Get(StartAnew));
    window.Show();
    SoundManager::Error();
}

/// The device id. Nothing when it is lost or its files cannot be mended, which the player is told.
std::optional<std::string> DeviceId() {
    try {
        std::optional<std::string> deviceId = Device::ProfileSecret(Device::DeviceIdFile);
        if (!deviceId) {
            TellLost(Device::DeviceIdFile);
        }
        return deviceId;
    } catch (const std::system_error& problem) {
        Log::Failure("Reading the device id", problem);
        SoundManager::Error();
        Notification::Show(Inert(MachineTexts::ForFileError(problem.code().value(), Profile::Folder())));
        return std::nullopt;
    }
}

void LoginAnonymous() {
    if (signingIn) {
        return;
    }
    // The id is read before the attempt begins, so a lost or unreadable one leaves no disabled
    // buttons or loading panel to undo.
    if (const std::optional<std::string> deviceId = DeviceId()) {
        BeginAttempt();
        Connection::Client().LoginWithCustomId(*deviceId, OnLogin, LoginError);
    }
}

void OnGameServicesError(const BackendError& error) {
    // When TellMachineFault returns true the player has been told, so the attempt just ends
    // without a second message.
    if (Calculator::TellMachineFault(error)) {
        EndAttempt();
    } else {
        AskToRetry();
    }
}

/// A desktop has no game services. A second secret of the profile stands in for their server auth code.
void OnClickGameServices() {
    if (signingIn) {
        return;
    }
    std::optional<std::string> serverAuthCode;
    // Reading the secret has three outcomes. An exception stops here without the lost-account
    // window, since a failed read is not a loss; an empty result opens that window; a value starts
    // the login.
    if (!Guarded("The game-services sign-in",
                 [&] { serverAuthCode = Device::ProfileSecret(Device::GameServicesFile); })) {
        return;
    }
    if (!serverAuthCode) {
        TellLost(Device::GameServicesFile);
    } else if (BeginAttempt()) {
        Connection::Client().LoginWithGameServices(*serverAuthCode, OnLogin, OnGameServicesError);
    }
}

void StartAnew() {
    // If the renewal fails, the window stays open and lostSecret keeps its value, so the player
    // can press the button again.
    if (!Guarded("Starting anew", [] { Device::RenewProfileSecret(lostSecret); })) {
        return;
    }
    Named("LostAccountWindow").Hide();
    // The name is emptied before the next sign-in starts, because that sign-in may find a loss of
    // its own and set it again. After a new device id only a remembered e-mail login goes ahead by
    // itself; otherwise the player chooses a button.
    if (std::exchange(lostSecret, {}) == Device::GameServicesFile) {
        OnClickGameServices();
    } else {
        LoginIfRemembered();
    }
}

/// No sign-in stands behind this, so the scene has no button for it.
void OnClickAppleLogin() {
    BeginAttempt();
}

void EmailLogin() {
    if (signingIn) {
        return;
    }
    const std::string& email = EmailInput().GetText();
    const std::string& password = PasswordInput().GetText();
    // LoginIfRemembered needs both keys, so they are written together. Only the password is
    // encrypted.
    if (Named("autologin").Get<Toggle>().IsOn()) {
        Preferences::SetString(EmailKey, email);
        Preferences::SetString(PasswordKey, EncryptManager::EncryptString(password));
    }
    // Sets the gate directly instead of through BeginAttempt, so the buttons are not disabled and
    // no loading panel appears yet; CheckDevice asks for the panel later. A second click is turned
    // away by the test at the top.
    signingIn = true;
    emailLogined = true;
    Connection::Client().LoginWithEmail(email, password, OnLogin, LoginError);
}

void OpenEmailPanel() {
    SoundManager::Click();
    EmailPanel().Show();
    EmailInput().Get<InputField>().Focus();
}

const Handlers LoginHandlers{
    {"LoginProcess.LoginAnonymous", LoginAnonymous},
    {"LoginProcess.OnClickGameServices", OnClickGameServices},
    {"LoginProcess.OnClickAppleLogin", OnClickAppleLogin},
    {"LoginProcess.EmailLoginClick", EmailLogin},
    {"LoginProcess.OpenEmailPanel", OpenEmailPanel},
    {"LoginProcess.CloseEmailPanel", [] { EmailPanel().Hide(); }},
    {"LoginProcess.StartAnew", StartAnew},
};

}  // namespace

std::string RetryPlease() {
    return MachineTexts::Get(MachineTexts::Text::RetryPlease);
}

bool EmailLogined() {
    return emailLogined;
}

bool BeginAttempt() {
    // Tests and sets the gate in one step. A second caller gets false and changes neither the
    // buttons nor the panel.
    if (std::exchange(signingIn, true)) {
        return false;
    }
    SetButtonsEnabled(false);
    Named("LoadingPanel").Show();
    return true;
}

void LoginSuccess() {
    EmailPanel().Hide();
    // Every sign-in needs the device id, which may be lost or unreadable by now.
    const std::optional<std::string> deviceId = DeviceId();
    // DeviceId has already told the player what is wrong, so only the state of the attempt is
    // undone here.
    if (!deviceId) {
        emailLogined = false;
        EndAttempt();
        return;
    }
    Calculator::ExecuteCloudScript("CheckDevice", {.parameter = *deviceId,
                                                   .loadingPanel = true,
                                                   .retry = true,
                                                   .onTrue = Access,
                                                   .onFalse = OnOtherDevice,
                                                   .onFailure = AskToRetry});
}

/// The whole minutes that the back end asks to wait, at least one.
std::string MinutesToWait(const BackendError& error) {
    // from_chars leaves the number untouched when it finds no digits or the value does not fit, so
    // such details give 0 and then "1". Details of "12" give "12", and "0" also becomes "1".
    int minutes = 0;
    std::from_chars(error.details.data(), error.details.data() + error.details.size(), minutes);
    return std::to_string(std::max(minutes, 1));
}

void LoginError(const BackendError& error) {
    // The attempt is ended before the cause is examined, so every way out of this function gives
    // the buttons back.
    emailLogined = false;
    EndAttempt();
    if (Calculator::TellMachineFault(error)) {
        return;
    }
    SoundManager::Error();
    const std::string report = error.Report();
    // A ban is recognised by the text of the report and not by the error code, and is tested
    // before the codes so that its reason and end are shown.
    if (Contains(report, BackendText::Banned)) {
        Notification::Show(Inert(BanNotice(error.message, report)));
    } else if (error.code == BackendError::Code::Unreachable) {
        Notification::Show(Inert(MachineTexts::Get(MachineTexts::Text::NoAnswer)));
    } else if (error.code == BackendError::Code::WrongCredentials) {
        Notification::Show(Inert(MachineTexts::Get(MachineTexts::Text::WrongCredentials)));
    } else if (error.code == BackendError::Code::TooManyAttempts) {
        Notification::Show(Inert(MachineTexts::Get(MachineTexts::Text::TooManySignIns, MinutesToWait(error))));
    } else {
        // The back end's reason is English and meant for us, not for the player.
        Log::Warning("Sign-in failed: {}", error.message);
        Notification::Show(Inert(RetryPlease()));
    }
}

void OfferSignIn() {
    // The call is made for its effect as well: a lost device id opens the lost-account window, and
    // the remembered login is then held back until StartAnew.
    if (DeviceId()) {
        LoginIfRemembered();
    }
}

void LoginIfRemembered() {
    if (!Preferences::HasKey(EmailKey) || !Preferences::HasKey(PasswordKey)) {
        return;
    }
    const std::optional<std::string> password = EncryptManager::DecryptString(Preferences::GetString(PasswordKey));
    // A password that cannot be decrypted would fail on every start, so both keys are dropped and
    // the player signs in by hand.
    if (!password) {
        ForgetLogin();
        return;
    }
    // EmailLogin takes its values from the input fields, so they have to be filled before it is
    // called.
    EmailInput().SetText(Preferences::GetString(EmailKey));
    PasswordInput().SetText(*password);
    EmailLogin();
}

void ForgetLogin() {
    Preferences::DeleteKey(EmailKey);
    Preferences::DeleteKey(PasswordKey);
}

}  // namespace quorvane::LoginProcess
