// The support window's form that links an e-mail login to the account.

#include <array>

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "backend/login/login_process.hpp"
#include "backend/notices.hpp"
#include "data/chance.hpp"
#include "data/localize.hpp"
#include "data/naming.hpp"
#include "data/various_data.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/input_field.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::EmailRegister {
namespace {

constexpr int UserNameLength = 12;

std::array<Node, 3> Inputs() {
    return {Objects::registerEnterEmail, Objects::registerEnterPassword, Objects::registerEnterPasswordConfirm};
}

// Makes up the user name that `LinkEmail` takes besides the address and password, as the form
// never asks for one. Each attempt draws a new one.
std::string RandomUserName() {
    std::string name;
    for (int letter = 0; letter < UserNameLength; ++letter) {
        name += Calculator::GetRandomAlphabet();
    }
    return name;
}

/// The account has an e-mail login.
void ShowRegistered() {
    // Emptied as well as hidden, so that the typed password does not linger in the fields.
    for (const Node input : Inputs()) {
        input.SetText("").Hide();
    }
    Objects::supportWindow.Child("EmailRegister").Hide();
    Objects::supportWindow.Child("recommendText").Hide();
    Objects::supportWindow.Child("registeredText").Show();
}

void OnRegisterSuccess(const Acknowledgement& /*answer*/) {
    Notices::Success("메일등록완료");
    Calculator::OffLoadingPanel();
    ShowRegistered();
}

// Leaves the form open and filled, so the player can correct the address and press again. The
// loading panel goes off whichever error it was, as `OnClick` turned it on before the request.
void RegisterOnError(const BackendError& error) {
    if (error.message == BackendText::EmailNotAvailable) {
        Notices::Say("사용불가이메일");
    } else if (error.message == BackendText::AlreadyLinked) {
        Notices::Say("이미등록됨");
    } else {
        Calculator::TellMachineFault(error);
    }
    Calculator::OffLoadingPanel();
}

/// The first press only reveals the form.
void OnClick() {
    SoundManager::Click();
    const std::string& password = Objects::registerEnterPassword.GetText();
    // Whether the e-mail field is shown tells the first press from later ones, so no separate flag
    // is needed.
    if (!Objects::registerEnterEmail.IsShown()) {
        for (const Node input : Inputs()) {
            input.Show();
        }
        Objects::registerEnterEmail.Get<InputField>().Focus();
    } else if (Utf16Length(password) < MinPasswordLength) {
        Notices::Say("비밀번호8자리");
    } else if (password != Objects::registerEnterPasswordConfirm.GetText()) {
        Notices::Say("비밀번호일치안함");
    } else {
        // Covers the window until an answer comes. Both handlers passed below take it off again,
        // and any new way out has to do the same.
        Calculator::OnLoadingPanel();
        Connection::Client().LinkEmail(RandomUserName(), Objects::registerEnterEmail.GetText(), password,
                                       OnRegisterSuccess, RegisterOnError);
    }
}

// An account that already has an e-mail login goes straight to the registered state, so the form
// is never offered to it. The support address is filled in either way.
void SetUpSupportWindow() {
    if (LoginProcess::EmailLogined()) {
        ShowRegistered();
    }
    Objects::supportWindow.Child("mailText")
        .SetText(Localize::Labelled(Localize::Get("지원메일"), Calculator::GetVariousData("supmail")));
}

// Constructing this object is what hooks the set-up in, so it has to stay even though nothing here
// refers to it by name.
const Objects::OnFill SetUp{SetUpSupportWindow};
const Handlers RegisterHandlers{{"EmailRegister.OnClick", OnClick}};

}  // namespace
}  // namespace quorvane::EmailRegister
