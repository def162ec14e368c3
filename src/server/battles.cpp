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
#include "platform/cipher.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "server/arena_offers.hpp"
#include "server/call.hpp"
#include "server/claim_replays.hpp"
#include "server/secrets.hpp"
#include "server/storage/commit_queue.hpp"

namespace quorvane::server {
namespace {

using Json = nlohmann::json;

constexpr std::string_view PendingKey = "pendingBattle";
/// Followed by "<kind>/<target>": the seed term of those battles.
constexpr std::string_view SeedTermPrefix = "seed:";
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

/// A claim's inputs, only in the form that the game writes them: padded with zeros, 600 of them could fill a whole
/// request, and the replays of claims are kept with their inputs.
Battle::Inputs ReadInputs(std::string_view text) {
    Battle::Inputs inputs = Battle::ParseInputs(text);
    if (Battle::FormatInputs(inputs) != text) {
        throw std::invalid_argument("The inputs are not written as the game writes them");
    }
    return inputs;
}

/// The aim rides beside the character, whose mapping resets it when read.
Json MemberJson(const PendingBattle::Member& member) {
    const int aim = static_cast<int>(member.character->temporaryTargeting);
    if (!member.rosterIndex) {
        return {{"helper", member.character->id}, {"aim", aim}};
    }
    return {{"index", *member.rosterIndex}, {"character", ToJson(*member.character)}, {"aim", aim}};
}

/// A battle fixed before the server kept the aims fields each member with its own.
void ReadAim(const Json& member, Character& character) {
    if (const auto aim = member.find("aim"); aim != member.end()) {
        const int number = aim->get<int>();
        if (number < 0 || number >= Battle::AimCount) {
            throw std::runtime_error("A pending battle holds an aim that is none");
        }
        character.temporaryTargeting = static_cast<Character::Targeting>(number);
    }
}

/// What the account keeps of its pending battle, before it is dumped.
Json Write(const PendingBattle& battle) {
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
                {"opponent", std::move(opponent)}};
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
        ReadAim(member, *battle.party.back().character);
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

/// One key buys one battle of these, and so one seed.
bool IsKeyed(BattleType kind) {
    return kind == BattleType::ArenaRival || kind == BattleType::ArenaPvP || kind == BattleType::Labyrinth;
}

/// The seed that an account's battles of one kind and target are fixed with, until one of them has been fought.
struct SeedTerm {
    std::uint64_t seed = 0;
    /// When the first battle of this seed was fixed.
    UtcTime drawnAt;
    /// From when a new seed is drawn. None while the battle of this seed may still be under way.
    std::optional<UtcTime> renewAt;
};

std::string SeedTermKey(const Battle::Fixture& fixture) {
    return fmt::format("{}{}/{}", SeedTermPrefix, EnumName(fixture.kind), fixture.target);
}

std::int64_t Milliseconds(UtcTime time) {
    return time.time_since_epoch().count();
}

UtcTime FromMilliseconds(std::int64_t milliseconds) {
    return UtcTime{std::chrono::milliseconds{milliseconds}};
}

std::string WriteTerm(const SeedTerm& term) {
    Json stored{{"seed", term.seed}, {"drawnAt", Milliseconds(term.drawnAt)}};
    if (term.renewAt) {
        stored["renewAt"] = Milliseconds(*term.renewAt);
    }
    return stored.dump();
}

std::optional<SeedTerm> ReadTerm(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const Json stored = Json::parse(text);
    SeedTerm term{.seed = stored.at("seed").get<std::uint64_t>(),
                  .drawnAt = FromMilliseconds(stored.at("drawnAt").get<std::int64_t>())};
    if (stored.contains("renewAt")) {
        term.renewAt = FromMilliseconds(stored.at("renewAt").get<std::int64_t>());
    }
    return term;
}

/// The longest a battle can last: the replay gives one up after this much game time.
Seconds LongestBattle() {
    return Seconds{Battle::Match{}.timeLimit};
}

/// The pending battle, or none when there is none or it no longer reads (it names a helper that the tables have lost),
/// which leaves its term as it is.
std::optional<PendingBattle> ReadPending(const std::string& stored, const Tables& tables) {
    if (stored.empty()) {
        return std::nullopt;
    }
    try {
        return Read(stored, tables);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Whether the battle is the first of its term to be dropped, in a kind that no key buys.
bool OpensItsTerm(const PendingBattle& dropped, const std::optional<SeedTerm>& term) {
    return !IsKeyed(dropped.fixture.kind) && term && term->seed == dropped.fixture.seed && !term->renewAt;
}

bool IsRecent(const PendingBattle& battle) {
    return Clock::UtcNow() - battle.fixedAt < LongestBattle();
}

/// How long the dropped battle would have lasted had it been fought to its end without a single input: the replay
/// made ahead if there is one of this very battle, otherwise one made here.
Seconds LastingOf(Call& call, const PendingBattle& dropped, const std::string& stored) {
    const ReplayedAhead* ahead = call.claimReplay.replayed.get();
    if (ahead != nullptr && ahead->pendingText == stored && ahead->proof.inputs.empty() && !ahead->cutByPace) {
        return Seconds{ahead->replayed.result.seconds};
    }
    // The transaction never replays: the back end does so outside the queue, and runs the call again.
    if (call.claimReplay.mayAsk) {
        throw ReplayNeeded::ForDropped(stored);
    }
    // At the last try, as long as any battle of its kind may last.
    return Seconds{MostSeconds(dropped.fixture.kind)};
}

/// A battle replaced by a new "BeginBattle" before its claim counts as fought to its end: its seed renews no sooner
/// than that end. A surrender is such a battle. Measured once for each seed, by a replay, since the term keeps it;
/// a battle begun longer ago than any can last needs none.
void CountDropped(Call& call) {
    const std::string stored = call.player.State(PendingKey);
    const std::optional<PendingBattle> dropped = ReadPending(stored, call.tables);
    if (!dropped) {
        return;
    }
    const std::string key = SeedTermKey(dropped->fixture);
    std::optional<SeedTerm> term = ReadTerm(call.player.State(key));
    if (!OpensItsTerm(*dropped, term)) {
        return;
    }
    term->renewAt =
        IsRecent(*dropped)
            ? dropped->fixedAt + std::chrono::round<std::chrono::milliseconds>(LastingOf(call, *dropped, stored))
            : Clock::UtcNow();
    call.player.SetState(key, WriteTerm(*term));
}

/// The seed that the battle is fixed with: the term's while it lasts, else a new one that starts a term.
std::uint64_t SeedOf(Call& call, const Battle::Fixture& fixture) {
    if (IsKeyed(fixture.kind)) {
        return UnpredictableSeed();
    }
    const std::string key = SeedTermKey(fixture);
    const UtcTime now = Clock::UtcNow();
    if (const std::optional<SeedTerm> term = ReadTerm(call.player.State(key))) {
        // Without an end, the term's battle was used up by a claim refused before its pace: its seed is still to be
        // fought, and the next battle of it to be dropped sets the end.
        const UtcTime renewAt =
            term->renewAt.value_or(term->drawnAt + std::chrono::round<std::chrono::milliseconds>(LongestBattle()));
        if (now < renewAt) {
            return term->seed;
        }
    }
    const SeedTerm fresh{.seed = UnpredictableSeed(), .drawnAt = now};
    call.player.SetState(key, WriteTerm(fresh));
    return fresh.seed;
}

/// A claim that has waited out its battle ends the term: the next battle of this kind and target gets a new seed.
/// It ends so also when the claim is refused for the replay's outcome. A surrender is not the battle's end, and the
/// game never claims one: it leaves the term as it is, its seed still to be fought.
void EndSeedTerm(Call& call, const Battle::Fixture& fixture, const Battle::MatchResult& result) {
    const std::string key = SeedTermKey(fixture);
    const std::optional<SeedTerm> term = ReadTerm(call.player.State(key));
    if (term && term->seed == fixture.seed && result.outcome != Battle::Outcome::Surrendered) {
        call.UseUp(key);
    }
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
        static_cast<void>(ReadInputs(call.battle->inputs));
    } catch (const std::invalid_argument&) {
        return BattleReason::BadInputs;
    }
    if (!CameAfterTheLeast(heading.fixedAt, call.claimReplay.claimedAt, call.settings.battlePace)) {
        return BattleReason::TooSoon;
    }
    return std::nullopt;
}

/// What the client needs to fight the very battle that its claim's replay will fight, from what is kept of it.
Answer FixedLines(const PendingBattle& battle, const Json& kept) {
    const Json& party = kept.at("party");
    Battle::PartyDigester digest;
    for (std::size_t place = 0; place < battle.party.size(); ++place) {
        const Character& character = *battle.party[place].character;
        const Json& member = party.at(place);
        const auto written = member.find("character");
        digest.Add(written != member.end() ? written->dump() : ToJson(character).dump(), character.temporaryTargeting);
    }
    Answer answer = Done()
                        .Line(fmt::format("battle:{}", battle.id))
                        .Line(fmt::format("seed:{}", battle.fixture.seed))
                        .Line(fmt::format("party:{:016x}", digest.Value()));
    if (battle.fixture.kind == BattleType::ArenaPvP) {
        answer.Line(fmt::format("defence:{}", Cipher::ToBase64(kept.at("opponent").dump())));
    }
    return answer;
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
    return ArenaOffers::IsOffered(call.player, accountId);
}

Answer FixBattle(Call& call, PendingBattle battle) {
    CountDropped(call);
    battle.id = RandomToken(IdBytes);
    battle.fixture.seed = SeedOf(call, battle.fixture);
    battle.fixedAt = Clock::UtcNow();
    const Json kept = Write(battle);
    call.player.SetState(PendingKey, kept.dump());
    return FixedLines(battle, kept);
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
        static_cast<void>(ReadInputs(proof.inputs));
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
        const Battle::MatchResult result = Play(Read(pendingText, tables), ReadInputs(proof.inputs), tables, timeLimit);
        return std::make_shared<const ReplayedAhead>(
            ReplayedAhead{.pendingText = std::string(pendingText),
                          // What the client showed is told from its own call, and may be long.
                          .proof = {.id = proof.id, .inputs = proof.inputs},
                          .claimedAt = claimedAt,
                          .cutByPace = watched < most && !result.outcome && result.seconds >= timeLimit,
                          .replayed = {.battle = std::move(battle), .result = result}});
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<const ReplayedAhead> ReplayDroppedAhead(const Player::Loaded& decoded, const Tables& tables,
                                                        ClaimReplays& replays) {
    const auto pending = decoded.state.find(PendingKey);
    if (pending == decoded.state.end()) {
        return nullptr;
    }
    const std::optional<PendingBattle> dropped = ReadPending(pending->second, tables);
    if (!dropped) {
        return nullptr;
    }
    const auto term = decoded.state.find(SeedTermKey(dropped->fixture));
    if (term == decoded.state.end() || !OpensItsTerm(*dropped, ReadTerm(term->second)) || !IsRecent(*dropped)) {
        return nullptr;
    }
    return ReplayDropped(pending->second, tables, replays);
}

std::shared_ptr<const ReplayedAhead> ReplayDropped(std::string_view pendingText, const Tables& tables,
                                                   ClaimReplays& replays) {
    try {
        const std::string id = ReadHeading(pendingText).id;
        // Apart from the replays of its claims, which have inputs and a pace of their own.
        return replays.Once(fmt::format("{}/dropped", id), {},
                            [&] { return ReplayAhead(pendingText, {.id = id}, tables, Clock::UtcNow(), false); });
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
    EndSeedTerm(call, ahead->replayed.battle.fixture, result);
    CompareWithShown(call, ahead->replayed.battle, result, call.battle->shown);
    return ahead->replayed;
}

Replayed ReplayWin(Call& call, BattleType kind, std::string_view target) {
    Replayed replayed = ReplayClaim(call, kind, target);
    Require(replayed.result.Won(), BattleReason::NotWon);
    return replayed;
}

}  // namespace quorvane::server
