#pragma once

#include <string>

namespace quorvane {

struct BackendError;

/// The sign-ins of the "Login" scene.
namespace LoginProcess {

/// "Please try again" in the player's language; needs no language table.
std::string RetryPlease();

/// The device preferences that hold a remembered e-mail login.
inline constexpr const char* EmailKey = "email";
inline constexpr const char* PasswordKey = "password";

/// Whether this run signed in by e-mail.
bool EmailLogined();

/// Starts a sign-in: disables the buttons and shows the loading panel. False while another is under way.
bool BeginAttempt();
/// Follows any login at the back end: checks the device and the version, then leaves for the main scene.
void LoginSuccess();
/// Tells the player why, and gives the buttons back.
void LoginError(const BackendError& error);

/// Once the buttons are shown: tells the player if this machine's guest account was lost, and otherwise signs in
/// with the remembered e-mail login, if there is one.
void OfferSignIn();
/// Signs in with the remembered e-mail login, if there is one.
void LoginIfRemembered();
void ForgetLogin();

}  // namespace LoginProcess
}  // namespace quorvane
