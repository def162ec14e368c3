/*
 * Signs in as a guest, by e-mail and through game services, and checks what the player sees and
 * what is stored after success, refusal and lost connections. The fixture's helpers fill in the
 * forms, while the tests arrange the server's side: another client, changed settings, or a fault
 * that must be injected before the tap whose call it is to hit. Two tests bring a server of their
 * own, which PlayOn has to connect before the game starts. Moving between profile folders lets one
 * process play several devices in turn.
 */
#include <gmock/gmock.h>

#include "backend/login/login_process.hpp"
#include "backend/machine_texts.hpp"
#include "battle/state.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/input_field.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "platform/profile.hpp"
#include "protocol/blocking_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "server/storage/accounts.hpp"
#include "support/game/hosted_server.hpp"
#include "support/game/journey.hpp"
#include "ui/components.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using LoginProcess::RetryPlease;
using testing::HasSubstr;

constexpr const char* Email = "ember@example.org";
// Eight characters, though 24 bytes in UTF-8: seven characters are refused below and this password
// is accepted.
constexpr const char* Password = "여덟글자비밀번호";

class SignIn : public Journey {
protected:
    void EnterName(const std::string& name) {
        Type("SetNameInputField", name);
        Tap("SetNameButton");
    }

    void OpenSupport() {
        Tap("PartButton7");
        Tap("SupportButton");
    }

    void SubmitRegistration(const std::string& password, const std::string& repeated) {
        Type("registerInputEmail", Email);
        Type("registerInputPassword", password);
        Type("registerInputPassword2", repeated);
        Tap("EmailRegister");
    }

    void SubmitEmailLogin(const std::string& password) {
        Type("InputEmail", Email);
        Type("InputPassword", password);
        Tap("SignIn");
    }

    // Leaves the game stopped on the other folder, so the caller goes on with Launch or Boot. The
    // shutdown comes first, so that the running game never sees the profile change under it.
    void SwitchTo(const TemporaryFolder& device) {
        Shutdown();
        Profile::Open(device.Path());
    }

    // Quitting is observed as a request to the device, so the test itself runs on and can start
    // the game again.
    void WaitForExit() {
        WaitUntil([] { return Device::RequestedExit() == Device::Exit::Quit; });
    }
};

TEST_F(SignIn, ANewGuestChoosesANameAndEntersTheTutorial) {
    // This account owns the name "Taken" before the game starts, and its id is needed again at the
    // end to claim the name that was given up.
    const std::string other = server::CreatePlayer(Server(), "another device", "Taken");
    Launch();
    Advance(2.5F);
    Shot("title-intro");
    Advance(5);
    Shot("title");
    Tap("GuestLogin");
    WaitForMainScene();
    Advance(13);
    Shot("name-entry");
    const Node face = Objects::mainPanel.Child("playerField").Child("characterImage").Child("Face");
    EXPECT_EQ(face.Get<Image>().GetSprite().Path(), "Face/1 (3)") << "an account without a character";

    // The names fail in turn for being empty, for holding a space, for having only two letters and
    // for belonging to the other account.
    for (const auto& [name, refusal] : std::vector<std::pair<std::string, std::string>>{
             {"", "닉빈칸"}, {"Two words", "사용불가문자"}, {"Ab", "닉너무짧"}, {"Taken", "닉중복"}}) {
        EnterName(name);
        ExpectNotice(refusal);
    }
    // The field has the keyboard again after a refusal, so that typing mends the name.
    Send({.type = InputEvent::Type::Text, .text = "z"});
    // The loop ended with "Taken", and the typed z is added to it without another tap on the
    // field.
    EXPECT_EQ(Named("SetNameInputField").GetText(), "Takenz");
    // All three failures use the name that finally succeeds, so an attempt that broke off halfway
    // must not leave it counting as taken.
    for (const auto& [request, fault] : {std::pair{"SetDisplayName", Fault::LoseRequest},
                                         {"NewPlayerData", Fault::AnswerFalse},
                                         {"NewPlayerData", Fault::InternalError}}) {
        // Each round expects the same text, so a notice left from the round before would satisfy
        // the check too early.
        Objects::notificationObject.Hide();
        Network().Inject(request, fault);
        EnterName("Emberwake");
        ExpectNotice("문제발생");
    }

    // The failed rounds above have already sent this call, so only the increase from here on
    // counts.
    const int callsBefore = Network().CountSent("NewPlayerData");
    // The delay keeps the first attempt under way while the button is pressed again. The count of
    // NewPlayerData may then rise by one, not by two.
    Network().Inject("SetDisplayName", {.delay = 1s}, 2);
    EnterName("Emberwake");
    Tap("SetNameButton");
    WaitUntil([] { return Game::player->name == "Emberwake"; });
    EXPECT_EQ(Objects::setNamePanel.Descendant("setNameText").Find<RepeatFadingText>(), nullptr)
        << "the title stops blinking as it fades away";
    WaitUntil([] { return Battle::state.battleType == BattleType::Tutorial; });
    EXPECT_EQ(Network().CountSent("NewPlayerData"), callsBefore + 1);
    EXPECT_EQ(Game::player->name, "Emberwake");
    EXPECT_TRUE(Objects::battlePanel.IsShown());

    // A game closed during the tutorial asks again, with the stored name, which stays its own.
    const int startingGold = Stored().money;
    Restart();
    WaitFor("SetNameButton");
    EXPECT_EQ(Named("SetNameInputField").Get<InputField>().GetText(), "Emberwake");
    Tap("SetNameButton");
    WaitUntil([] { return Battle::state.battleType == BattleType::Tutorial; });
    EXPECT_EQ(Notice(), "") << "its own name is not taken";
    Restart();
    // Differs from the stored name in case alone, so the check for taken names must not trip over
    // the account's own entry, and the new spelling must be stored.
    EnterName("EMBERWAKE");
    Settle();
    EXPECT_EQ(Stored().name, "EMBERWAKE");
    Restart();
    EnterName("Renamed");
    Settle();
    EXPECT_EQ(Stored().name, "Renamed");
    EXPECT_EQ(Stored().money, startingGold);
    bool nameFreed = false;
    // Lets the other account take the name directly in the server's world, which needs no second
    // client.
    Server().WithWorld([&](const server::World& world) {
        nameFreed = server::Accounts::TrySetDisplayName(world.database, other, "Emberwake");
    });
    EXPECT_TRUE(nameFreed) << "the name that it left is free for others";
}

TEST_F(SignIn, AnEmailLoginTakesTheAccountFromAnotherDevice) {
    const TemporaryFolder data;
    // The lambda ends the life of this backend before HostedServer opens the same folder, so the
    // two never hold the data at the same time. Only the account's id comes out.
    const std::string account = [&] {
        server::Backend database{{.folder = data.Path(), .content = server::SharedContent(), .computerAccounts = 1}};
        // A mail that the first machine has not seen: opening the mailbox tells the server.
        return server::CreatePlayer(database, Device::UniqueId(), "Emberwake", [](server::Player& player) {
            player.SendGifts("", {{.kind = server::Gain::Kind::Resource, .code = "crystal", .count = 1}});
        });
    }();
    HostedServer host{data.Path()};
    PlayOn(ConnectTo(host.Url()));

    Boot();
    OpenSupport();
    Tap("EmailRegister");
    SubmitRegistration("1234567", "1234567");
    ExpectNotice("비밀번호8자리");
    SubmitRegistration(Password, "something else");
    ExpectNotice("비밀번호일치안함");
    Shot("support-form");
    SubmitRegistration(Password, Password);
    ExpectNotice("메일등록완료");
    EXPECT_FALSE(Sees("EmailRegister") || IsLoading());

    // Another machine proves the account, and takes it at once. This one hears so at its next call.
    BlockingClient elsewhere{ConnectTo(host.Url())};
    elsewhere.Ask(request::LoginWithEmail{.email = Email, .password = Password});
    ASSERT_EQ(elsewhere.Call("CheckDevice", "a machine elsewhere").result, "True");
    Back();
    Tap("MailBoxButton");
    WaitFor(Target::Showing(MachineTexts::Get(MachineTexts::Text::DeviceTaken)));
    Shot("main-device-taken");
    Tap("ForceQuitWindow/Quit");
    WaitForExit();

    const TemporaryFolder second;
    // The new folder holds no login, so the title offers its buttons instead of signing in.
    SwitchTo(second);
    Launch();
    Tap("EmailLogin");
    // The later launch on this folder depends on this tap: there the main scene must come up
    // without a button being pressed.
    Tap("autologin");
    SubmitEmailLogin("wrong password");
    ExpectNoticeText(MachineTexts::Get(MachineTexts::Text::WrongCredentials));
    Shot("title-email");
    SubmitEmailLogin(Password);
    WaitForMainScene();
    EXPECT_EQ(Game::player->backendID, account) << "the e-mail login takes the account from the other machine";
    Shutdown();

    // Back on the first device the guest sign-in still leads to this account, which the second
    // device now holds, so it is refused.
    SwitchTo(profile);
    Launch();
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(MachineTexts::Text::HeldElsewhere));
    Shot("title-other-device");

    SwitchTo(second);
    Launch();
    WaitForMainScene();
    EXPECT_EQ(Game::player->backendID, account) << "the remembered login signs in by itself";
    // Looks for the password anywhere in the stored value, not just for an equal string.
    EXPECT_THAT(Preferences::GetString("password"), testing::Not(HasSubstr(Password)));
    OpenSupport();
    WaitFor("registeredText");
    EXPECT_FALSE(Sees("EmailRegister"));
    Tap("Logout");
    WaitForExit();
    EXPECT_FALSE(Preferences::HasKey("email") || Preferences::HasKey("password"));

    // The logout on the second device has released the account, so the same guest sign-in that was
    // refused before now succeeds.
    SwitchTo(profile);
    Boot();
    EXPECT_EQ(Game::player->backendID, account) << "a logout lets the guest back in";
    Shutdown();
    EXPECT_EQ(host.Stop(), 0);
}

/// The notice's advice can be followed at once: wait for the other device and press Start again, or log in by e-mail.
TEST_F(SignIn, AnotherDeviceGivesTheButtonsBack) {
    // The game and the client elsewhere share this one backend, so what one claims the other finds
    // held.
    const auto backend = std::make_shared<server::Backend>(server::TestOptions());
    const std::string account = server::CreatePlayer(*backend, Device::UniqueId(), "Emberwake");
    PlayOn(backend);
    BlockingClient elsewhere{backend};
    // Signs in with this device's own id, as a copied profile would, and then claims the account
    // under another device name before the game gets to it.
    elsewhere.Ask(request::LoginWithCustomId{Device::UniqueId()});
    ASSERT_EQ(elsewhere.Call("CheckDevice", "a copied profile").result, "True");
    Launch();
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(MachineTexts::Text::HeldElsewhere));
    Shot("title-held-elsewhere");
    EXPECT_TRUE(CanTap("GuestLogin") && CanTap("EmailLogin") && CanTap("GameServicesLogin") && !IsLoading());

    // Opening and closing the e-mail form shows that the buttons work after the refusal, and
    // leaves the title ready for the second press.
    Tap("EmailLogin");
    WaitFor("InputEmail");
    Tap("EmailLoginPanel/window/CloseButton");
    WaitUntilGone("InputEmail");
    // The other client gives up its claim, after which the same button succeeds without a restart
    // of the game.
    ASSERT_EQ(elsewhere.Call("DeleteDeviceInfo").result, "True");
    Tap("GuestLogin");
    WaitForMainScene();
    EXPECT_EQ(Game::player->backendID, account);
}

TEST_F(SignIn, AnOldVersionAndMaintenanceOnlyLetThePlayerQuit) {
    struct Closure {
        server::Settings settings;
        MachineTexts::Text message;
        const char* shot;
    };
    for (const auto& [closed, message, shot] :
         {Closure{{.versionCode = "newer"}, MachineTexts::Text::UpdateNeeded, "title-update"},
          Closure{{.maintenance = true}, MachineTexts::Text::Maintenance, "title-maintenance"}}) {
        // Replaces the settings as a whole, so the maintenance case does not inherit the version
        // code of the case before it.
        Server().ChangeSettings([&](server::Settings& settings) { settings = closed; });
        Launch();
        Tap("GuestLogin");
        WaitFor(Target::Showing(MachineTexts::Get(message)));
        Shot(shot);
        EXPECT_FALSE(IsLoading());
        Tap("ForceQuitWindow/Quit");
        WaitForExit();
    }
}

TEST_F(SignIn, ABanShowsItsReasonLiterallyAndItsEnd) {
    // The reason carries a size tag, which would swallow part of the text if the notice took it
    // for markup.
    const server::Ban ban{AccountId(), std::chrono::sys_days{2030y / 1 / 1}, "Cheating: <size=300>speed"};
    Server().ChangeSettings([&](server::Settings& settings) { settings.bans = {ban}; });
    Launch();
    Tap("GuestLogin");
    // The end follows the reason after a colon, and a date without a time of day means midnight,
    // hence 00:00.
    ExpectNoticeText("speed : 2030-01-01 00:00");
    EXPECT_THAT(Notice(), HasSubstr("banned\n\nCheating: ")) << "the reason keeps its own line break";
    // The opening bracket is left out of the match, so the check holds however that one is
    // written, as long as the rest of the tag can be read.
    EXPECT_THAT(Notice(), HasSubstr("size=300>"));
    EXPECT_TRUE(CanTap("GuestLogin"));

    // Calls the error handler directly to cover a ban without an end date, whose details follow
    // after a single line break.
    LoginProcess::LoginError({.message = std::string{BackendText::Banned}, .details = "for good"});
    ExpectNoticeText("banned\nfor good");
}

TEST_F(SignIn, OneWhoTriesTooManyPasswordsIsToldHowLongToWait) {
    Launch();
    Tap("EmailLogin");
    const server::Settings limits;
    // Uses up exactly the failures that the default settings allow. With a limit of 3, guesses 0,
    // 1 and 2 are answered as wrong credentials, and the press after the loop is told the waiting
    // time instead.
    for (int guess = 0; guess < limits.signInFailuresPerAccount; ++guess) {
        SubmitEmailLogin(fmt::format("wrong guess {}", guess));
        ExpectNoticeText(MachineTexts::Get(MachineTexts::Text::WrongCredentials));
    }
    SubmitEmailLogin("one guess more");
    ExpectNoticeText(MachineTexts::Get(MachineTexts::Text::TooManySignIns, std::to_string(limits.signInMinutes)));
    Back();
    EXPECT_TRUE(CanTap("GuestLogin"));
}

TEST_F(SignIn, EveryFailureGivesTheButtonsBack) {
    Prepare(saves::Fresh);
    // Plants a login whose password is not valid Base64 before the launch that reads it. The title
    // must then offer its buttons.
    Preferences::SetString("email", Email);
    Preferences::SetString("password", "not Base64");
    Launch();
    WaitFor("GuestLogin");
    EXPECT_FALSE(Preferences::HasKey("email")) << "a damaged login is forgotten";

    struct Case {
        const char* button;
        const char* request;
        Fault fault;
        // How many calls in a row the fault hits. A call that is sent again after a loss needs
        // enough of them to fail in the end, as the six for CheckDevice.
        int times = 1;
        /// The guest sign-in was never answered, and says so.
        bool unanswered = false;
    };
    for (const Case& test : std::vector<Case>{
             {"GameServicesLogin", "LoginWithGameServices", Fault::LoseRequest},
             {"GuestLogin", "LoginWithCustomId", Fault::LoseRequest, 1, true},
             {"GuestLogin", "CheckDevice", Fault::RequestError},
             {"GuestLogin", "CheckDevice", Fault::LoseRequest, 6},
             {"GuestLogin", "Access", Fault::InternalError},
             {"GuestLogin", "Access", Fault::AnswerFalse},
         }) {
        // Five of the six cases end in the same text, so the old notice has to go before the next
        // tap.
        Named("Notification").Hide();
        Network().Inject(test.request, test.fault, test.times);
        Tap(test.button);
        ExpectNoticeText(test.unanswered ? MachineTexts::Get(MachineTexts::Text::NoAnswer) : RetryPlease());
        EXPECT_TRUE(CanTap("GuestLogin") && !IsLoading()) << test.request;
    }

    // Three seconds without an answer leave the attempt open while SignIn, Back and GuestLogin are
    // pressed. The last call sent must still be the e-mail login, and the only one of its kind.
    Network().Inject("LoginWithEmail", {.delay = 3s});
    Tap("EmailLogin");
    SubmitEmailLogin(Password);
    Tap("SignIn");
    Back();
    Tap("GuestLogin");
    EXPECT_EQ(Network().Sent().back().name, "LoginWithEmail") << "presses are ignored during an attempt";
    EXPECT_EQ(Network().CountSent("LoginWithEmail"), 1);
    // Lets the delayed attempt finish, so that its end cannot mix with the sign-in that follows.
    Settle();

    // Two answers are lost after the server has handled the call, and the sign-in must still get
    // through by asking again.
    Network().Inject("Access", Fault::LoseAnswer, 2);
    Tap("GameServicesLogin");
    WaitForMainScene();
    EXPECT_NE(Game::player->backendID, AccountId()) << "game services have an account of their own";
}

}  // namespace
}  // namespace quorvane
