#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/fixture.hpp"
#include "battle/headless.hpp"
#include "platform/clock.hpp"
#include "protocol/requests.hpp"
#include "server/answer.hpp"
#include "server/player.hpp"

// A battle that pays is fixed by "BeginBattle" and paid by its claim, which the server replays. See docs/server.md.
namespace quorvane::server {

class ClaimReplays;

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

/// A claim's replay, made on a request thread outside the commit queue from the pending battle's stored text. The
/// claim's transaction takes it only if the pending battle that it reads is that very text and the proof's inputs the
/// same, which gives the same replay; it never replays itself (see `ReplayNeeded`).
struct ReplayedAhead {
    std::string pendingText;
    request::BattleProof proof;
    /// When the claim came, by which its pace is judged.
    UtcTime claimedAt;
    /// The replay reached the most game time that the wait since the battle was fixed allows, with no end: the claim
    /// came too soon for whatever end the battle has.
    bool cutByPace = false;
    /// The battle read from the text, apart from what the replay was given, and the replay.
    Replayed replayed;
};

/// Thrown by a claim's transaction before it has changed anything, when no replay made outside the queue is of the
/// pending battle and proof that it reads (a note of the records that came too late or went, a claim right behind its
/// "BeginBattle"). The back end replays that text outside the queue and runs the call again.
class ReplayNeeded : public std::exception {
public:
    ReplayNeeded(std::string pendingText, request::BattleProof proof)
        : pendingText_(std::move(pendingText)), proof_(std::move(proof)) {}

    /// The same for a "BeginBattle" that needs to know how long the battle that it drops would have lasted.
    static ReplayNeeded ForDropped(std::string pendingText) {
        ReplayNeeded needed(std::move(pendingText), {});
        needed.dropped_ = true;
        return needed;
    }

    [[nodiscard]] const char* what() const noexcept override { return "A call needs a battle replayed"; }
    [[nodiscard]] const std::string& PendingText() const { return pendingText_; }
    [[nodiscard]] const request::BattleProof& Proof() const { return proof_; }
    [[nodiscard]] bool IsDropped() const { return dropped_; }

private:
    std::string pendingText_;
    request::BattleProof proof_;
    bool dropped_ = false;
};

/// The most game time that a replay of this kind plays before it stops without an end. Only the tower has a timer of
/// its own; see docs/server.md.
float MostSeconds(BattleType kind);

/// The stored text of the pending battle in records decoded ahead, or "" for none.
std::string PendingText(const Player::Loaded& decoded);

/// Whether a claim with this proof, come at `claimedAt`, is worth a replay of the pending battle `pendingText`: it
/// names that battle, its inputs read, and, with `pace`, it came no sooner than the least time that any battle lasts.
/// A claim that is not is refused without one.
bool IsWorthAReplay(std::string_view pendingText, const request::BattleProof& proof, UtcTime claimedAt, bool pace);

/// Replays the pending battle of a claim that is worth it, up to `MostSeconds` of its kind and, with `pace`, to the
/// most game time that the wait from its fixing to `claimedAt` allows. Null when the text or the inputs do not read.
std::shared_ptr<const ReplayedAhead> ReplayAhead(std::string_view pendingText, const request::BattleProof& proof,
                                                 const Tables& tables, UtcTime claimedAt, bool pace);

/// For "BeginBattle": replays, without inputs, the pending battle that it will drop, when the seed's term needs to know
/// how long that battle would have lasted (see `FixBattle`); null otherwise.
std::shared_ptr<const ReplayedAhead> ReplayDroppedAhead(const Player::Loaded& decoded, const Tables& tables,
                                                        ClaimReplays& replays);
/// The same without asking, for a "BeginBattle" whose transaction has asked (see `ReplayNeeded::ForDropped`). Each
/// dropped battle is replayed once in `replays`, however many calls, refused or not, would drop it.
std::shared_ptr<const ReplayedAhead> ReplayDropped(std::string_view pendingText, const Tables& tables,
                                                   ClaimReplays& replays);

/// What the replays of claims have cost since the process started, for tests and benches.
struct ReplayTally {
    std::uint64_t replays = 0;
    std::uint64_t steps = 0;
    /// Replays made while the commit queue waited for them.
    std::uint64_t insideTheQueue = 0;
};
ReplayTally ReplaysSoFar();

/// Takes the pending battle, which the claim uses up whatever its answer, and pays by the replay made for the call
/// outside the queue (`Call::claimReplay`); throws `ReplayNeeded` when that is missing or stale and the call may ask.
/// Refuses when no battle is pending, when the proof names another, when the battle is not of this kind and target,
/// when the inputs are malformed or go past the battle's end, and when the claim comes sooner after the battle was
/// fixed than its replay lasts (see `Settings::battlePace`). A replay that ends otherwise than the client showed
/// is logged as the server's fault, and stands.
Replayed ReplayClaim(Call& call, BattleType kind, std::string_view target);

/// The same, and refuses unless the replay won.
Replayed ReplayWin(Call& call, BattleType kind, std::string_view target);

}  // namespace quorvane::server
