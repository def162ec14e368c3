#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fixture.hpp"
#include "battle/headless.hpp"
#include "platform/clock.hpp"
#include "protocol/requests.hpp"
#include "server/answer.hpp"
#include "server/player.hpp"

// A battle that pays is fixed by "BeginBattle" and paid by its claim, which the server replays. See docs/server.md.
namespace quorvane::server {

class Call;

/// The lines of a claim that pays nothing because of the battle itself.
namespace BattleReason {
/// No battle is pending, or the claim names another one: it was never fixed, or it has been claimed.
inline constexpr std::string_view Unknown = "battleUnknown";
/// The claim's parameter names another kind, target or party than the battle that was fixed.
inline constexpr std::string_view Mismatch = "battleMismatch";
/// The inputs are malformed, out of order, or name a step after the battle's end.
inline constexpr std::string_view BadInputs = "battleInputs";
/// The replay did not win.
inline constexpr std::string_view NotWon = "battleNotWon";
/// The claim came sooner than the battle could have been watched to its end.
inline constexpr std::string_view TooSoon = "battleTooSoon";
/// "BeginBattle" came more often than anyone plays.
inline constexpr std::string_view TooOften = "battleTooOften";
}  // namespace BattleReason

/// What the server keeps about a fight while it is pending.
namespace BattleKey {
/// Holds "rival", or the opponent's account id, from the key spend to the claim.
inline constexpr std::string_view OpenArenaFight = "openArenaFight";
inline constexpr std::string_view ArenaRivalFight = "rival";
inline constexpr std::string_view OpenLabyrinthFight = "openLabyrinthFight";
/// The arena's list of opponents, as `ArenaOffers` keeps it.
inline constexpr std::string_view ArenaOffers = "arenaOffers";
}  // namespace BattleKey

/// The account's one pending battle: what is fought, by whom, from which seed.
struct PendingBattle {
    struct Member {
        /// The place in the roster when the battle was fixed; none for a helper.
        std::optional<int> rosterIndex;
        /// The character as it was stored then, or the helper, with the aim that it starts the fight with as its
        /// `temporaryTargeting`.
        CharacterPtr character;
    };

    std::string id;
    Battle::Fixture fixture;
    /// Front first.
    std::vector<Member> party;
    /// When "BeginBattle" fixed it, by the server's clock to the millisecond.
    UtcTime fixedAt;

    /// The roster places of the party's own members, joined by commas, as a claim names them.
    [[nodiscard]] std::string RosterIndexes() const;
};

/// Makes this thread's battle seeds repeatable, for tests and simulations. Otherwise the operating system seeds them.
void SeedBattleSeeds(std::uint64_t seed);

/// Whether the arena's list offers this account to the caller now.
bool WasOffered(Call& call, std::string_view accountId);

/// Keeps the battle as the account's only pending one, and answers "battle:<id>", "seed:<decimal>", "party:" and the
/// `Battle::PartyDigest` of the party as the replay will field it and, for an arena player fight, "defence:" and the
/// defence team as it is kept, in Base64 (see `Battle::ReadDefence`).
/// The seed stays the same for the account's battles of one kind and target until one of them has been fought
/// (docs/server.md).
Answer FixBattle(Call& call, PendingBattle battle);

/// A claim's battle as the server has played it.
struct Replayed {
    PendingBattle battle;
    Battle::MatchResult result;
};

/// A claim's replay, made on the request's own thread before its transaction from the records decoded ahead (see
/// `Player`). The claim takes it only if the pending battle that it reads in its transaction is that very text, and
/// the proof the same, which gives the same replay; otherwise it replays in the transaction.
struct ReplayedAhead {
    std::string pendingText;
    request::BattleProof proof;
    /// The battle read from the text, apart from what the replay was given, and the replay.
    Replayed replayed;
};

/// Replays the pending battle of records decoded ahead for a claim with this proof; null when there is none to replay
/// or the inputs do not read.
std::shared_ptr<const ReplayedAhead> ReplayAhead(const Player::Loaded& decoded, const request::BattleProof& proof,
                                                 const Tables& tables);

/// For "BeginBattle": replays, without inputs, the pending battle that it will drop, when the seed's term needs to know
/// how long that battle would have lasted (see `FixBattle`); null otherwise.
std::shared_ptr<const ReplayedAhead> ReplayDroppedAhead(const Player::Loaded& decoded, const Tables& tables);

/// Takes the pending battle, which the claim uses up whatever its answer, and replays it from the call's proof.
/// Refuses when no battle is pending, when the proof names another, when the battle is not of this kind and target,
/// when the inputs are malformed or go past the battle's end, and when the claim comes sooner after the battle was
/// fixed than its replay lasts (see `Settings::battlePace`). A replay that ends otherwise than the client showed
/// is logged as the server's fault, and stands.
Replayed ReplayClaim(Call& call, BattleType kind, std::string_view target);

/// The same, and refuses unless the replay won.
Replayed ReplayWin(Call& call, BattleType kind, std::string_view target);

}  // namespace quorvane::server
