#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "protocol/messages.hpp"

/// One record for each service of the back end, naming the service and the type of its answer.
namespace quorvane::request {

/// The largest encoded request that the back end reads.
inline constexpr std::size_t MaxBytes = std::size_t{1} << 20U;

struct Ping {
    static constexpr std::string_view Service = "Ping";
    using Response = Acknowledgement;
};

struct LoginWithCustomId {
    static constexpr std::string_view Service = "LoginWithCustomId";
    using Response = LoginResult;
    std::string customId;
};

struct LoginWithGameServices {
    static constexpr std::string_view Service = "LoginWithGameServices";
    using Response = LoginResult;
    std::string serverAuthCode;
};

struct LoginWithEmail {
    static constexpr std::string_view Service = "LoginWithEmail";
    using Response = LoginResult;
    std::string email;
    std::string password;
};

struct LinkEmail {
    static constexpr std::string_view Service = "LinkEmail";
    using Response = Acknowledgement;
    std::string userName;
    std::string email;
    std::string password;
};

struct SetDisplayName {
    static constexpr std::string_view Service = "SetDisplayName";
    using Response = Acknowledgement;
    std::string name;
};

struct GetAccountInfo {
    static constexpr std::string_view Service = "GetAccountInfo";
    using Response = AccountInfo;
};

struct GetTitleData {
    static constexpr std::string_view Service = "GetTitleData";
    using Response = KeyedTexts;
};

struct GetUserData {
    static constexpr std::string_view Service = "GetUserData";
    using Response = KeyedTexts;
    /// Absent for the player's own.
    std::optional<std::string> accountId;
};

struct GetCurrencies {
    static constexpr std::string_view Service = "GetCurrencies";
    using Response = Currencies;
};

struct GetLeaderboard {
    static constexpr std::string_view Service = "GetLeaderboard";
    using Response = Leaderboard;
    std::string name;
    int start = 0;
    int count = 0;
};

struct GetLeaderboardAroundPlayer {
    static constexpr std::string_view Service = "GetLeaderboardAroundPlayer";
    using Response = Leaderboard;
    std::string name;
    int count = 0;
};

/// What a claim for a battle carries: the battle that the server fixed, and how the player played it.
struct BattleProof {
    /// The id of the battle, from "BeginBattle".
    std::string id;
    /// The player's inputs, in the text form of the battle engine.
    std::string inputs;
    /// What the client showed: "won", "lost", "surrendered", "drawn" or "tower:<record>", "/" and the final state's
    /// fingerprint in hexadecimal.
    std::string shown;
};

struct ExecuteFunction {
    static constexpr std::string_view Service = "ExecuteFunction";
    using Response = FunctionResult;
    /// Unique within the session. A call that comes again under its id is answered from the stored answer.
    std::int64_t requestId = 0;
    std::string name;
    std::optional<std::string> parameter;
    /// Only the claims for a battle carry one.
    std::optional<BattleProof> battle;
    /// True for a call that the client keeps until it is answered, and sends again under its id from a later session
    /// if need be, such as a battle's claim. Its id is then unique to the account, and its answer kept by account.
    std::optional<bool> kept;
};

using All = std::tuple<Ping, LoginWithCustomId, LoginWithGameServices, LoginWithEmail, LinkEmail, SetDisplayName,
                       GetAccountInfo, GetTitleData, GetUserData, GetCurrencies, GetLeaderboard,
                       GetLeaderboardAroundPlayer, ExecuteFunction>;

}  // namespace quorvane::request
