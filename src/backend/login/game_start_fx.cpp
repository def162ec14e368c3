// The title effect of the "Login" scene, and its captions.

#include <algorithm>
#include <array>

#include "backend/login/login_process.hpp"
#include "data/game.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "engine/text/text_style.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/input_field.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

// About 0.498, so the buttons end their fade half transparent.
constexpr float ButtonAlpha = 127.0F / 255;

/// The language table comes from the back end, so this scene has texts of its own. They name things with the words
/// that the table uses, so that the title and the game agree.
struct Captions {
    std::string_view language;
    const char* guest;
    const char* email;
    const char* gameServices;
    const char* emailPlaceholder;
    const char* passwordPlaceholder;
    const char* autoLogin;
    const char* signIn;
    const char* quit;
    const char* motto;
};

// English has to stay first, because ChosenCaptions falls back to the front row. The texts in a
// row are matched to the fields by position alone, so a new field needs its text at the same place
// in all the rows; a row that is too short would leave its last pointers null.
constexpr std::array<Captions, 5> AllCaptions{{
    {"en", "Start Game", "Log in with an existing account", "Game services", "Enter your e-mail address",
     "Enter your password", "Auto login", "Log in", "Quit", "Gather your company. The night is long."},
    {"ko", "게임 시작", "기존 계정으로 로그인", "게임 서비스", "이메일 주소 입력", "비밀번호 입력", "자동 로그인",
     "로그인", "종료", "동료를 모아라. 밤은 길다."},
    {"ja", "ゲームを開始", "既存のアカウントでログイン", "ゲームサービス", "メールアドレスを入力", "パスワードを入力",
     "自動ログイン", "ログイン", "終了", "仲間を集めよ。夜は長い。"},
    {"zh", "开始游戏", "使用已有账号登录", "游戏服务", "输入邮箱地址", "输入密码", "自动登录", "登录", "退出",
     "召集你的伙伴。长夜漫漫。"},
    {"es", "Comenzar juego", "Iniciar sesión con una cuenta existente", "Servicios de juego",
     "Escribe tu correo electrónico", "Escribe tu contraseña", "Inicio de sesión automático", "Iniciar sesión", "Salir",
     "Reúne a tu compañía. La noche es larga."},
}};

/// Those of the language that the player chose, else of the system's.
const Captions& ChosenCaptions() {
    // The search compares the language field of each row with the code. A code without a row, such
    // as "fr", gives the end of the array and so the English captions.
    const auto* const found = std::ranges::find(AllCaptions, LanguageCode(Game::ChosenLanguage()), &Captions::language);
    return found != AllCaptions.end() ? *found : AllCaptions.front();
}

void WriteCaptions(const Captions& captions) {
    SetTextLanguage(captions.language);
    Named("Motto").SetText(captions.motto);
    Named("GuestLogin").SetText(captions.guest);
    Named("EmailLogin").SetText(captions.email);
    Named("GameServicesLogin").SetText(captions.gameServices);
    Named("ForceQuitWindow").Child("Quit").SetText(captions.quit);

    const Node window = Named("EmailLoginPanel").Child("window");
    // The window's title and the EmailLogin button share one caption.
    window.Child("titleText").SetText(captions.email);
    window.Child("InputEmail").Get<InputField>().SetPlaceholder(captions.emailPlaceholder);
    window.Child("InputPassword").Get<InputField>().SetPlaceholder(captions.passwordPlaceholder);
    window.Child("autologin/text").SetText(captions.autoLogin);
    window.Child("SignIn").SetText(captions.signIn);
}

// The tweens run on while the routine waits, so the waits set the timeline: the title starts to
// appear at 1 second and to fade at 3.5, is gone at 4.5, and the panel starts to appear at 5.
Routine Fx() {
    const Node title = Named("Title");
    const Node panel = Named("loginPanel");
    co_await WaitSeconds{1};
    SoundManager::Add(SoundManager::greatEnter);
    Tween::Opacity(title, 1, 1);
    co_await WaitSeconds{2.5F};
    Tween::Opacity(title, 0, 1);
    co_await WaitSeconds{1.5F};

    Tween::Opacity(panel.Show(), 1, 1.5F);
    SoundManager::BGM(SoundManager::mainBgm);
    for (const char* button : {"GuestLogin", "EmailLogin"}) {
        Tween::Fade(Named(button), ButtonAlpha, 2);
    }
    // Called once the fades have been started, not when they have ended, so a remembered login may
    // begin while the buttons are still appearing. The panel is already shown by then, and
    // OfferSignIn may need to put a message in front of the player.
    LoginProcess::OfferSignIn();
}

class GameStartFx : public Component {
    void Start() override {
        // The captions are written before the routine starts, so the title and the panel never
        // appear with other texts.
        WriteCaptions(ChosenCaptions());
        Owner().Start(Fx());
    }

    void Update() override {
        if (Input::BackPressed()) {
            Named("EmailLoginPanel").Hide();
        }
    }
};

const ComponentType<GameStartFx> GameStartFxType{"GameStartFx"};

}  // namespace
}  // namespace quorvane
