// What one player can send to harm the others, sent as a script would send it.

#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "protocol/wire.hpp"
#include "server/secrets.hpp"
#include "server/services/client_address.hpp"
#include "server/services/throttle.hpp"
#include "server/storage/database.hpp"
#include "support/log_watch.hpp"
#include "support/server/function_test.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;
using Code = BackendError::Code;
using ::testing::HasSubstr;

// Peer addresses are plain text passed to Backend::Handle, so one test can speak for several
// machines. All of them come from ranges reserved for documentation.
constexpr const char* Attacker = "203.0.113.66";
// AddPlayer hashes this same text, so when it is refused for such a player, the cause is the
// throttle and not a mismatch.
constexpr const char* Password = "the right password";

// Each test gets its own backend, so failures counted in one test do not reach the next. The tests
// count on time standing still between calls to clock.Advance: a lock or a per-minute budget met
// in one line still holds in the next, however long the password checks take.
class HostilePlayers : public ::testing::Test {
protected:
    /// Sends a request from `peer` and returns its error, or none when it succeeded.
    std::optional<BackendError> Send(const std::string& peer, std::string_view service, const nlohmann::json& body) {
        // Both braced lists hold only pairs that start with a string, so nlohmann::json builds
        // objects from them and not arrays. A refusal comes back inside the answer text and is not
        // thrown here.
        const std::string answer = backend->Handle(nlohmann::json{{"service", service}, {"body", body}}.dump(), peer);
        try {
            // Called only for its exception: ResultOf turns an error in the answer into a
            // BackendFailure. Anything else that it throws is not caught and fails the test.
            wire::ResultOf(answer);
            return std::nullopt;
        } catch (const BackendFailure& failure) {
            return failure.Error();
        }
    }
    // An empty result means that the sign-in went through, so tests compare it with std::nullopt
    // for success and with a Code for a refusal. Use Send where the message matters too.
    std::optional<Code> SignIn(const std::string& peer, std::string_view email, std::string_view password) {
        const auto error = Send(peer, "LoginWithEmail", {{"email", email}, {"password", password}});
        return error ? std::optional(error->code) : std::nullopt;
    }
    // An id that no account has yet creates one, which counts against the cap on new accounts. A
    // known id just signs in.
    std::optional<Code> Guest(const std::string& peer, std::string_view customId) {
        const auto error = Send(peer, "LoginWithCustomId", {{"customId", customId}});
        return error ? std::optional(error->code) : std::nullopt;
    }

    /// A player whose address `email` opens with `Password`.
    void AddPlayer(const std::string& email) {
        // The email and the hash are written straight to the database, with no peer address
        // involved. The account therefore knows no address until a test signs in from one, which
        // is why many tests begin with a successful sign-in from home.
        const std::string id = CreatePlayer(*backend, "device of " + email, "Player");
        backend->WithWorld([&](const World& world) {
            Account account = Accounts::Find(world.database, id).value();
            account.email = email;
            account.passwordHash = HashPassword(Password);
            Accounts::SetEmail(world.database, account, "player");
        });
    }

    int WebEntries() {
        int count = 0;
        backend->WithWorld([&](const World& world) {
            // A count without GROUP BY returns one row even when nothing matches, so front() is
            // valid on an empty log.
            count = world.database.Run("SELECT count(*) FROM logs WHERE kind = 'web'").front().Int(0);
        });
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the log watch and the clock
    // exist for the backend's whole life.
    LogWatch log;
    VirtualClock clock{std::chrono::sys_days{2026y / 3 / 11}};
    std::shared_ptr<Backend> backend = std::make_shared<Backend>(TestOptions());
};

// Separates three cases after one address has used up its budget: accounts it opened before,
// accounts it did not, and the same accounts seen from elsewhere.
TEST_F(HostilePlayers, GuessesForMadeUpAddressesLockOutNobodyElse) {
    // Behind a proxy that forwards no address, the attacker and a regular player share one.
    AddPlayer("regular@example.org");
    AddPlayer("newcomer@example.org");
    // This success makes the shared address known to the regular player's account, and the
    // expectation after the guesses rests on it.
    ASSERT_EQ(SignIn(Attacker, "regular@example.org", Password), std::nullopt);
    // Each guess names another account, so no single account collects more than one failure and
    // only the budget of the address can run out.
    for (int guess = 0; guess < 25; ++guess) {
        SignIn(Attacker, fmt::format("made-up-{}@example.org", guess), "a guess");
    }
    // This account has had one failure so far, so the refusal comes from the address and not from
    // the account.
    EXPECT_EQ(SignIn(Attacker, "made-up-0@example.org", "another guess"), Code::TooManyAttempts);

    EXPECT_EQ(SignIn(Attacker, "regular@example.org", Password), std::nullopt);
    EXPECT_EQ(SignIn("198.51.100.7", "newcomer@example.org", Password), std::nullopt);
    // The password is right, but this account was never opened from here. The clock has not moved
    // since the guesses, so the full five minutes remain.
    const auto refused = Send(Attacker, "LoginWithEmail", {{"email", "newcomer@example.org"}, {"password", Password}});
    EXPECT_THAT(refused.value().message, HasSubstr("try again in 5 minutes"))
        << "the guessing address itself may only open accounts that it opened before";
}

// Follows one account's lock from the fifth failure to its end, with the owner's known address
// passing throughout.
TEST_F(HostilePlayers, GuessesAtAnAccountDoNotLockItsOwnersAddress) {
    AddPlayer("me@example.org");
    const std::string home = "198.51.100.7";
    ASSERT_EQ(SignIn(home, "me@example.org", Password), std::nullopt);
    for (int guess = 0; guess < 5; ++guess) {
        // All five guesses are still checked and answered as wrong. Only the sixth attempt, which
        // carries the right password, meets the lock.
        EXPECT_EQ(SignIn(Attacker, "me@example.org", "a guess"), Code::WrongCredentials);
    }
    EXPECT_EQ(SignIn(Attacker, "me@example.org", Password), Code::TooManyAttempts);
    EXPECT_EQ(SignIn(home, "me@example.org", Password), std::nullopt);
    // The leading space and the capitals must be normalised before the throttle looks the account
    // up, or this would count as another account at this address.
    EXPECT_EQ(SignIn(home, " ME@example.org", Password), std::nullopt);

    // A new address meets the account's lock, and is told how long it holds.
    clock.Advance(2min);
    const auto refused = Send("192.0.2.1", "LoginWithEmail", {{"email", "me@example.org"}, {"password", Password}});
    EXPECT_EQ(refused.value().message, "Too many failed sign-ins; try again in 3 minutes");
    clock.Advance(3min);
    EXPECT_EQ(SignIn("192.0.2.1", "me@example.org", Password), std::nullopt);

    // The owner's own address has a budget of its own.
    for (int guess = 0; guess < 5; ++guess) {
        // A known address skips the account's lock but not its own count: five typos from home
        // lock home as well.
        SignIn(home, "me@example.org", "a typo");
    }
    EXPECT_EQ(SignIn(home, "me@example.org", Password), Code::TooManyAttempts);
}

// The home address never signs in with the password before the guesses start. Linking the email
// from there must be enough to make it known.
TEST_F(HostilePlayers, GuessesDoNotLockTheAddressThatLinkedTheAccount) {
    // Most players sign in by their device and give a password only to link an address, or on a new device.
    const std::string home = "198.51.100.7";
    // Calls Handle directly, because Send drops the result and the token is needed for the next
    // request.
    const nlohmann::json login = nlohmann::json::parse(backend->Handle(
        nlohmann::json{{"service", "LoginWithCustomId"}, {"body", {{"customId", "the player's device"}}}}.dump(),
        home));
    // The token stands beside the service and the body, not inside the body.
    const std::string link =
        nlohmann::json{{"service", "LinkEmail"},
                       {"token", login.at("result").at("token")},
                       {"body", {{"email", "me@example.org"}, {"password", Password}, {"userName", "me"}}}}
            .dump();
    ASSERT_EQ(backend->Handle(link, home), R"({"result":{}})");
    for (int guess = 0; guess < 5; ++guess) {
        SignIn(Attacker, "me@example.org", "a guess");
    }
    // Shows that the five guesses did lock the account for unknown addresses. Without this, the
    // success from home would prove nothing.
    EXPECT_EQ(SignIn("192.0.2.1", "me@example.org", Password), Code::TooManyAttempts);
    EXPECT_EQ(SignIn(home, "me@example.org", Password), std::nullopt);
}

// Two threads guess while two others sign in with right passwords, so the throttle's counts are
// changed from several threads at once.
TEST_F(HostilePlayers, RightPasswordsGoThroughWhileOthersAreAttacked) {
    for (const char* email : {"first@example.org", "second@example.org", "victim@example.org"}) {
        AddPlayer(email);
    }
    // Makes the guessing address known to the first account, which player 0 later opens from that
    // same address.
    ASSERT_EQ(SignIn(Attacker, "first@example.org", Password), std::nullopt);
    constexpr int SignInsEach = 8;
    // Ends the guessing threads: each player takes one off when it is done, and the guessers run
    // until none is left. They do not look at the stop request of std::jthread.
    std::atomic<int> playersLeft = 2;
    std::atomic<int> guesses = 0;
    std::atomic<int> refused = 0;
    {
        // The threads use the locals above by reference. Leaving this block joins them, so the
        // counters are final before they are checked.
        std::vector<std::jthread> threads;
        for (int attacker = 0; attacker < 2; ++attacker) {
            threads.emplace_back([&, attacker] {
                while (playersLeft > 0) {
                    const int guess = ++guesses;
                    // Even numbers go to the victim's account and odd ones to a made-up address
                    // that no other guess uses, as the counter is shared. Both the account's limit
                    // and the address's limit are thus under pressure.
                    SignIn(Attacker,
                           guess % 2 == 0 ? "victim@example.org" : fmt::format("x{}{}@a.org", attacker, guess),
                           "a guess");
                    std::this_thread::sleep_for(1ms);
                }
            });
        }
        // Right passwords from the attacker's own address, which they signed in from before, and from new ones, once
        // the attack is well under way.
        for (int player = 0; player < 2; ++player) {
            threads.emplace_back([&, player] {
                // By the sixteenth guess about eight have been aimed at the victim, more than the
                // five that lock an account.
                while (guesses < 16) {
                    std::this_thread::sleep_for(1ms);
                }
                for (int attempt = 0; attempt < SignInsEach; ++attempt) {
                    // Adds one for each refusal, since has_value() converts to 0 or 1. Player 0
                    // stays at the known address, while player 1 takes a new one for every
                    // attempt.
                    refused += SignIn(player == 0 ? Attacker : fmt::format("192.0.2.{}", attempt),
                                      player == 0 ? "first@example.org" : "second@example.org", Password)
                                   .has_value();
                }
                --playersLeft;
            });
        }
    }
    // Sixteen guesses were made before the first right password was sent, so more than 24 shows
    // that the guessing went on during the sign-ins.
    EXPECT_GT(guesses, 24);
    EXPECT_EQ(refused, 0);
    // Host number 99 was not used by player 1, whose numbers run from 0 to 7, so the victim's
    // account does not know it.
    EXPECT_EQ(SignIn("192.0.2.99", "victim@example.org", Password), Code::TooManyAttempts);
}

// The cap counts accounts created and not sign-ins, and it is kept per machine.
TEST_F(HostilePlayers, NewAccountsFromOneAddressAreCappedEachMinute) {
    backend->ChangeSettings([](Settings& settings) { settings.newAccountsPerMinute = 3; });
    for (int account = 0; account < 3; ++account) {
        EXPECT_EQ(Guest(Attacker, fmt::format("made-up device {}", account)), std::nullopt);
    }
    EXPECT_EQ(Guest(Attacker, "made-up device 3"), Code::TooManyAttempts);
    // The other way to create an account draws on the same budget, and the cap answers before it
    // matters that the code is made up.
    EXPECT_EQ(Send(Attacker, "LoginWithGameServices", {{"serverAuthCode", "made-up code 3"}}).value().code,
              Code::TooManyAttempts);
    EXPECT_EQ(Guest(Attacker, "made-up device 0"), std::nullopt) << "a known id still signs in";
    // The next four addresses share their first four groups and differ after them, so they fall
    // under one /64 and the fourth is refused.
    EXPECT_EQ(Guest("2001:db8:5:6:1::1", "someone else's device"), std::nullopt);
    EXPECT_EQ(Guest("2001:db8:5:6:1::2", "someone else's second"), std::nullopt);
    EXPECT_EQ(Guest("2001:db8:5:6:2::3", "someone else's third"), std::nullopt);
    EXPECT_EQ(Guest("2001:db8:5:6:ffff::4", "one machine's fourth"), Code::TooManyAttempts) << "one /64 is one machine";
    clock.Advance(1min);
    // The id refused a minute ago now works. The total below is three accounts from the first
    // address, three from the /64 and this one, so the refusals created none.
    EXPECT_EQ(Guest(Attacker, "made-up device 3"), std::nullopt);
    EXPECT_EQ(backend->HumanAccounts().size(), 7);
}

TEST_F(HostilePlayers, CustomIdsAndServiceCodesMustBeSaneSecrets) {
    // Covers length and content: seven characters are too few and 129 too many, and a line break,
    // a NUL, a DEL or letters outside ASCII are not accepted. The NUL needs the counted
    // constructor, as a literal would end at it.
    for (const std::string& id :
         {std::string("a"), std::string(1, '\0'), std::string("1234567"), std::string(129, 'x'),
          std::string("device\nid"), std::string("device id\x7F"), std::string("ключ устройства")}) {
        EXPECT_EQ(Guest(Attacker, id), Code::BadRequest) << id;
        EXPECT_EQ(Send(Attacker, "LoginWithGameServices", {{"serverAuthCode", id}}).value().code, Code::BadRequest);
    }
    EXPECT_EQ(Guest(Attacker, "0123456789abcdef0123456789abcdef"), std::nullopt);
    // Eight characters are the shortest accepted here, one more than the rejected seven.
    EXPECT_EQ(Guest(Attacker, "12345678"), std::nullopt);
    EXPECT_EQ(backend->HumanAccounts().size(), 2);
}

TEST_F(HostilePlayers, OneAddressCannotPushTheOtherWebLogEntriesOut) {
    ASSERT_EQ(backend->RecordWebForm("error: a real report\n", "198.51.100.7"), Backend::FormOutcome::Stored);
    int stored = 0;
    for (int form = 0; form < 2500; ++form) {
        // The comparison binds before the conditional, so this adds one for each form stored and
        // nothing for one turned away.
        stored += backend->RecordWebForm("flood\n", Attacker) == Backend::FormOutcome::Stored ? 1 : 0;
    }
    // Compares with a default Settings, so it holds as long as the test backend keeps the default
    // for this limit.
    EXPECT_EQ(stored, Settings{}.webFormsPerMinute);
    EXPECT_EQ(backend->RecordWebForm("error: another report\n", "198.51.100.8"), Backend::FormOutcome::Stored);
    clock.Advance(1min);
    EXPECT_EQ(backend->RecordWebForm("flood\n", Attacker), Backend::FormOutcome::Stored);
    // The three others are the two real reports and the form sent after the minute. A matching
    // total shows that no entry was dropped to make room.
    EXPECT_EQ(WebEntries(), stored + 3);
}

// Sends 120 right sign-ins for one account from 24 threads. More can be under way than the account
// may have failures, so those beyond the limit have to wait for a result and not be refused.
TEST_F(HostilePlayers, RightPasswordsSentAtOnceAreAllTaken) {
    AddPlayer("many@example.org");
    constexpr int Threads = 24;
    constexpr int SignInsEach = 5;
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            // One address for all, as from one machine, and a new one for each, as from the owner's many devices.
            threads.emplace_back([&, thread] {
                for (int attempt = 0; attempt < SignInsEach; ++attempt) {
                    const std::string peer = thread % 2 == 0 ? "198.51.100.30" : fmt::format("192.0.2.{}", thread);
                    refused += SignIn(peer, "many@example.org", Password).has_value();
                }
            });
        }
    }
    EXPECT_EQ(refused, 0);
}

// Repeats the same five guesses in three rounds, five minutes apart. The guesser is locked out
// each time, but only the first round locks the account for addresses it does not know.
TEST_F(HostilePlayers, AGuesserCannotLockTheOwnerOutForEver) {
    AddPlayer("me@example.org");
    const std::string home = "198.51.100.7";
    const auto session = nlohmann::json::parse(backend->Handle(
        nlohmann::json{{"service", "LoginWithEmail"}, {"body", {{"email", "me@example.org"}, {"password", Password}}}}
            .dump(),
        home));
    // Kept from before the guessing, to show later that a session proves its owner from an address
    // the account has not seen.
    const std::string token = session.at("result").at("token");
    for (int round = 0; round < 3; ++round) {
        for (int guess = 0; guess < 5; ++guess) {
            EXPECT_EQ(SignIn(Attacker, "me@example.org", "a guess"), Code::WrongCredentials) << round;
        }
        EXPECT_EQ(SignIn(Attacker, "me@example.org", Password), Code::TooManyAttempts) << "the guesser is locked out";
        if (round == 0) {
            EXPECT_EQ(SignIn("192.0.2.1", "me@example.org", Password), Code::TooManyAttempts)
                << "the first lock holds for every address that the account does not know";
            // A device that still holds a session of the account proves it from anywhere.
            const std::string proven =
                backend->Handle(nlohmann::json{{"service", "LoginWithEmail"},
                                               {"token", token},
                                               {"body", {{"email", "me@example.org"}, {"password", Password}}}}
                                    .dump(),
                                "192.0.2.2");
            EXPECT_NO_THROW(wire::ResultOf(proven)) << proven;
        } else {
            // Rounds 1 and 2 use host numbers 11 and 12, each new to the account. An address used
            // before would pass because it is known and would show nothing about the lock.
            EXPECT_EQ(SignIn(fmt::format("192.0.2.{}", 10 + round), "me@example.org", Password), std::nullopt)
                << "the same guesser does not renew the lock, round " << round;
        }
        // Lets the guesser's own lock run out, so that its next five guesses are checked again.
        clock.Advance(5min);
    }
}

// None of the players has signed in from this address before, so they depend on its budget not
// being used up.
TEST_F(HostilePlayers, AGuestsTyposAtALanPartyDoNotLockTheOtherPlayersOut) {
    const std::string party = "198.51.100.40";
    constexpr int Players = 10;
    for (int player = 0; player < Players; ++player) {
        AddPlayer(fmt::format("player{}@example.org", player));
    }
    // One guest who does not remember which address or password: 20 wrong ones over four addresses.
    for (int guess = 0; guess < 20; ++guess) {
        // The remainder spreads twenty guesses evenly, five to each of four accounts. That locks
        // those accounts but leaves the address open, whereas 25 guesses over 25 accounts close it
        // in the first test.
        SignIn(party, fmt::format("guest{}@example.org", guess % 4), "a guess");
    }
    EXPECT_EQ(SignIn(party, "guest0@example.org", "one more"), Code::TooManyAttempts);
    for (int player = 0; player < Players; ++player) {
        EXPECT_EQ(SignIn(party, fmt::format("player{}@example.org", player), Password), std::nullopt) << player;
    }
}

/// Begins a sign-in that the throttle decides at once, and throws its refusal.
std::shared_ptr<Throttle::Attempt> BeginAtOnce(Throttle& throttle, const std::string& address, Instant now) {
    // The callback writes to these locals by reference, so it has to run before Begin returns. The
    // check on decided holds callers to cases that need no waiting.
    std::shared_ptr<Throttle::Attempt> attempt;
    std::exception_ptr refusal;
    bool decided = false;
    throttle.Begin({.email = "me@example.org", .address = address}, {}, now,
                   [&](std::shared_ptr<Throttle::Attempt> admitted, const std::exception_ptr& refused) {
                       attempt = std::move(admitted);
                       refusal = refused;
                       decided = true;
                   });
    EXPECT_TRUE(decided);
    // An empty exception pointer means that the sign-in was admitted.
    if (refusal) {
        std::rethrow_exception(refusal);
    }
    return attempt;
}

TEST(Throttle, ARightPasswordBesideAGuessLeavesTheKnownAddressItsBudget) {
    Throttle throttle;
    const Throttle::Limits limits;
    const Instant now = std::chrono::sys_days{2026y / 3 / 11};
    const auto begin = [&] { return BeginAtOnce(throttle, "198.51.100.7", now); };
    // Makes the address known to the account, so the budget counted below is the one that this
    // address has for itself.
    begin()->Succeeded();
    {
        // Two at once from the owner's address: the right one ends first.
        const auto right = begin();
        const auto typo = begin();
        // The success ends while the typo is still being checked. It must neither erase that
        // failure nor use up a place in the budget.
        right->Succeeded();
        typo->Failed();
    }
    // Starts at one for the typo above. With a limit of five, four more failures bring it to five
    // and the next begin throws. The loop may go one past the limit, so a budget that is too large
    // fails the test and does not loop for ever.
    int failures = 1;
    while (failures <= limits.failuresPerAccount) {
        try {
            begin()->Failed();
            ++failures;
        } catch (const BackendFailure&) {
            break;
        }
    }
    EXPECT_EQ(failures, limits.failuresPerAccount);
}

// An attempt has three possible answers: checked at once, refused at once, or held back until the
// checks under way settle whether the limit is reached.
TEST(Throttle, ASignInThatCouldPassTheLimitWaitsForTheChecksUnderWay) {
    Throttle throttle;
    const Instant now = std::chrono::sys_days{2026y / 3 / 11};
    // Holds five admitted attempts without reporting a result, so the throttle has to count each
    // as a possible failure.
    std::vector<std::shared_ptr<Throttle::Attempt>> checking;
    for (int attempt = 0; attempt < 5; ++attempt) {
        checking.push_back(BeginAtOnce(throttle, "203.0.113.1", now));
    }
    std::vector<std::string> sixth;
    throttle.Begin({.email = "me@example.org", .address = "203.0.113.1"}, {}, now,
                   [&](const std::shared_ptr<Throttle::Attempt>& attempt, const std::exception_ptr& /*refusal*/) {
                       sixth.emplace_back(attempt ? "checked" : "refused");
                   });
    EXPECT_TRUE(sixth.empty()) << "five checks under way could still all fail";
    checking[0]->Succeeded();
    // The waiting callback runs inside Succeeded(), before that call returns. Comparing the whole
    // list also shows that it ran once.
    EXPECT_EQ(sixth, std::vector<std::string>{"checked"});

    // Five that fail use the account's budget up, and one from another address that waited for them is refused.
    Throttle second;
    std::vector<std::shared_ptr<Throttle::Attempt>> guesses;
    for (int attempt = 0; attempt < 5; ++attempt) {
        guesses.push_back(BeginAtOnce(second, "203.0.113.2", now));
    }
    sixth.clear();
    // This one comes from another address than the five guesses, so what it waits for is the
    // account's budget.
    second.Begin({.email = "me@example.org", .address = "203.0.113.3"}, {}, now,
                 [&](const std::shared_ptr<Throttle::Attempt>& attempt, const std::exception_ptr& /*refusal*/) {
                     sixth.emplace_back(attempt ? "checked" : "refused");
                 });
    EXPECT_TRUE(sixth.empty());
    for (const auto& guess : guesses) {
        guess->Failed();
    }
    EXPECT_EQ(sixth, std::vector<std::string>{"refused"});
}

// The forwarded list is believed only when the peer itself is a trusted proxy. It is then read
// from the right past further trusted proxies, because entries on the left are whatever the client
// chose to send.
TEST(ClientAddress, OnlyATrustedProxyNamesAnotherClient) {
    const Settings settings{.trustedProxies = {"127.0.0.1", "10.0.0.0/8", "fd00::/8"}};
    struct Case {
        const char* peer;
        const char* forwarded;
        const char* client;
    };
    // If every entry is a trusted proxy, the leftmost one is taken. An empty list or any
    // unreadable entry falls back to the peer, even when a valid address stands beside it. IPv4
    // addresses written in IPv6 form are treated as IPv4, both as peer and as client.
    for (const auto& [peer, forwarded, client] : std::initializer_list<Case>{
             {"203.0.113.9", "198.51.100.7", "203.0.113.9"},
             {"127.0.0.1", "198.51.100.7", "198.51.100.7"},
             {"127.0.0.1", "", "127.0.0.1"},
             {"127.0.0.1", "6.6.6.6, 198.51.100.7", "198.51.100.7"},
             {"127.0.0.1", "198.51.100.7, 10.1.2.3", "198.51.100.7"},
             {"127.0.0.1", "10.1.2.3, 10.4.5.6", "10.1.2.3"},
             {"127.0.0.1", "not an address", "127.0.0.1"},
             {"127.0.0.1", "198.51.100.7, evil\n", "127.0.0.1"},
             {"::ffff:127.0.0.1", "2001:db8::1", "2001:db8::1"},
             {"10.255.0.1", "198.51.100.7", "198.51.100.7"},
             {"11.0.0.1", "198.51.100.7", "11.0.0.1"},
             {"fd12::5", "::ffff:198.51.100.7", "198.51.100.7"},
             {"fe80::1", "198.51.100.7", "fe80::1"},
         }) {
        EXPECT_EQ(ClientAddress(peer, forwarded, settings), client) << peer << " forwarding " << forwarded;
    }
    // Budgets are counted per key and not per address: an IPv6 address shrinks to its /64, while
    // an IPv4 address is kept whole.
    EXPECT_EQ(LimitKey("2001:db8:1:2:3:4:5:6"), "2001:db8:1:2::/64");
    EXPECT_EQ(LimitKey("::ffff:198.51.100.7"), "198.51.100.7");
    EXPECT_EQ(LimitKey("fe80::1:2:3:4%2"), "fe80::/64") << "the host's link-local peers, with their interface";
}

using HostileCalls = FunctionTest;

/// Sends what a client sends from one address, as the host would.
class FromAddress final : public Endpoint {
public:
    FromAddress(std::shared_ptr<Backend> backend, std::string peer)
        : backend_(std::move(backend)), peer_(std::move(peer)) {}
    // Passes the fixed peer with every request, so a BlockingClient built on this endpoint counts
    // as one machine. The shared pointer keeps the backend alive as long as the client.
    std::string Exchange(const std::string& request) override { return backend_->Handle(request, peer_); }

private:
    std::shared_ptr<Backend> backend_;
    std::string peer_;
};

class HostileStorage : public HostileCalls {
protected:
    // The query must return at least one row with a number in its first column.
    std::int64_t Count(const std::string& sql) {
        std::int64_t count = 0;
        backend->WithWorld([&](const World& world) { count = world.database.Run(sql.c_str()).front().Number(0); });
        return count;
    }
    // The order of ids decides which entry is newest, so entries of the same instant are told
    // apart. An entry of this kind must exist, as front() needs a row.
    std::string Newest(std::string_view kind) {
        std::string text;
        backend->WithWorld([&](const World& world) {
            text = world.database.Run("SELECT text FROM logs WHERE kind = ? ORDER BY id DESC LIMIT 1", {kind})
                       .front()
                       .Text(0);
        });
        return text;
    }
};

TEST_F(HostileStorage, AnAccountStoresOnlyItsReportsOfTheDayAndOldOnesGo) {
    const Settings limits;
    // The five reports over the limit are answered as successes too. They are just not stored, so
    // the newest entry stays the one numbered limit - 1, counting from zero.
    for (int report = 0; report < limits.reportsPerAccountPerDay + 5; ++report) {
        Succeeds("ErrorCount", fmt::format("report {}", report));
    }
    EXPECT_EQ(Newest("error"), fmt::format("report {}", limits.reportsPerAccountPerDay - 1));

    clock.Advance(std::chrono::days{1});
    Succeeds("ErrorCount", "the next day");
    EXPECT_EQ(Newest("error"), "the next day");

    // The report of the next day is now one minute older than the time reports are kept, so only
    // the one sent after this remains.
    clock.Advance(std::chrono::days{limits.reportDays} + std::chrono::minutes{1});
    Succeeds("LogSaving", "much later");
    EXPECT_EQ(Count("SELECT count(*) FROM logs"), 1) << "the reports of two weeks before are gone";
}

TEST_F(HostileStorage, AnAddressStoresOnlyItsReportsOfTheDayOverAllItsAccounts) {
    const Settings limits;
    constexpr int Accounts = 12;
    constexpr int ReportsEach = 10;
    // Guards the test itself: 120 reports have to exceed the limit, or the cap would not be
    // reached.
    ASSERT_GT(Accounts * ReportsEach, limits.reportsPerAddressPerDay);
    for (int account = 0; account < Accounts; ++account) {
        // New accounts come only so fast from one address.
        clock.Advance(std::chrono::minutes{1});
        BlockingClient player(std::make_shared<FromAddress>(backend, "203.0.113.9"));
        player.EnterAsGuest(fmt::format("device number {}", account), Game::VersionCode);
        for (int report = 0; report < ReportsEach; ++report) {
            // The client is told "True" whether or not its report was stored.
            EXPECT_EQ(player.Call("LogSaving", std::string(1000, 'x')).result, "True");
        }
    }
    EXPECT_EQ(Count("SELECT count(*) FROM logs WHERE kind = 'play'"), limits.reportsPerAddressPerDay);

    BlockingClient bystander(std::make_shared<FromAddress>(backend, "198.51.100.20"));
    bystander.EnterAsGuest("a bystander's device", Game::VersionCode);
    bystander.Call("LogSaving", "kept");
    EXPECT_EQ(Newest("play"), "kept") << "another address has its own budget";
}

TEST_F(HostileStorage, ASessionKeepsOnlyItsLatestAnswers) {
    const Settings limits;
    // Goes 50 calls past the limit, so the oldest answers must have been removed for the count to
    // match.
    for (int call = 0; call < limits.answersPerSession + 50; ++call) {
        client.Call("CheckAllMails");
    }
    EXPECT_EQ(Count("SELECT count(*) FROM answers"), limits.answersPerSession);
    EXPECT_EQ(Count("SELECT count(*) FROM answers WHERE request_id = (SELECT max(request_id) FROM answers)"), 1);
}

TEST_F(HostileCalls, ALineBreakInASkillCodeForgesNoLogLineAndAFloodAddsLittle) {
    Prepare([](Player& player) { player.CharacterAt(0).addSkillCount = 1; });
    // Copies the stored character, so the changes below shape only the parameter and not the
    // player's data.
    Character character = *Stored().characters.at(0);
    // The line break would start a second, genuine-looking log entry if it were written raw, and
    // the long tail tests how much of a code is logged.
    character.skills = {"x\n2026-03-11 12:00:00 error: forged" + std::string(100'000, 'a')};
    const std::string parameter = CharacterRules::ChangeStatParameter(character, 0);
    for (int call = 0; call < 20; ++call) {
        client.Call("ChangeStat", parameter);
    }
    const std::vector<std::string> lines = log.Lines();
    std::size_t bytes = 0;
    for (const std::string& line : lines) {
        bytes += line.size();
        EXPECT_THAT(line, ::testing::Not(::testing::ContainsRegex("[\n\r]"))) << line.substr(0, 200);
    }
    ASSERT_FALSE(lines.empty()) << "the unknown code is reported";
    // The raw string looks for a backslash followed by n, the escaped form of the line break.
    EXPECT_THAT(lines.front(), HasSubstr(R"(ArgName : x\n2026-03-11 12:00:00 error: forgedaaa)"));
    // Twenty full copies of the code would take about two million bytes, so this needs both
    // shortened lines and a limit on repeats.
    EXPECT_LT(bytes, 5000U);

    // The next minute, the session is heard again, and told how much was left out.
    clock.Advance(1min);
    client.Call("ChangeStat", parameter);
    EXPECT_THAT(log.Lines(), ::testing::Contains(HasSubstr("like this left out")));
}

TEST_F(HostileCalls, TheAddressesOfOneMachineShareOneLogBudget) {
    Prepare([](Player& player) { player.CharacterAt(0).addSkillCount = 1; });
    Character character = *Stored().characters.at(0);
    character.skills = {"an unknown skill code"};
    const std::string parameter = CharacterRules::ChangeStatParameter(character, 0);
    // A new session at each address of one /64, so that no session's own budget is ever met.
    constexpr int Addresses = 40;
    for (int address = 0; address < Addresses; ++address) {
        BlockingClient player(std::make_shared<FromAddress>(backend, fmt::format("2001:db8:7:8::{:x}", address + 1)));
        // All forty sessions use one device id, so the cap on new accounts does not get in the
        // way.
        player.EnterAsGuest("device of Tester", Game::VersionCode);
        player.Call("ChangeStat", parameter);
    }
    // A machine may write four times the repeats allowed by the setting. The clock stands still
    // here, so all forty calls fall into the same minute.
    EXPECT_EQ(log.Lines().size(), Settings{}.logRepeatsPerMinute * 4);
}

}  // namespace
}  // namespace quorvane::server
