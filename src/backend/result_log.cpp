/*
 * Reads the lines of a server answer and turns them into battle results, notices, panels and data
 * reloads. ReadLine passes each line through several readers in turn, and a "val-" line sets the
 * context that decides what the lines after it mean. The context lasts until the next such line,
 * even across calls of Read on the same object. Spoils are shown at the end of Read, while gold
 * and faces gather in the object until ShowGains is called.
 */
#include "backend/result_log.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/logs/logging.hpp"
#include "backend/machine_texts.hpp"
#include "backend/notices.hpp"
#include "backend/server_switches.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/quiz.hpp"
#include "characters/faces/gain_face.hpp"
#include "characters/set_character_data.hpp"
#include "data/face_rewards.hpp"
#include "data/game.hpp"
#include "modes/quests/quest.hpp"
#include "platform/log.hpp"
#include "protocol/messages.hpp"
#include "shop/ad_cooldowns.hpp"
#include "ui/gain_notices.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

constexpr std::string_view ContextMark = "val-";
constexpr std::array ExpMarks{"exp0:", "exp1:", "exp2:", "exp3:", "exp4:"};

/// What stands between the first colon and the second.
std::string ValueOf(std::string_view line) {
    // "gold:250" gives "250". A line without a colon has no second piece, so at throws.
    return Split(line, ":").at(1);
}

// The mark must occur in the line; callers test that with Contains first. The result is a view
// into the line and has to be copied to outlive it.
std::string_view After(std::string_view line, std::string_view mark) {
    return line.substr(line.find(mark) + mark.size());
}

/// Drops the fraction of a decimal number.
int WholePart(std::string_view number) {
    // "12.75" gives 12. Without a point, find returns npos and the whole text is parsed.
    return ParseInt(number.substr(0, number.find('.')));
}

// The entry is what the spoil display reads later, the name is what the record shows now.
void AddSpoil(std::string entry, std::string_view name) {
    Notification::AddRecords(fmt::format("{} {}", name, Localize::Get("획득")));
    Battle::state.spoilList.push_back(std::move(entry));
    Quest::exploreGetItem = true;
}

/// The gains of a battle and the rewards, which mean the same in every context.
void AfterBattleResult(std::string_view line) {
    // These tests are independent, not a chain, so one line can match several of them.
    if (line == "levelUp") {
        SetCharacterData::RenderData();
    }
    if (std::ranges::any_of(ExpMarks, [&](const char* mark) { return Contains(line, mark); })) {
        Battle::state.gainExpValue.push_back(WholePart(ValueOf(line)));
    }
    if (Contains(line, "gold:")) {
        Battle::state.gainGoldValue = ParseInt(ValueOf(line));
    }
    if (Contains(line, "bounty:")) {
        Battle::state.gainBountyValue = ParseInt(ValueOf(line));
    }
    if (Contains(line, "item-")) {
        // "item-potion:3" reports the item potion with a count of 3. The count is required here,
        // unlike in "getItem:".
        const std::vector<std::string> pieces = Split(After(line, "item-"), ":");
        Calculator::NotifyItemAndItemCount(pieces.front(), ParseInt(pieces.at(1)));
    }
    if (Contains(line, "dropGold:")) {
        const std::string_view gold = After(line, "dropGold:");
        AddSpoil(Calculator::GoldSpoil(gold), Calculator::GoldSpoil(gold));
    }
    if (Contains(line, "spoil:")) {
        const std::string code{After(line, "spoil:")};
        AddSpoil(code, code == "labyrinthKey2" ? Localize::Get("미궁열쇠") : Game::itemDB.GetNameLanguage(code));
    }
    CloudScriptResultLog::ReadRewardNotice(line);
}

/// A line that shows a notice, in one context or (without one) in all.
struct NoticeLine {
    std::string_view context;
    std::string_view line;
    std::string_view key;
    bool isSuccess = false;
    // Runs after the notice is shown. A plain function pointer keeps the table constexpr, so an
    // entry's lambda cannot capture anything.
    void (*then)() = nullptr;
};

void AcceptQuizAnswer() {
    Quiz::corrected = true;
    Quiz::incorrected = 0;
    Calculator::DownSizingAndSetActiveFalseObject(Objects::quizPanel);
    Calculator::SetQuizCorrectTime();
}

constexpr std::array<NoticeLine, 9> NoticeLines{{
    {"", "can't use more", "최대치입니다"},
    {"", "no item", "그아이템없음"},
    {"", "awkSuccess", "각완", true},
    {"gDTicket", "already get", "이미받음"},
    {"gDTicket", "too many ticket", "많은티켓보유중"},
    {"gDTicket", "ok", "일일티켓지급알림", true, [] { Objects::dailyTicketButton.Hide(); }},
    {"quiCR", "success", "퀴즈정답", true, AcceptQuizAnswer},
    {"purS", "notEnoughMoney", "돈부족"},
    {"purS", "purchaseSuccess", "구매완료", true},
}};

void ReadNotice(std::string_view context, std::string_view line) {
    // The whole line must match, and the first fitting entry wins. "ok" therefore gives a notice
    // only in the context "gDTicket", while "no item" does so in any.
    const auto* const notice = std::ranges::find_if(NoticeLines, [&](const NoticeLine& entry) {
        return entry.line == line && (entry.context.empty() || entry.context == context);
    });
    if (notice == NoticeLines.end()) {
        return;
    }
    if (notice->isSuccess) {
        Notices::Success(notice->key);
    } else {
        Notices::Problem(notice->key);
    }
    if (notice->then != nullptr) {
        notice->then();
    }
}

/// One sum for each of `FaceRewards::SummedCodes`, gold first.
void ShowCollectionRewards(std::string_view numbers) {
    // The amounts are matched to the codes by position, so there must be at least as many amounts
    // as codes, or at throws. Sums of zero are left out: of "100,0,5" only the first and third
    // would be shown.
    const std::vector<std::string> amounts = Split(numbers, ",");
    std::vector<std::string> entries;
    for (std::size_t place = 0; place < FaceRewards::SummedCodes.size(); ++place) {
        if (const int amount = ParseInt(amounts.at(place)); amount > 0) {
            const std::string_view code = FaceRewards::SummedCodes.at(place);
            entries.push_back(code == "gold" ? Calculator::GoldSpoil(std::to_string(amount))
                                             : fmt::format("{}:{}", code, amount));
        }
    }
    StartRoutine(Calculator::RenderSpoilList(std::move(entries)));
}

// Lines that steer the whole game and count in any context. All but "fsq" must match in full; that
// mark may stand anywhere in the line.
void ReadControl(std::string_view line) {
    if (line == "reload") {
        GetServerData::GetAllData();
    } else if (line == "versionCode is different") {
        Calculator::LoadForceQuitPanel(MachineTexts::Get(MachineTexts::Text::UpdateNeeded));
    } else if (line == "accessDeny") {
        Calculator::LoadForceQuitPanel(MachineTexts::Get(MachineTexts::Text::Maintenance));
    } else if (line == BackendText::DeviceTaken) {
        Calculator::LoadForceQuitPanel(MachineTexts::Get(MachineTexts::Text::DeviceTaken));
    } else if (line == "RetryPlease") {
        Notices::Problem("다시시도바람", true);
    } else if (Contains(line, "fsq")) {
        Calculator::ForceQuit();
    }
}

/// The display takes the entries with it, so that a later answer neither logs nor shows them again.
void ShowSpoils() {
    std::vector<std::string> spoils = std::exchange(Battle::state.spoilList, {});
    if (!spoils.empty()) {
        // The log has to come before the display, because the move below empties the list.
        Logging::LogSpoilList(spoils);
        StartRoutine(Calculator::RenderSpoilList(std::move(spoils)));
    }
}

}  // namespace

void CloudScriptResultLog::Read(std::span<const std::string> lines) {
    for (const std::string& line : lines) {
        // Each line runs under a guard of its own, labelled with its text, so a failure is tied to
        // the line that caused it.
        Guarded(fmt::format("The answer's line '{}'", line), [&] { ReadLine(line); });
    }
    // An answer without lines leaves the spoil list as it is for a later one.
    if (!lines.empty()) {
        ShowSpoils();
    }
}

// Shared by all contexts. Only the first matching kind is reported.
void CloudScriptResultLog::ReadRewardNotice(std::string_view line) {
    if (Contains(line, "getItem:")) {
        const std::vector<std::string> pieces = Split(ValueOf(line), "-");
        // "getItem:potion-3" means three, and "getItem:potion" without a count means one.
        Calculator::NotifyItemAndItemCount(pieces.front(), pieces.size() > 1 ? ParseInt(pieces[1]) : 1);
    } else if (Contains(line, "getGold:")) {
        Calculator::NotifyGetGold(ParseInt(ValueOf(line)));
    } else if (Contains(line, "getEquipment:")) {
        Calculator::NotifyGetEquipment(ValueOf(line));
    } else if (Contains(line, "getCrystal")) {
        Calculator::NotifyGetCrystal(ParseInt(ValueOf(line)));
    }
}

void CloudScriptResultLog::ReadLine(std::string_view line) {
    // Comes before the context test, so battle results are read whatever the context is.
    AfterBattleResult(line);
    if (Contains(line, ContextMark)) {
        // "val-purS" sets the context to "purS". The return keeps the mark line itself from being
        // read as a notice or a command.
        context_ = ReplaceAll(line, ContextMark, "");
        return;
    }
    ReadNotice(context_, line);
    ReadInContext(line);
    ReadControl(line);
}

void CloudScriptResultLog::ReadInContext(std::string_view line) {
    if (context_ == "goldP" && Contains(line, "gGold:")) {
        // Only gathered here, so that several lines end in one display by ShowGains.
        gold_.push_back(ParseInt(After(line, "gGold:")));
    } else if (context_ == "getED") {
        ReadServerSwitch(line);
    } else if (context_ == "getFac" && Contains(line, "getFace:")) {
        // Stores a copy, since After returns a view into a line that this object does not own.
        faces_.emplace_back(After(line, "getFace:"));
    } else if (context_ == "gFCRAO" && Contains(line, "result:")) {
        ShowCollectionRewards(After(line, "result:"));
    } else if (context_ == "purS" && line == "whatisthis?") {
        Log::Developer("The shop does not know what was asked for");
    }
}

void CloudScriptResultLog::ShowGains() {
    if (!gold_.empty()) {
        // The exchange empties the list as it hands it over, so a second call does not show the
        // same gains again. The faces below are handled alike.
        StartRoutine(Calculator::RenderSpoilList(std::exchange(gold_, {})));
        // Gold gains also reload the data, with the inventory rendered again; faces alone do not.
        GetServerData::GetAllData({.renderInventory = true});
    }
    if (!faces_.empty()) {
        StartRoutine(GainFace::GainFaceEffect(std::exchange(faces_, {})));
    }
}

}  // namespace quorvane
