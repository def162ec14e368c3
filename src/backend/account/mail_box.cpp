/*
 * Draws the player's mails as rows and turns a press on a row's button into a server call that
 * claims its gift. The server is told a mail's position in the list, so the rows have to match the
 * list from which they were drawn. A granted claim puts those positions in doubt: OnClaimed blocks
 * further claims, reloads the data and starts ReShowMailBox, which lifts the block and redraws
 * once the reload has ended. GiftOf decides for the drawing and for the claim alike what a mail
 * holds, so that the two agree.
 */
#include "backend/account/mail_box.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "data/game.hpp"
#include "data/time_texts.hpp"
#include "engine/scene/registry.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/widgets/control.hpp"
#include "items/item_icons.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/gain_notices.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane::MailBox {
namespace {

constexpr float RedrawDelay = 0.8F;

std::vector<Mail> mails;
/// From a granted claim until the rows are drawn anew, their numbers are not to be trusted.
bool rowsAreStale = false;
// True from a granted claim until its reload has ended, well or badly; ReShowMailBox waits on it.
bool reloading = false;
const ResetAtShutdown Reset{mails, rowsAreStale, reloading};

/// What a mail holds, as its row and its claim need it.
struct Gift {
    std::string claimFunction;
    /// With the gap before the expiry.
    std::string label;
    /// Of the item, the piece or gold; crystals have none.
    std::string code;
    // Run after the claim is granted, when the list may already have been replaced, so it holds
    // copies and no reference to the mail.
    std::function<void()> notify;
};

/// Gold and crystals are written with their word first and their amount in decimal.
std::string AmountLabel(std::string_view unitKey, int amount) {
    return fmt::format("{} {}", Localize::Get(unitKey), amount);
}

// The first match wins, in the order crystals, gold, item, equipment: with crystal 0 and gold 50
// the result is a GetGoldMailBox claim for 50. A mail with no amount above zero and no known code
// gives nullopt, which leaves its row without a button.
std::optional<Gift> GiftOf(const Mail& mail) {
    if (const int crystal = mail.crystal; crystal > 0) {
        return Gift{"GetCrystalMailBox", AmountLabel("크리스탈", crystal), "",
                    [=] { Calculator::NotifyGetCrystal(crystal); }};
    }
    if (const int gold = mail.gold; gold > 0) {
        return Gift{"GetGoldMailBox", AmountLabel("골드", gold), std::string{GoldCode},
                    [=] { Calculator::NotifyGetGold(gold); }};
    }
    if (const std::string code = mail.itemCode; Game::itemDB.HasCode(code)) {
        return Gift{"GetItemMailBox", Game::itemDB.GetNameLanguage(code), code,
                    [=] { Calculator::NotifyItemAndItemCount(code, 1); }};
    }
    if (const std::string code = mail.equipmentCode; Game::equipmentDB.HasCode(code)) {
        return Gift{"GetEquipmentMailBox", Game::equipmentDB.GetNameLanguage(code), code,
                    [=] { Calculator::NotifyGetEquipment(code); }};
    }
    return std::nullopt;
}

void ShowMailBox();

Routine ReShowMailBox() {
    co_await WaitRealSeconds{RedrawDelay};
    // The redraw waits for the longer of the two, the fixed delay or the reload.
    co_await WaitUntil{[] { return !reloading; }};
    // Lifted even when the window has been closed meanwhile, or claims would stay blocked after it
    // is opened again.
    rowsAreStale = false;
    if (Objects::mailBoxPanel.IsShown()) {
        ShowMailBox();
    }
}

void OnClaimed(const Gift& gift) {
    // Both flags are set before the reload starts, so that a SetMails during it does not redraw
    // early and its end cannot be overwritten by a late "true".
    rowsAreStale = true;
    reloading = true;
    const auto reloaded = [] { reloading = false; };
    GetServerData::GetAllData({.andThen = reloaded, .onFailure = reloaded});
    StartRoutine(ReShowMailBox());
    gift.notify();
}

void GetMail(std::size_t mailNumber) {
    if (rowsAreStale || mailNumber >= mails.size()) {
        return;
    }
    if (const std::optional<Gift> gift = GiftOf(mails[mailNumber])) {
        // The position goes out as decimal text, so the third mail of the list is "2". The gift is
        // captured by value because the answer comes in a later frame.
        Calculator::ExecuteCloudScript(
            gift->claimFunction,
            {.parameter = mailNumber, .loadingPanel = true, .onTrue = [gift] { OnClaimed(*gift); }});
    }
}

/// The button only tells the notice's age.
void DrawArenaNotice(Node row, const Mail& mail) {
    const bool lost = mail.arenaLose.has_value();
    row.Child("text").SetText(Localize::Pattern(lost ? "LoseArenaAlert" : "WinArenaAlert",
                                                Inert(lost ? *mail.arenaLose : mail.arenaWin.value_or(""))));
    row.Child("tile/image").SetSprite(lost ? "emblem/defeat" : "emblem/victory");
    const Node button = row.Child("Button").SetInteractable(false).SetAlpha(0);
    button.SetText(Calculator::CompareDateTimeAndNowToString(mail.time)).Get<Control>().SetFeedback(false);
}

void DrawGift(Node row, const Mail& mail) {
    const std::string description = Localize::LoadLocalize(mail.description);
    const std::optional<Gift> gift = GiftOf(mail);
    if (!gift) {
        row.Child("text").SetText(description);
        row.Child("Button").Hide();
        return;
    }
    // A mail that never expires gets an empty text here, and then the gap before the expiry is
    // left out too.
    const std::string expiry = mail.expireTime < Mail::Never ? Calculator::ExpireDateTimeString(mail.expireTime) : "";
    const std::string label = fmt::format("<color=#e2b659>{}</color>", gift->label);
    std::string text = description.empty() ? label : Localize::Pattern("표시:메일목록", description, label);
    if (!expiry.empty()) {
        // Three blanks after an amount, one after a name.
        const std::string_view gap = gift->code.empty() || gift->code == GoldCode ? "   " : " ";
        text += fmt::format("{}<color=#a79fba>{}</color>", gap, expiry);
    }
    row.Child("text").SetText(text);
    if (gift->code.empty()) {
        row.Child("tile/image").SetSprite("emblem/crystal");
    } else {
        Calculator::RenderItemIcon(row.Child("tile"), gift->code, Calculator::GetItemGreatType(gift->code));
    }
}

void CheckingMail() {
    Calculator::ExecuteCloudScript("CheckAllMails", {.retry = true});
}

void ShowMailBox() {
    Objects::mailBoxPanel.Descendant("NoMailText").SetShown(mails.empty());
    const Node content = Objects::mailBoxPanel.Child("Scroll View/Viewport/Content");
    Calculator::ResetObjectList(content);
    // Highest position first: three mails are drawn as 2, 1, 0. The test comes before the
    // decrement, so an empty list draws nothing and the unsigned number never wraps inside the
    // body.
    for (std::size_t number = mails.size(); number-- > 0;) {
        const Mail& mail = mails[number];
        const Node row = AddRow(content);
        if (mail.arenaLose || mail.arenaWin) {
            DrawArenaNotice(row, mail);
        } else {
            DrawGift(row, mail);
            row.Child("Button").OnClick([number] { GetMail(number); });
        }
    }
    Objects::mainPanel.FindDescendant("MailBoxButton").FindDescendant("redpoint").Hide();
    if (HasUnseenMail()) {
        CheckingMail();
    }
}

void OnClick() {
    Calculator::OnPanel(Objects::mailBoxPanel);
    ShowMailBox();
}

const Handlers MailHandlers{{"MailBox.OnClick", OnClick}};

}  // namespace

const std::vector<Mail>& Mails() {
    return mails;
}

void SetMails(std::vector<Mail> loaded) {
    mails = std::move(loaded);
    // The server counts mail numbers in the list that it served last.
    if (Objects::mailBoxPanel.IsShown() && !rowsAreStale) {
        ShowMailBox();
    }
}

bool HasUnseenMail() {
    // False for an empty list, since all_of holds when there is nothing to test.
    return !std::ranges::all_of(mails, &Mail::check);
}

}  // namespace quorvane::MailBox
