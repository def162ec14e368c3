/*
 * Keeps two local timestamps and an ad counter in the device's preferences, and derives from them
 * whether the player must wait. `SetViewAdTime` and `SetQuizCorrectTime` write the stamps, and the
 * cooldown checks compare their age with the required pause. The counter picks the length of the
 * ad pause, so each ad noted can lengthen the next wait, until `ResetAdViewCounter` sets it back
 * to zero.
 */
#include "shop/ad_cooldowns.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/connection.hpp"
#include "data/game.hpp"
#include "platform/preferences.hpp"
#include "ui/notification.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Calculator {
namespace {

constexpr std::string_view LastAdKey = "LVA";
constexpr std::string_view CorrectQuizKey = "CQ";
// Stands in for an absent or unparsable stamp, so that a first ad or quiz never has to wait.
constexpr LocalTime LongAgo = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

constexpr int QuizPauseSeconds = 1800;
/// From this pause on, the notice also says why the wait is so long.
constexpr int LongCooldownSeconds = 300;

struct CooldownStep {
    int belowAds;
    int seconds;
};

// Sorted by `belowAds`, as the binary search in `CheckCooldownAdsTime` requires.
constexpr std::array<CooldownStep, 3> CooldownSteps{{{5, 60}, {9, 120}, {20, 300}}};
constexpr int LongestCooldownSeconds = 600;

// The parser yields a UTC type, but the digits are local time, so they are relabelled without any
// shift. `WriteStamp` does the reverse.
LocalTime ReadStamp(std::string_view key) {
    const std::optional<UtcTime> stamp = ParseIsoTime(Preferences::GetString(key));
    return stamp ? LocalTime{stamp->time_since_epoch()} : LongAgo;
}

void WriteStamp(std::string_view key) {
    std::string stamp = FormatIsoTime(UtcTime{Clock::LocalNow().time_since_epoch()});
    stamp.pop_back();  // A local time has no zone letter.
    Preferences::SetString(key, stamp);
}

double SecondsSince(LocalTime time) {
    return Seconds{Clock::LocalNow() - time}.count();
}

}  // namespace

bool CheckRemoveAds() {
    return Game::player->removeAds || !GameEvent::adsAvailable;
}

bool CheckNetwork() {
    return Connection::Client().IsReachable();
}

int AdViewCounter() {
    return Preferences::GetInt(GetVariousData("VAC"));
}

void ResetAdViewCounter() {
    Preferences::SetInt(GetVariousData("VAC"), 0);
}

int CheckCooldownAdsTime() {
    // Finds the first step whose bound lies above the counter. A count of 4 gives 60 seconds, 5
    // gives 120, 9 gives 300, and 20 or more finds no step and gives 600.
    const auto* const step = std::ranges::upper_bound(CooldownSteps, AdViewCounter(), {}, &CooldownStep::belowAds);
    return step != CooldownSteps.end() ? step->seconds : LongestCooldownSeconds;
}

bool AdsViewCooldown() {
    return SecondsSince(GetLastViewAdsTime()) >= CheckCooldownAdsTime();
}

bool CheckDelayedAdTime() {
    if (CheckRemoveAds() || AdsViewCooldown()) {
        return false;
    }
    const int cooldown = CheckCooldownAdsTime();
    // The cast drops the fraction, so 45.7 seconds left are shown as 45.
    const auto remaining = static_cast<std::int64_t>(cooldown - SecondsSince(GetLastViewAdsTime()));
    Notification::Show(
        fmt::format("{} {}", remaining, Localize::Get(cooldown < LongCooldownSeconds ? "광고쿨타임" : "광쿨김")));
    SoundManager::Error();
    return true;
}

LocalTime GetLastViewAdsTime() {
    return ReadStamp(LastAdKey);
}

void SetViewAdTime() {
    if (!CheckRemoveAds()) {
        WriteStamp(LastAdKey);
        // `GetVariousData` supplies the key here, in `AdViewCounter` and in `ResetAdViewCounter`,
        // so the three must change together. The pause that starts now already follows the raised
        // count: the fifth ad brings 120 seconds, not 60.
        Preferences::SetInt(GetVariousData("VAC"), AdViewCounter() + 1);
    }
}

bool QuizCooldown() {
    return SecondsSince(ReadStamp(CorrectQuizKey)) >= QuizPauseSeconds;
}

bool CheckDelayedQuizTime() {
    return !QuizCooldown();
}

void SetQuizCorrectTime() {
    WriteStamp(CorrectQuizKey);
}

}  // namespace quorvane::Calculator
