#include "server/battles.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/inputs.hpp"
#include "data/json_mapping.hpp"
#include "data/strings.hpp"
#include "data/tower_rules.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "server/call.hpp"
#include "server/secrets.hpp"
#include "server/storage/commit_queue.hpp"

namespace quorvane::server {
namespace {

using Json = nlohmann::json;

constexpr std::string_view PendingKey = "pendingBattle";
constexpr std::size_t IdBytes = 8;
/// A claim may seem a little quicker than its battle: the clocks tick apart, and the game may run late.
constexpr double PaceShare = 0.9;
constexpr double PaceSpareSeconds = 0.5;
/// Every battle begins with the pause of its set-up, in which nobody acts; none ends sooner, a surrender included.
constexpr double LeastSeconds = 2;
/// No battle but the tower has a timer: on screen one goes on until a side wins or the player gives up. Its replay
/// stops here, where no honest fight is still going.
constexpr float MostSecondsUntimed = 600;
/// The tower's timer stops between floors: its set-up, and at most this long at each floor for entering it and
/// letting summoned friends go.
constexpr float TowerSetUpSeconds = 2;
constexpr float MostSecondsAtATowerFloor = 5;

Random& SeedSource() {
    thread_local Random source;
    return source;
}

/// The digest keeps the seeds that a client has seen from telling it those to come.
std::uint64_t UnpredictableSeed() {
    const std::string hex = Digest(std::to_string(SeedSource().Next())).substr(0, 2 * sizeof(std::uint64_t));
    std::uint64_t seed = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), seed, 16);
    return seed;
}

Json MemberJson(const PendingBattle::Member& member) {
    if (!member.rosterIndex) {
        return {{"helper", member.character->id}};
    }
    return {{"index", *member.rosterIndex}, {"character", ToJson(*member.character)}};
}

std::string Write(const PendingBattle& battle) {
    Json party = Json::array();
    for (const PendingBattle::Member& member : battle.party) {
        party.push_back(MemberJson(member));
    }
    Json opponent = Json::array();
    for (const CharacterPtr& defender : battle.fixture.opponent) {
        opponent.push_back(defender ? ToJson(*defender) : Json());
    }
    return Json{{"id", battle.id},
                {"kind", EnumName(battle.fixture.kind)},
                {"target", battle.fixture.target},
                {"mapLevel", battle.fixture.mapLevel},
                {"seed", battle.fixture.seed},
                {"fixedAt", battle.fixedAt.time_since_epoch().count()},
                {"party", std::move(party)},
                {"opponent", std::move(opponent)}}
        .dump();
}

/// The stored characters are read afresh, so that every replay starts from the battle as it was fixed.
PendingBattle Read(std::string_view text, const Tables& tables) {
    const Json stored = Json::parse(text);
    PendingBattle battle{.id = stored.at("id").get<std::string>()};
    Battle::Fixture& fixture = battle.fixture;
    fixture.kind = ParseEnum<BattleType>(stored.at("kind").get<std::string>()).value();
    fixture.target = stored.at("target").get<std::string>();
    fixture.mapLevel = stored.at("mapLevel").get<int>();
    fixture.seed = stored.at("seed").get<std::uint64_t>();
    // A battle fixed before the server kept the time is taken as long begun.
    battle.fixedAt = UtcTime{std::chrono::milliseconds{stored.value("fixedAt", std::int64_t{0})}};
    for (const Json& member : stored.at("party")) {
        if (member.contains("helper")) {
            battle.party.push_back(
                {.character = Battle::DungeonHelper(member.at("helper").get<std::string>(), tables)});
        } else {
            battle.party.push_back({.rosterIndex = member.at("index").get<int>(),
                                    .character = ReadCharacter(member.at("character"), tables)});
        }
        if (!battle.party.back().character) {
            throw std::runtime_error("A pending battle names a helper that the tables no longer hold");
        }
    }
    for (const Json& defender : stored.at("opponent")) {
        fixture.opponent.push_back(defender.is_null() ? nullptr : ReadCharacter(defender, tables));
    }
    return battle;
}

bool IsShownOutcome(std::string_view outcome) {
    constexpr std::string_view TowerPrefix = "tower:";
    if (outcome.starts_with(TowerPrefix)) {
        const std::string_view record = outcome.substr(TowerPrefix.size());
        return !record.empty() && record.size() <= 9 &&
               std::ranges::all_of(record, [](char digit) { return std::isdigit(digit) != 0; });
    }
    return std::ranges::count(std::array<std::string_view, 4>{"won", "lost", "drawn", "surrendered"}, outcome) != 0;
}

/// The client's word for what it showed, if it reads as one; the log must never hold a player's own text.
std::string ReadableShown(std::string_view shown) {
    const std::size_t slash = shown.rfind('/');
    if (slash == std::string_view::npos) {
        return "unreadable";
    }
    const std::string_view outcome = shown.substr(0, slash);
    const std::string_view fingerprint = shown.substr(slash + 1);
    const bool isHex = !fingerprint.empty() && fingerprint.size() <= 16 &&
                       std::ranges::all_of(fingerprint, [](char letter) { return std::isxdigit(letter) != 0; });
    return IsShownOutcome(outcome) && isHex ? std::string(shown) : "unreadable";
}

struct Tally {
    std::atomic<std::uint64_t> replays;
    std::atomic<std::uint64_t> steps;
    std::atomic<std::uint64_t> insideTheQueue;
};

Tally& TheTally() {
    static Tally tally;
    return tally;
}

void Count(const Battle::MatchResult& result) {
    Tally& tally = TheTally();
    tally.replays.fetch_add(1, std::memory_order_relaxed);
    tally.steps.fetch_add(result.steps, std::memory_order_relaxed);
    if (CommitQueue::IsWorkingHere()) {
        tally.insideTheQueue.fetch_add(1, std::memory_order_relaxed);
    }
}

/// The battle as fixed, played with the player's inputs for at most `timeLimit` of game time.
Battle::MatchResult Play(const PendingBattle& battle, const Battle::Inputs& inputs, const Tables& tables,
                         float timeLimit) {
    Battle::Match match{.waves = Battle::WavesOf(battle.fixture, tables),
                        .type = battle.fixture.kind,
                        .timeLimit = timeLimit,
                        .seed = battle.fixture.seed,
                        .tables = &tables};
    for (const PendingBattle::Member& member : battle.party) {
        match.party.push_back({.character = member.character, .rosterIndex = member.rosterIndex});
    }
    Battle::MatchResult result = Battle::Replay(std::move(match), inputs);
    Count(result);
    return result;
}

/// What a claim is checked against before anything is replayed.
struct Heading {
    std::string id;
    BattleType kind = BattleType::Stage;
    std::string target;
    UtcTime fixedAt;
};

Heading HeadingOf(const PendingBattle& battle) {
    return {.id = battle.id, .kind = battle.fixture.kind, .target = battle.fixture.target, .fixedAt = battle.fixedAt};
}

Heading ReadHeading(std::string_view text) {
    const Json stored = Json::parse(text);
    return {.id = stored.at("id").get<std::string>(),
            .kind = ParseEnum<BattleType>(stored.at("kind").get<std::string>()).value(),
            .target = stored.at("target").get<std::string>(),
            .fixedAt = UtcTime{std::chrono::milliseconds{stored.value("fixedAt", std::int64_t{0})}}};
}

Seconds Waited(UtcTime fixedAt, UtcTime claimedAt) {
    return claimedAt - fixedAt;
}

/// No battle lasts less than its set-up, so a claim that comes sooner is refused before any replay.
bool CameAfterTheLeast(UtcTime fixedAt, UtcTime claimedAt, bool pace) {
    return !pace || Waited(fixedAt, claimedAt).count() + PaceSpareSeconds >= LeastSeconds * PaceShare;
}

/// The most game time that a claim come after this wait can have watched.
double MostWatched(UtcTime fixedAt, UtcTime claimedAt) {
    return (Waited(fixedAt, claimedAt).count() + PaceSpareSeconds) / PaceShare;
}

/// What the client showed does not change the replay.
bool IsSame(const request::BattleProof& one, const request::BattleProof& other) {
    return one.id == other.id && one.inputs == other.inputs;
}

void CompareWithShown(const Call& call, const PendingBattle& battle, const Battle::MatchResult& result,
                      std::string_view shown) {
    const std::string replayed = Battle::ShownOf(result);
    if (shown != replayed) {
        Log::Error("The replay of battle {} ({}) of account {} ended {}, where the client showed {}", battle.id,
                   EnumName(battle.fixture.kind), call.player.Id(), replayed, ReadableShown(shown));
    }
}

/// No one watches a battle faster than the game plays it, so a claim that comes sooner was never watched.
bool CameInTime(const Call& call, const ReplayedAhead& ahead) {
    if (!call.settings.battlePace) {
        return true;
    }
    const double shortest = static_cast<double>(ahead.replayed.result.seconds) * PaceShare;
    return !ahead.cutByPace &&
           Waited(ahead.replayed.battle.fixedAt, ahead.claimedAt).count() + PaceSpareSeconds >= shortest;
}

/// The replay made outside the queue for this call, if it is of the battle that the transaction reads.
const ReplayedAhead* UsableReplay(const Call& call, std::string_view stored) {
    const ReplayedAhead* const ahead = call.claimReplay.replayed.get();
    return ahead != nullptr && call.battle && ahead->pendingText == stored && IsSame(ahead->proof, *call.battle)
               ? ahead
               : nullptr;
}

/// Why the claim is refused whatever its replay would give, if it is.
std::optional<std::string_view> RefusalBeforeReplay(const Call& call, std::string_view stored,
                                                    const ReplayedAhead* ahead, BattleType kind,
                                                    std::string_view target) {
    if (stored.empty() || !call.battle) {
        return BattleReason::Unknown;
    }
    // The replay's battle was read from this very text.
    const Heading heading = ahead != nullptr ? HeadingOf(ahead->replayed.battle) : ReadHeading(stored);
    if (call.battle->id != heading.id) {
        return BattleReason::Unknown;
    }
    if (heading.kind != kind || heading.target != target) {
        return BattleReason::Mismatch;
    }
    try {
        static_cast<void>(Battle::ParseInputs(call.battle->inputs));
    } catch (const std::invalid_argument&) {
        return BattleReason::BadInputs;
    }
    if (!CameAfterTheLeast(heading.fixedAt, call.claimReplay.claimedAt, call.settings.battlePace)) {
        return BattleReason::TooSoon;
    }
    return std::nullopt;
}

}  // namespace

void SeedBattleSeeds(std::uint64_t seed) {
    SeedSource() = Random(seed);
}

std::string PendingBattle::RosterIndexes() const {
    std::vector<std::string> indexes;
    for (const Member& member : party) {
        if (member.rosterIndex) {
            indexes.push_back(std::to_string(*member.rosterIndex));
        }
    }
    return Join(indexes, ",");
}

bool WasOffered(Call& call, std::string_view accountId) {
    return std::ranges::count(Split(call.player.State(BattleKey::ArenaOffers), ","), accountId) != 0;
}

Answer FixBattle(Call& call, PendingBattle battle) {
    battle.id = RandomToken(IdBytes);
    battle.fixture.seed = UnpredictableSeed();
    battle.fixedAt = Clock::UtcNow();
    call.player.SetState(PendingKey, Write(battle));
    return Done().Line(fmt::format("battle:{}", battle.id)).Line(fmt::format("seed:{}", battle.fixture.seed));
}

ReplayTally ReplaysSoFar() {
    const Tally& tally = TheTally();
    return {.replays = tally.replays.load(std::memory_order_relaxed),
            .steps = tally.steps.load(std::memory_order_relaxed),
            .insideTheQueue = tally.insideTheQueue.load(std::memory_order_relaxed)};
}

float MostSeconds(BattleType kind) {
    if (kind == BattleType::Tower) {
        return TowerSetUpSeconds + static_cast<float>(TowerRules::Seconds) +
               (static_cast<float>(TowerRules::LastFloor) * MostSecondsAtATowerFloor);
    }
    return MostSecondsUntimed;
}

std::string PendingText(const Player::Loaded& decoded) {
    const auto pending = decoded.state.find(PendingKey);
    return pending == decoded.state.end() ? std::string() : pending->second;
}

bool IsWorthAReplay(std::string_view pendingText, const request::BattleProof& proof, UtcTime claimedAt, bool pace) {
    try {
        const Heading heading = ReadHeading(pendingText);
        static_cast<void>(Battle::ParseInputs(proof.inputs));
        return heading.id == proof.id && CameAfterTheLeast(heading.fixedAt, claimedAt, pace);
    } catch (const std::exception&) {
        // The transaction finds the same fault, and answers it.
        return false;
    }
}

std::shared_ptr<const ReplayedAhead> ReplayAhead(std::string_view pendingText, const request::BattleProof& proof,
                                                 const Tables& tables, UtcTime claimedAt, bool pace) {
    try {
        PendingBattle battle = Read(pendingText, tables);
        const float most = MostSeconds(battle.fixture.kind);
        const auto watched = static_cast<float>(pace ? MostWatched(battle.fixedAt, claimedAt) : most);
        const float timeLimit = std::min(most, watched);
        // The replay is given its own copy, which it may change.
        const Battle::MatchResult result =
            Play(Read(pendingText, tables), Battle::ParseInputs(proof.inputs), tables, timeLimit);
        return std::make_shared<const ReplayedAhead>(
            ReplayedAhead{.pendingText = std::string(pendingText),
                          .proof = proof,
                          .claimedAt = claimedAt,
                          .cutByPace = watched < most && !result.outcome && result.seconds >= timeLimit,
                          .replayed = {.battle = std::move(battle), .result = result}});
    } catch (const std::exception&) {
        return nullptr;
    }
}

Replayed ReplayClaim(Call& call, BattleType kind, std::string_view target) {
    if (!call.claimReplay.isClaim) {
        throw std::logic_error("A server function claims a battle without being registered as a claim");
    }
    const std::string stored = call.player.State(PendingKey);
    const ReplayedAhead* const ahead = UsableReplay(call, stored);
    const std::optional<std::string_view> refusal = RefusalBeforeReplay(call, stored, ahead, kind, target);
    if (!refusal && ahead == nullptr && call.claimReplay.mayAsk) {
        throw ReplayNeeded(stored, *call.battle);
    }
    call.UseUp(PendingKey);
    if (refusal) {
        throw Refusal(Refuse({*refusal}));
    }
    // Left without a replay only when the battle has been replayed as often as one is, for other inputs.
    Require(ahead != nullptr, BattleReason::BadInputs);
    // A replay cut short by the pace has inputs left over that tell nothing.
    Require(CameInTime(call, *ahead), BattleReason::TooSoon);
    const Battle::MatchResult& result = ahead->replayed.result;
    Require(!result.inputsPastEnd, BattleReason::BadInputs);
    CompareWithShown(call, ahead->replayed.battle, result, call.battle->shown);
    return ahead->replayed;
}

Replayed ReplayWin(Call& call, BattleType kind, std::string_view target) {
    Replayed replayed = ReplayClaim(call, kind, target);
    Require(replayed.result.Won(), BattleReason::NotWon);
    return replayed;
}

}  // namespace quorvane::server
