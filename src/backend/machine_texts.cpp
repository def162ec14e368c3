/*
 * Builds texts about machine and connection faults from a table that is compiled in, so they need
 * no loaded language data. Get picks the current language's row, takes the text at the enum's
 * position and fills in up to three details. The other functions choose a text from an errno, a
 * lost secret or a BackendError and go through Get, passing folders and file names through
 * Unbroken first. The order of the strings in each row must match the order of the enum, since
 * nothing but the position links them.
 */
#include "backend/machine_texts.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fmt/format.h>

#include "data/db_process.hpp"
#include "data/game.hpp"
#include "protocol/messages.hpp"

namespace quorvane::MachineTexts {
namespace {

constexpr std::size_t Texts = 23;
// TooManySignIns has to remain the last enumerator for this count to hold: its value is 22, and 22
// + 1 = 23. A text added after it must be named here instead, with the number above raised and a
// string added to each language.
static_assert(static_cast<std::size_t>(Text::TooManySignIns) + 1 == Texts, "every text needs a line in each language");

// One row of the table: a language code as LanguageCode returns it, and its texts by enum
// position. The strings are format patterns, so a literal brace in one has to be doubled.
struct Language {
    std::string_view code;
    std::array<const char*, Texts> texts;
    // Stands between file names in a list. Rows that give no separator of their own get the comma
    // and space; the Japanese and Chinese rows set an ideographic comma.
    std::string_view listSeparator = ", ";
};

// In the order of `Text`.
constexpr std::array<Language, 5> Languages{{
    {"en",
     {"This machine's guest account could not be found.",
      "This machine's game-services account could not be found.",
      "Start anew",
      "The disk is full, so nothing more can be saved in {0}. Make room on the disk and try again.",
      "The save folder {0} cannot be written. Check that it may be written and try again.",
      "The save file in {0} cannot be read: it is damaged, or the disk fails. Restore it from a copy or check the "
      "disk, and start the game again.",
      "The server's certificate is not trusted. To trust a server's own certificate, start the game with "
      "SSL_CERT_FILE=chain.pem.",
      "The server does not answer. Check the connection and try again.",
      "This account is now played on another device, so this game has ended its session.",
      "Quorvane cannot start",
      "Please try again.",
      "The e-mail address or the password is wrong.",
      "This version of the game is out of date. Update the game to play.",
      "The server is closed for maintenance. Please come back a little later.",
      "This account is being played on another device. Try again once that device has quit or been idle for a few "
      "minutes, or log in with the account's e-mail address or game services to bring it here at once.",
      "{2} The file that named it was damaged. The damaged file is kept in {0} as {1}.",
      "{2} The files that named it were damaged. Each damaged file is kept in {0}: {1}.",
      "{2} The files that named it are gone from {0} ({1}), though the saves on this machine hold the account.",
      "{2} Its two files in {0} name different accounts: {1}. Both are kept as they are. To play on with one of them, "
      "delete the other and start the game again.",
      "An account with an e-mail address (Settings - Support) can always be found again, from any machine.",
      "The disk that holds {0} has turned read-only, so nothing more can be saved there. Check the disk, and start "
      "the game again.",
      "The disk that holds {0} failed a write, so what was just done is not saved. Check the disk, and start the game "
      "again.",
      "Too many sign-ins have been tried. Wait {0} min and try again."}},
    {"ko",
     {"이 기기의 게스트 계정을 찾을 수 없습니다.",
      "이 기기의 게임 서비스 계정을 찾을 수 없습니다.",
      "새로 시작",
      "디스크가 가득 차서 {0}에 더 이상 저장할 수 없습니다. 디스크 공간을 확보한 뒤 다시 시도해 주세요.",
      "저장 폴더 {0}에 쓸 수 없습니다. 쓰기 권한을 확인한 뒤 다시 시도해 주세요.",
      "{0}의 저장 파일을 읽을 수 없습니다. 파일이 손상되었거나 디스크에 문제가 있습니다. 사본으로 복원하거나 "
      "디스크를 확인한 뒤 게임을 다시 시작해 주세요.",
      "서버의 인증서를 신뢰할 수 없습니다. 서버 자체 인증서를 신뢰하려면 SSL_CERT_FILE=chain.pem 으로 게임을 "
      "시작해 주세요.",
      "서버가 응답하지 않습니다. 연결을 확인한 뒤 다시 시도해 주세요.",
      "이 계정은 이제 다른 기기에서 플레이 중이므로 이 게임의 접속이 종료되었습니다.",
      "Quorvane을 시작할 수 없습니다",
      "다시 시도해 주세요.",
      "이메일 주소 또는 비밀번호가 올바르지 않습니다.",
      "게임 버전이 오래되었습니다. 게임을 업데이트한 뒤 플레이해 주세요.",
      "서버 점검 중입니다. 잠시 후에 다시 접속해 주세요.",
      "이 계정은 다른 기기에서 플레이 중입니다. 그 기기에서 게임을 종료하거나 몇 분이 지난 뒤 다시 시도해 주세요. "
      "계정의 이메일 주소나 게임 서비스로 로그인하면 바로 이 기기에서 플레이할 수 있습니다.",
      "{2} 계정을 가리키던 파일이 손상되었습니다. 손상된 파일은 {0}에 {1} 파일로 보관되어 있습니다.",
      "{2} 계정을 가리키던 파일들이 손상되었습니다. 손상된 파일은 각각 {0}에 보관되어 있습니다: {1}.",
      "{2} 이 기기의 저장 데이터에는 계정이 남아 있지만, 계정을 가리키던 파일({1})이 {0}에서 사라졌습니다.",
      "{2} {0}에 있는 두 파일이 서로 다른 계정을 가리킵니다: {1}. 두 파일 모두 그대로 두었습니다. 둘 중 하나로 계속 "
      "플레이하려면 다른 하나를 지운 뒤 게임을 다시 시작해 주세요.",
      "이메일 주소를 등록한 계정(설정 - 지원)은 어느 기기에서든 언제나 다시 찾을 수 있습니다.",
      "{0} 폴더가 있는 디스크가 읽기 전용으로 바뀌어 더 이상 저장할 수 없습니다. 디스크를 점검한 뒤 게임을 다시 "
      "시작해 주세요.",
      "{0} 폴더가 있는 디스크에 쓰지 못해 방금 한 일이 저장되지 않았습니다. 디스크를 점검한 뒤 게임을 다시 시작해 "
      "주세요.",
      "로그인 시도가 너무 많습니다. {0}분 뒤에 다시 시도해 주세요."}},
    {"ja",
     {"この端末のゲストアカウントが見つかりません。",
      "この端末のゲームサービスアカウントが見つかりません。",
      "新しく始める",
      "ディスクがいっぱいのため、{0} にこれ以上保存できません。ディスクの空きを作ってから、もう一度お試しください。",
      "保存フォルダー {0} に書き込めません。書き込みの権限を確認してから、もう一度お試しください。",
      "{0} のセーブファイルを読み込めません。ファイルが破損しているか、ディスクに問題があります。コピーから復元"
      "するかディスクを確認してから、ゲームを起動し直してください。",
      "サーバーの証明書が信頼されていません。サーバー独自の証明書を信頼するには、SSL_CERT_FILE=chain.pem を付けて"
      "ゲームを起動してください。",
      "サーバーが応答しません。接続を確認してから、もう一度お試しください。",
      "このアカウントは別の端末でプレイされているため、このゲームの接続は終了しました。",
      "Quorvane を起動できません",
      "もう一度お試しください。",
      "メールアドレスまたはパスワードが正しくありません。",
      "ゲームのバージョンが古くなっています。ゲームを更新してからプレイしてください。",
      "サーバーはメンテナンス中です。しばらくしてから、もう一度お越しください。",
      "このアカウントは別の端末でプレイされています。その端末でゲームを終了するか、数分たってから、もう一度お試し"
      "ください。アカウントのメールアドレスかゲームサービスでログインすれば、すぐにこの端末でプレイできます。",
      "{2}アカウントを示すファイルが破損していました。破損したファイルは {0} に {1} として保管されています。",
      "{2}アカウントを示すファイルが破損していました。破損したファイルは、それぞれ {0} に保管されています：{1}",
      "{2}この端末のセーブデータにはアカウントが残っていますが、アカウントを示すファイル（{1}）が {0} から消えて"
      "います。",
      "{2}{0} にある2つのファイルが別々のアカウントを示しています：{1}。どちらのファイルもそのまま残してあります。"
      "どちらかで遊び続けるには、もう一方を削除してから、ゲームを起動し直してください。",
      "メールアドレスを登録したアカウント（設定 - サポート）は、どの端末からでもいつでも見つけ直せます。",
      "{0} のあるディスクが読み取り専用になったため、これ以上保存できません。ディスクを点検してから、ゲームを起動し"
      "直してください。",
      "{0} のあるディスクへの書き込みに失敗したため、今の操作は保存されていません。ディスクを点検してから、ゲームを"
      "起動し直してください。",
      "ログインの試行が多すぎます。{0}分たってから、もう一度お試しください。"},
     "、"},
    {"zh",
     {"找不到本机的游客账号。",
      "找不到本机的游戏服务账号。",
      "重新开始",
      "磁盘已满，无法再向 {0} 保存。请腾出磁盘空间后重试。",
      "无法写入存档文件夹 {0}。请检查写入权限后重试。",
      "无法读取 {0} 中的存档文件：文件已损坏，或磁盘出现故障。请从副本恢复或检查磁盘后重新启动游戏。",
      "服务器的证书不受信任。要信任服务器自己的证书，请以 SSL_CERT_FILE=chain.pem 启动游戏。",
      "服务器没有响应。请检查连接后重试。",
      "此账号正在另一台设备上游玩，因此本游戏的连接已结束。",
      "Quorvane 无法启动",
      "请重试。",
      "电子邮件地址或密码错误。",
      "游戏版本已过旧。请更新游戏后再玩。",
      "服务器正在维护，请稍后再来。",
      "此账号正在另一台设备上游玩。请在该设备退出游戏或闲置几分钟后重试；用该账号的电子邮件地址或游戏服务登录，"
      "可立即在本设备上游玩。",
      "{2}指向该账号的文件已损坏。损坏的文件以 {1} 保存在 {0}。",
      "{2}指向该账号的文件已损坏。每个损坏的文件都保存在 {0}：{1}。",
      "{2}本机的存档中仍有该账号，但指向它的文件（{1}）已从 {0} 中消失。",
      "{2}{0} 中的两个文件指向不同的账号：{1}。两者都原样保留。要继续使用其中一个，请删除另一个后重新启动游戏。",
      "绑定了电子邮件地址的账号（设置 - 支持）随时可以在任何设备上重新找到。",
      "{0} 所在的磁盘已变为只读，无法再保存。请检查磁盘后重新启动游戏。",
      "写入 {0} 所在的磁盘失败，刚才的操作没有保存。请检查磁盘后重新启动游戏。",
      "登录尝试次数过多。请在 {0} 分钟后重试。"},
     "、"},
    {"es",
     {"No se encuentra la cuenta de invitado de este equipo.",
      "No se encuentra la cuenta de servicios de juego de este equipo.",
      "Empezar de nuevo",
      "El disco está lleno y no se puede guardar nada más en {0}. Libera espacio en el disco y vuelve a intentarlo.",
      "No se puede escribir en la carpeta de guardado {0}. Comprueba que se pueda escribir y vuelve a intentarlo.",
      "No se puede leer el archivo de guardado de {0}: está dañado o el disco falla. Restáuralo desde una copia o "
      "comprueba el disco, y vuelve a iniciar el juego.",
      "El certificado del servidor no es de confianza. Para confiar en el certificado propio de un servidor, inicia "
      "el juego con SSL_CERT_FILE=chain.pem.",
      "El servidor no responde. Comprueba la conexión y vuelve a intentarlo.",
      "Esta cuenta se está jugando ahora en otro dispositivo, así que este juego ha cerrado su sesión.",
      "Quorvane no puede iniciarse",
      "Vuelve a intentarlo.",
      "La dirección de correo o la contraseña no es correcta.",
      "Esta versión del juego está anticuada. Actualiza el juego para jugar.",
      "El servidor está cerrado por mantenimiento. Vuelve dentro de un rato.",
      "Esta cuenta se está jugando en otro dispositivo. Vuelve a intentarlo cuando ese dispositivo haya salido o "
      "lleve unos minutos inactivo, o entra con el correo de la cuenta o con los servicios de juego para traerla aquí "
      "al momento.",
      "{2} El archivo que la indicaba estaba dañado. El archivo dañado se guarda en {0} como {1}.",
      "{2} Los archivos que la indicaban estaban dañados. Cada archivo dañado se guarda en {0}: {1}.",
      "{2} Los archivos que la indicaban ya no están en {0} ({1}), aunque los datos guardados de este equipo "
      "conservan la cuenta.",
      "{2} Sus dos archivos de {0} indican cuentas distintas: {1}. Los dos se conservan tal cual. Para seguir con uno "
      "de ellos, borra el otro y vuelve a iniciar el juego.",
      "Una cuenta con dirección de correo (Ajustes - Soporte) siempre se puede recuperar, desde cualquier equipo.",
      "El disco que contiene {0} ha pasado a ser de solo lectura y ya no se puede guardar nada en él. Comprueba el "
      "disco y vuelve a iniciar el juego.",
      "No se pudo escribir en el disco que contiene {0}, así que lo último que hiciste no se ha guardado. Comprueba el "
      "disco y vuelve a iniciar el juego.",
      "Se han hecho demasiados intentos de acceso. Espera {0} min y vuelve a intentarlo."}},
}};

// A row with too few strings still compiles, because the places left over are filled with null
// pointers, and Get would then hand a null to the formatter. This check turns that into a build
// error. It also catches a forgotten comma, which joins two neighbouring strings and leaves the
// last place null. Two strings in the wrong order pass unnoticed, so the order has to be checked
// by eye.
static_assert(std::ranges::none_of(Languages,
                                   [](const Language& language) {
                                       return std::ranges::find(language.texts, nullptr) != language.texts.end();
                                   }),
              "a language lacks a text");

/// Before the language table has arrived, the language that the player chose, and only then the system's.
std::string LanguageNow() {
    // A line count above zero is the sign that the language table has arrived. The choice is made
    // anew at each call, so a change of language shows in the next text that is built.
    return std::string(LanguageCode(Game::localizeDB.LineSize() > 0 ? Game::gameLanguage : Game::ChosenLanguage()));
}

// The row for the current language, or the first row, English, when the table has none for its
// code. English must therefore stay in front. The reference points into a constant table and stays
// valid for the whole run.
const Language& CurrentLanguage() {
    const std::string code = LanguageNow();
    const auto* const found = std::ranges::find(Languages, code, &Language::code);
    return found != Languages.end() ? *found : Languages.front();
}

/// Lines may break after these, and after a space, which a path must not do.
constexpr std::string_view BreaksAfter = "/-\\";
// A zero-width character that forbids a line break at its place. It is added after a slash, hyphen
// or backslash, while a space is replaced by the no-break space below.
constexpr std::string_view WordJoiner = "\u2060";
constexpr std::string_view NoBreakSpace = "\u00A0";

}  // namespace

// The pattern is known only at run time, hence fmt::runtime: the compiler cannot check the
// placeholders, and a malformed one throws when the text is asked for. The placeholders are
// numbered, so a translation may use the details in another order or leave some out. A detail that
// the caller omits is filled in as an empty string. In the lost-account texts, for example, {2}
// comes first and receives the third detail.
std::string Get(Text text, std::string_view detail, std::string_view second, std::string_view third) {
    return fmt::format(fmt::runtime(CurrentLanguage().texts.at(static_cast<std::size_t>(text))), detail, second, third);
}

// The result is for display only: it holds extra characters, so it no longer names the file and
// must not be used to open it. For "/my save/a-b" a joiner follows both slashes and the hyphen,
// and the space becomes a no-break space. Going byte by byte is sound for UTF-8, where no byte of
// a longer character equals one of the ASCII characters looked for.
std::string Unbroken(std::string_view path) {
    std::string unbroken;
    for (const char letter : path) {
        if (letter == ' ') {
            unbroken += NoBreakSpace;
            // The space is replaced, not kept with a joiner behind it, so the rest of the loop
            // body must be skipped.
            continue;
        }
        unbroken += letter;
        if (BreaksAfter.find(letter) != std::string_view::npos) {
            unbroken += WordJoiner;
        }
    }
    return unbroken;
}

// The folder goes in as {0}, which each of these four texts contains.
std::string ForFileError(int error, const std::filesystem::path& folder) {
    // A used-up quota (EDQUOT) counts as a full disk, since making room helps in both cases. Any
    // error not listed, such as a refused permission (EACCES), ends in the general text about a
    // folder that cannot be written.
    const Text text = error == EROFS                       ? Text::ReadOnlyDisk
                      : error == ENOSPC || error == EDQUOT ? Text::DiskFull
                      : error == EIO                       ? Text::DiskFails
                                                           : Text::CannotWrite;
    return Get(text, Unbroken(folder.string()));
}

// The result has two lines. The first is the reason, which itself begins with the sentence naming
// the kind of account, and the second is the advice about an e-mail address. A damaged guest file,
// for example, gives the GuestLost sentence, the damaged-file text with folder and file name, then
// a line break and the advice.
std::string ForLoss(std::string_view name, const Device::SecretLoss& loss, const std::filesystem::path& folder) {
    using Kind = Device::SecretLoss::Kind;
    // The kind is tested before the number of files, because the missing and disagreeing texts
    // take the list whatever its length. Only for the remaining kind does the count choose between
    // the wording for one file and the wording for several.
    const Text reason = loss.kind == Kind::Missing       ? Text::LostMissing
                        : loss.kind == Kind::Disagreeing ? Text::LostDisagreeing
                        : loss.files.size() == 1         ? Text::LostDamagedFile
                                                         : Text::LostDamagedFiles;
    std::string files;
    for (const std::string& file : loss.files) {
        // The separator goes in front of each name but the first, so two names a and b read "a, b"
        // in English. It is not passed through Unbroken itself, so a line can still break between
        // two names though not inside one.
        files += (files.empty() ? "" : std::string(CurrentLanguage().listSeparator)) + Unbroken(file);
    }
    // Any name other than the device id file is taken to be the game-services secret. A further
    // kind of secret would need a case of its own here.
    const Text first = name == Device::DeviceIdFile ? Text::GuestLost : Text::GameServicesLost;
    // The first sentence is built by a Get of its own and passed as the third detail, which the
    // reason texts place at {2}.
    return fmt::format("{}\n{}", Get(reason, Unbroken(folder.string()), files, Get(first)), Get(Text::EmailAdvice));
}

// An empty result means that the code is not in the table below, so a caller can tell by it
// whether there is a text to show. For the disk and save-folder codes the error's details are
// expected to be the folder, as they fill {0}. The certificate text has no placeholder and ignores
// them.
std::string ForError(const BackendError& error) {
    using Code = BackendError::Code;
    // Codes and texts are separate enums, so names that agree in both are still paired by hand. A
    // new code that should have a text needs an entry here and a larger array size; without one it
    // yields the empty string.
    static constexpr std::array<std::pair<Code, Text>, 6> Faults{{{Code::DiskFull, Text::DiskFull},
                                                                  {Code::CannotWrite, Text::CannotWrite},
                                                                  {Code::CannotRead, Text::CannotRead},
                                                                  {Code::ReadOnlyDisk, Text::ReadOnlyDisk},
                                                                  {Code::DiskFails, Text::DiskFails},
                                                                  {Code::UntrustedServer, Text::UntrustedServer}}};
    const auto* const found = std::ranges::find(Faults, error.code, &std::pair<Code, Text>::first);
    return found == Faults.end() ? std::string{} : Get(found->second, Unbroken(error.details));
}

}  // namespace quorvane::MachineTexts
