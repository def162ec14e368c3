#pragma once

#include <optional>
#include <string>

#include "platform/clock.hpp"

namespace quorvane {

/// A gift or an arena notice in the player's mailbox.
struct Mail {
    static constexpr UtcTime Never{std::chrono::sys_days{std::chrono::year{9999} / 12 / 31}};

    UtcTime expireTime = Never;
    UtcTime time;
    std::optional<std::string> arenaLose;
    std::optional<std::string> arenaWin;
    bool check = false;  // seen
    int crystal = 0;
    int gold = 0;
    std::string itemCode;
    std::string equipmentCode;
    std::string description;

    bool operator==(const Mail&) const = default;

    /// False once expired, and for a victory notice during its first quarter of an hour. Mail numbers count only the
    /// visible mails.
    bool IsVisible(UtcTime now) const {
        constexpr std::chrono::minutes VictoryNoticeDelay{15};
        return expireTime >= now && (!arenaWin || time <= now - VictoryNoticeDelay);
    }
};

}  // namespace quorvane
