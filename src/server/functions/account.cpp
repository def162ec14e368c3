#include <charconv>

#include <fmt/format.h>

#include "data/naming.hpp"
#include "data/strings.hpp"
#include "platform/clock.hpp"
#include "server/admission.hpp"
#include "server/function.hpp"
#include "server/secrets.hpp"
#include "server/services/devices.hpp"
#include "server/storage/logs.hpp"

namespace quorvane::server {
namespace {

/// An account is played on one device at a time. "DeleteDeviceInfo" frees it, and so does a device that has gone
/// quiet, or a sign-in that proves the account.
Answer CheckDevice(Call& call) {
    const std::string device = Digest(call.parameter.Text());
    const std::string& holder = call.player.GetAccount().deviceHash;
    Require(holder.empty() || holder == device || Devices::HoldHasLapsed(call, call.player.Id(), holder));
    Accounts::SetDevice(call.database, call.player.Id(), device);
    call.session.deviceHash = device;
    return Done();
}
SERVER_FUNCTION(CheckDevice, Needs::SignIn);

Answer DeleteDeviceInfo(Call& call) {
    Require(call.HoldsAccount());
    Accounts::SetDevice(call.database, call.player.Id(), "");
    return Done();
}
SERVER_FUNCTION(DeleteDeviceInfo, Needs::SignIn);

Answer Switches(const Settings& settings, Instant now) {
    const auto line = [](std::string_view name, const auto& value) { return fmt::format("{}:{}", name, value); };
    return Done()
        .Context("getED")
        .Line(line("areRan", std::min(settings.arenaRange, MaxLeaderboardEntries)))
        .Line(line("showingArenaPvP", settings.showingArenaPvP))
        .Line(line("arenaAvailable", settings.arenaAvailable))
        .Line(line("cashShopAvailable", settings.cashShopAvailable))
        .Line(line("getFaceAvailable", settings.getFaceAvailable))
        .Line(line("advancedRanking", settings.advancedRanking))
        .Line(line("availableAds", settings.adsAvailable))
        .Line(line("availableQuiz", settings.quizAvailable))
        .Line(line("availableDiscordButton", settings.chatLinkAvailable))
        .Line(line("event-doubleGoldBounty", settings.DoubleBountyAt(now)))
        .Line(
            line("endDate-doubleGoldBounty", FormatTime(UtcTime(settings.doubleBountyEnd), "%Y-%m-%dT%H:%M:%S+00:00")));
}

/// The client has no tables yet, so the answer holds neither rewards nor "reload".
Answer Access(Call& call) {
    RequireOpenTo(call.settings, call.parameter.Raw());
    call.session.version = call.parameter.Raw();
    if (call.player.Exists()) {
        for (const auto& hook : Registry::Get().accessHooks) {
            hook(call);
        }
    }
    return Switches(call.settings, call.now);
}
SERVER_FUNCTION(Access, Needs::Device);

/// It comes again when the game was closed before the tutorial made the first character; then it only renames.
Answer NewPlayerData(Call& call) {
    const std::string& name = call.parameter.Text();
    Require(AccountNameRefusal(name).empty());
    Require(call.player.Data().characters.empty());
    Require(Accounts::TrySetDisplayName(call.database, call.player.Id(), name));
    if (call.player.Exists()) {
        call.player.Data().name = name;
    } else {
        call.player.Create(name);
    }
    return Done();
}
SERVER_FUNCTION(NewPlayerData, Needs::Access);

Answer DeletePlayerAccount(Call& call) {
    Accounts::Delete(call.database, call.player.Id());
    return Done();
}
SERVER_FUNCTION(DeletePlayerAccount, Needs::Access);

/// The account's reports of this day so far, as "<day>:<count>".
constexpr std::string_view ReportsOfDayKey = "reportsOfDay";

/// Counts one more report of the account today, unless it has stored as many as it may.
bool TakeReportOfDay(Call& call) {
    const std::string today = std::to_string(StartOf(Period::Daily, call.now).time_since_epoch().count());
    const std::vector<std::string> stored = Split(call.player.State(ReportsOfDayKey), ":");
    int count = 0;
    if (stored.size() == 2 && stored[0] == today) {
        std::from_chars(stored[1].data(), stored[1].data() + stored[1].size(), count);
    }
    if (count >= call.settings.reportsPerAccountPerDay) {
        return false;
    }
    call.player.SetState(ReportsOfDayKey, fmt::format("{}:{}", today, count + 1));
    return true;
}

/// A report past the day's budget is answered as if kept: the game has nothing to do about it.
Answer StoreReport(Call& call, std::string_view kind) {
    if (!call.parameter.Empty() && TakeReportOfDay(call)) {
        Logs::Add(call.database, call.player.Id(), kind, call.parameter.Text(), call.now,
                  std::chrono::days{call.settings.reportDays});
    }
    return Done();
}

Answer LogSaving(Call& call) {
    return StoreReport(call, "play");
}
SERVER_FUNCTION(LogSaving, Needs::Access);

Answer ErrorCount(Call& call) {
    return StoreReport(call, "error");
}
SERVER_FUNCTION(ErrorCount, Needs::Access);

}  // namespace
}  // namespace quorvane::server
