#include "backend/machine_texts.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/db_process.hpp"
#include "data/game.hpp"
#include "protocol/messages.hpp"

namespace quorvane::MachineTexts {
namespace {

constexpr std::size_t Texts = 15;
static_assert(static_cast<std::size_t>(Text::HeldElsewhere) + 1 == Texts, "every text needs a line in each language");

struct Language {
    std::string_view code;
    std::array<const char*, Texts> texts;
};

// In the order of `Text`.
constexpr std::array<Language, 5> Languages{{
    {"en",
     {"This machine's guest account could not be found: the file that named it was damaged. The damaged file is kept "
      "in {0}.\nAn account with an e-mail address (Settings - Support) can always be found again, from any machine.",
      "This machine's game-services account could not be found: the file that named it was damaged. The damaged "
      "file is kept in {0}.\nAn account with an e-mail address (Settings - Support) can always be found again, from "
      "any machine.",
      "Start anew", "The disk is full, so nothing more can be saved in {0}. Make room on the disk and try again.",
      "The save folder {0} cannot be written. Check that it may be written and try again.",
      "The save file in {0} cannot be read: it is damaged, or the disk fails. Restore it from a copy or check the "
      "disk, and start the game again.",
      "The server's certificate is not trusted. To trust a server's own certificate, start the game with "
      "SSL_CERT_FILE=chain.pem.",
      "The server does not answer. Check the connection and try again.",
      "This account is now played on another device, so this game has ended its session.", "Quorvane cannot start",
      "Please try again.", "The e-mail address or the password is wrong.",
      "This version of the game is out of date. Update the game to play.",
      "The server is closed for maintenance. Please come back a little later.",
      "This account is being played on another device. Start the game again once that device has quit or been idle "
      "for a few minutes, or log in with the account's e-mail address or game services to bring it here at once."}},
    {"ko",
     {"이 기기의 게스트 계정을 찾을 수 없습니다. 계정을 가리키던 파일이 손상되었습니다. 손상된 파일은 {0}에 "
      "보관되어 있습니다.\n이메일 주소를 등록한 계정(설정 - 지원)은 어느 기기에서든 언제나 다시 찾을 수 있습니다.",
      "이 기기의 게임 서비스 계정을 찾을 수 없습니다. 계정을 가리키던 파일이 손상되었습니다. 손상된 파일은 {0}에 "
      "보관되어 있습니다.\n이메일 주소를 등록한 계정(설정 - 지원)은 어느 기기에서든 언제나 다시 찾을 수 있습니다.",
      "새로 시작", "디스크가 가득 차서 {0}에 더 이상 저장할 수 없습니다. 디스크 공간을 확보한 뒤 다시 시도해 주세요.",
      "저장 폴더 {0}에 쓸 수 없습니다. 쓰기 권한을 확인한 뒤 다시 시도해 주세요.",
      "{0}의 저장 파일을 읽을 수 없습니다. 파일이 손상되었거나 디스크에 문제가 있습니다. 사본으로 복원하거나 "
      "디스크를 확인한 뒤 게임을 다시 시작해 주세요.",
      "서버의 인증서를 신뢰할 수 없습니다. 서버 자체 인증서를 신뢰하려면 SSL_CERT_FILE=chain.pem 으로 게임을 "
      "시작해 주세요.",
      "서버가 응답하지 않습니다. 연결을 확인한 뒤 다시 시도해 주세요.",
      "이 계정은 이제 다른 기기에서 플레이 중이므로 이 게임의 접속이 종료되었습니다.", "Quorvane을 시작할 수 없습니다",
      "다시 시도해 주세요.", "이메일 주소 또는 비밀번호가 올바르지 않습니다.",
      "게임 버전이 오래되었습니다. 게임을 업데이트한 뒤 플레이해 주세요.",
      "서버 점검 중입니다. 잠시 후에 다시 접속해 주세요.",
      "이 계정은 다른 기기에서 플레이 중입니다. 그 기기에서 게임을 종료하거나 몇 분이 지난 뒤 게임을 다시 시작해 "
      "주세요. 계정의 이메일 주소나 게임 서비스로 로그인하면 바로 이 기기에서 플레이할 수 있습니다."}},
    {"ja",
     {"この端末のゲストアカウントが見つかりません。アカウントを示すファイルが破損していました。破損したファイルは "
      "{0} に保管されています。\nメールアドレスを登録したアカウント（設定 - サポート）は、どの端末からでもいつでも"
      "見つけ直せます。",
      "この端末のゲームサービスアカウントが見つかりません。アカウントを示すファイルが破損していました。破損した"
      "ファイルは {0} に保管されています。\nメールアドレスを登録したアカウント（設定 - サポート）は、どの端末からでも"
      "いつでも見つけ直せます。",
      "新しく始める",
      "ディスクがいっぱいのため、{0} にこれ以上保存できません。ディスクの空きを作ってから、もう一度お試しください。",
      "保存フォルダー {0} に書き込めません。書き込みの権限を確認してから、もう一度お試しください。",
      "{0} のセーブファイルを読み込めません。ファイルが破損しているか、ディスクに問題があります。コピーから復元"
      "するかディスクを確認してから、ゲームを起動し直してください。",
      "サーバーの証明書が信頼されていません。サーバー独自の証明書を信頼するには、SSL_CERT_FILE=chain.pem を付けて"
      "ゲームを起動してください。",
      "サーバーが応答しません。接続を確認してから、もう一度お試しください。",
      "このアカウントは別の端末でプレイされているため、このゲームの接続は終了しました。", "Quorvane を起動できません",
      "もう一度お試しください。", "メールアドレスまたはパスワードが正しくありません。",
      "ゲームのバージョンが古くなっています。ゲームを更新してからプレイしてください。",
      "サーバーはメンテナンス中です。しばらくしてから、もう一度お越しください。",
      "このアカウントは別の端末でプレイされています。その端末でゲームを終了するか、数分たってから、ゲームを起動し"
      "直してください。アカウントのメールアドレスかゲームサービスでログインすれば、すぐにこの端末でプレイできます。"}},
    {"zh",
     {"找不到本机的游客账号：指向该账号的文件已损坏。损坏的文件保存在 {0}。\n绑定了电子邮件地址的账号（设置 - "
      "支持）随时可以在任何设备上重新找到。",
      "找不到本机的游戏服务账号：指向该账号的文件已损坏。损坏的文件保存在 {0}。\n绑定了电子邮件地址的账号（设置 - "
      "支持）随时可以在任何设备上重新找到。",
      "重新开始", "磁盘已满，无法再向 {0} 保存。请腾出磁盘空间后重试。",
      "无法写入存档文件夹 {0}。请检查写入权限后重试。",
      "无法读取 {0} 中的存档文件：文件已损坏，或磁盘出现故障。请从副本恢复或检查磁盘后重新启动游戏。",
      "服务器的证书不受信任。要信任服务器自己的证书，请以 SSL_CERT_FILE=chain.pem 启动游戏。",
      "服务器没有响应。请检查连接后重试。", "此账号正在另一台设备上游玩，因此本游戏的连接已结束。", "Quorvane 无法启动",
      "请重试。", "电子邮件地址或密码错误。", "游戏版本已过旧。请更新游戏后再玩。", "服务器正在维护，请稍后再来。",
      "此账号正在另一台设备上游玩。请在该设备退出游戏或闲置几分钟后重新启动游戏；用该账号的电子邮件地址或游戏服务"
      "登录，可立即在本设备上游玩。"}},
    {"es",
     {"No se encuentra la cuenta de invitado de este equipo: el archivo que la indicaba estaba dañado. El archivo "
      "dañado se guarda en {0}.\nUna cuenta con dirección de correo (Ajustes - Soporte) siempre se puede recuperar, "
      "desde cualquier equipo.",
      "No se encuentra la cuenta de servicios de juego de este equipo: el archivo que la indicaba estaba dañado. El "
      "archivo dañado se guarda en {0}.\nUna cuenta con dirección de correo (Ajustes - Soporte) siempre se puede "
      "recuperar, desde cualquier equipo.",
      "Empezar de nuevo",
      "El disco está lleno y no se puede guardar nada más en {0}. Libera espacio en el disco y vuelve a intentarlo.",
      "No se puede escribir en la carpeta de guardado {0}. Comprueba que se pueda escribir y vuelve a intentarlo.",
      "No se puede leer el archivo de guardado de {0}: está dañado o el disco falla. Restáuralo desde una copia o "
      "comprueba el disco, y vuelve a iniciar el juego.",
      "El certificado del servidor no es de confianza. Para confiar en el certificado propio de un servidor, inicia "
      "el juego con SSL_CERT_FILE=chain.pem.",
      "El servidor no responde. Comprueba la conexión y vuelve a intentarlo.",
      "Esta cuenta se está jugando ahora en otro dispositivo, así que este juego ha cerrado su sesión.",
      "Quorvane no puede iniciarse", "Vuelve a intentarlo.", "La dirección de correo o la contraseña no es correcta.",
      "Esta versión del juego está anticuada. Actualiza el juego para jugar.",
      "El servidor está cerrado por mantenimiento. Vuelve dentro de un rato.",
      "Esta cuenta se está jugando en otro dispositivo. Vuelve a iniciar el juego cuando ese dispositivo haya salido o "
      "lleve unos minutos inactivo, o entra con el correo de la cuenta o con los servicios de juego para traerla aquí "
      "al momento."}},
}};

static_assert(std::ranges::none_of(Languages,
                                   [](const Language& language) {
                                       return std::ranges::find(language.texts, nullptr) != language.texts.end();
                                   }),
              "a language lacks a text");

/// Before the language table has arrived, the language that the player chose, and only then the system's.
std::string LanguageNow() {
    return std::string(LanguageCode(Game::localizeDB.LineSize() > 0 ? Game::gameLanguage : Game::ChosenLanguage()));
}

}  // namespace

std::string Get(Text text, std::string_view detail) {
    const std::string code = LanguageNow();
    const auto* const found = std::ranges::find(Languages, code, &Language::code);
    const Language& language = found != Languages.end() ? *found : Languages.front();
    return fmt::format(fmt::runtime(language.texts.at(static_cast<std::size_t>(text))), detail);
}

std::string ForError(const BackendError& error) {
    using Code = BackendError::Code;
    switch (error.code) {
        case Code::DiskFull:
            return Get(Text::DiskFull, error.details);
        case Code::CannotWrite:
            return Get(Text::CannotWrite, error.details);
        case Code::CannotRead:
            return Get(Text::CannotRead, error.details);
        case Code::UntrustedServer:
            return Get(Text::UntrustedServer);
        default:
            return {};
    }
}

}  // namespace quorvane::MachineTexts
