#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::server {

/// The settings file's name in the data folder.
inline constexpr std::string_view SettingsFileName = "server.conf";

struct Ban {
    std::string accountId;
    std::chrono::sys_seconds until;
    std::string reason;

    bool operator==(const Ban&) const = default;
};

/// What the operator decides. The file that WriteDefaultSettings writes explains every value.
struct Settings {
    /// Empty stands for the version of this build.
    std::string versionCode;
    bool maintenance = false;
    std::vector<Ban> bans;
    int sessionDays = 60;
    /// A device that has sent nothing for this long no longer holds its account.
    int deviceHoldMinutes = 5;
    bool standInPurchases = false;
    /// Account ids, or "*" for everyone.
    std::vector<std::string> developers;

    int arenaRange = 20;
    int showingArenaPvP = 5;
    bool arenaAvailable = true;
    bool cashShopAvailable = true;
    bool getFaceAvailable = true;
    bool advancedRanking = false;
    bool adsAvailable = true;
    bool quizAvailable = true;
    bool chatLinkAvailable = false;
    bool doubleBounty = false;
    std::chrono::sys_seconds doubleBountyEnd;

    // Limits that keep hostile players from harming the others.
    /// Addresses (or ranges such as 10.0.0.0/8) of proxies whose X-Forwarded-For names the real client.
    std::vector<std::string> trustedProxies;
    int signInMinutes = 5;
    int signInFailuresPerAccount = 5;
    int signInFailuresPerAddress = 20;
    int knownAddressDays = 30;
    int newAccountsPerMinute = 5;
    int webFormsPerMinute = 10;
    int answerMinutes = 10;
    int answersPerSession = 200;
    int reportsPerAccountPerDay = 50;
    int reportsPerAddressPerDay = 100;
    int reportDays = 14;
    int logRepeatsPerMinute = 5;
    int logFileMegabytes = 20;
    int logFilesKept = 4;

    /// Whether a battle's claim must come no sooner after its "BeginBattle" than the battle lasts.
    bool battlePace = true;

    // How the hosted server treats connections (see HttpHost). A connection that waits holds no thread.
    int connections = 10000;
    int connectionsPerAddress = 128;
    int headerSeconds = 5;
    int bodySeconds = 10;
    int idleSeconds = 30;
    int busyIdleSeconds = 2;
    int requestThreads = 128;
    int requestQueue = 1024;
    int queueSeconds = 5;
    int bodyMegabytes = 64;
    /// Password checks that may wait for a hashing thread, in all and from one address.
    int passwordQueue = 256;
    int passwordQueuePerAddress = 32;

    bool operator==(const Settings&) const = default;
    [[nodiscard]] bool DoubleBountyAt(std::chrono::sys_seconds now) const {
        return doubleBounty && now < doubleBountyEnd;
    }
    [[nodiscard]] bool AcceptsVersion(std::string_view version) const;
};

/// Reads "name = value" lines over `base`. Throws, naming the line, on an unknown name or an unusable value.
Settings ParseSettings(std::string_view text, Settings base = {});

/// Reads the folder's settings file over `base`; without such a file `base` holds.
Settings LoadSettings(const std::filesystem::path& folder, Settings base = {});

/// Gives a folder that has no settings file one with the defaults and their explanations.
void WriteDefaultSettings(const std::filesystem::path& folder);

}  // namespace quorvane::server
