// What the game may rely on, whichever way it reaches the back end.

#include <list>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/game.hpp"
#include "platform/files.hpp"
#include "protocol/backend_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "protocol/threaded_transport.hpp"
#include "server/host/http_host.hpp"
#include "support/log_watch.hpp"
#include "support/server/certificate.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;
using Code = BackendError::Code;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::UnorderedElementsAre;

// Await returns one of these with the answer or the error filled in. Reading through `->` or `*`
// after a failure throws std::bad_optional_access, so a test that expects an answer fails there
// instead of going on with an empty one.
template <class Response>
struct Outcome {
    std::optional<Response> answer;
    std::optional<BackendError> error;

    const Response* operator->() const { return &answer.value(); }
    const Response& operator*() const { return answer.value(); }
    // Empty when the request was answered, so comparing it with a code fails both for an answer
    // and for a different error.
    [[nodiscard]] std::optional<Code> Failure() const { return error ? std::optional(error->code) : std::nullopt; }
};

/// Makes a request and runs frames until it is answered. `Response` is the type of its answer.
template <class Response, class Method, class... Arguments>
Outcome<Response> Await(BackendClient& client, Method method, Arguments... arguments) {
    // The callbacks hold a reference to this local, so the function may only return once one of
    // them has run. The loop below ensures that.
    Outcome<Response> outcome;
    (client.*method)(
        arguments..., [&](const Response& answer) { outcome.answer = answer; },
        [&](const BackendError& error) { outcome.error = error; });
    // Callbacks belong to Poll. One that ran inside the request call would reach game code that
    // has not finished making the request.
    EXPECT_FALSE(outcome.answer || outcome.error) << "answered inside the call";
    while (!outcome.answer && !outcome.error) {
        // The pause gives the transport time to work between two polls, as a frame of the game
        // would.
        std::this_thread::sleep_for(1ms);
        client.Poll();
    }
    return outcome;
}

// Each test runs once per transport name. The name decides only how clients reach the back end;
// tests still touch `backend` directly to prepare players and to look at what was stored.
class Contract : public ::testing::TestWithParam<std::string> {
protected:
    Contract() { StartBackend(); }

    // Also called a second time by the test that closes everything. The database lies in `folder`,
    // which stays the same, so the new back end finds what the previous one stored.
    void StartBackend() {
        Backend::Options options = TestOptions();
        options.folder = folder.Path();
        backend = std::make_shared<Backend>(options);
        // "Embedded" leaves `host` empty, and Connect takes that as the sign to hand out the back
        // end itself as the endpoint.
        if (GetParam() != "Embedded") {
            host.emplace(*backend, GetParam() == "Https" ? WriteCertificate(folder.Path()) : HttpHost::Options{});
        }
    }

    std::shared_ptr<Endpoint> Connect() {
        return host ? ConnectTo(host->Url(), CertificateIn(folder.Path())) : backend;
    }

    // Tests keep references to several clients at once. A std::list never moves its elements, so
    // adding another client leaves the earlier references valid, which a vector would not.
    BackendClient& NewClient() { return clients.emplace_back(std::make_shared<ThreadedTransport>(Connect())); }

    /// A client that has passed the device and access checks, of a player with this name.
    BackendClient& Enter(const std::string& name, const std::function<void(Player&)>& prepare = {}) {
        // The player is created under the device id that Guest then signs in with, so the sign-in
        // finds this account, already changed by `prepare`, instead of creating a fresh one.
        CreatePlayer(*backend, DeviceOf(name), name, prepare);
        BackendClient& client = NewClient();
        Guest(client, DeviceOf(name));
        EXPECT_EQ(Execute(client, "CheckDevice", DeviceOf(name))->result, "True");
        EXPECT_EQ(Execute(client, "Access", std::string(Game::VersionCode))->result, "True");
        return client;
    }

    // The prefix is shared with the passwords used in these tests, so a single search of the
    // database files for "secret-" covers both device ids and passwords.
    static std::string DeviceOf(const std::string& name) { return "secret-device-" + name; }
    static Outcome<LoginResult> Guest(BackendClient& client, const std::string& device) {
        return Await<LoginResult>(client, &BackendClient::LoginWithCustomId, device);
    }
    static Outcome<LoginResult> Email(BackendClient& client, const char* email, const char* password) {
        return Await<LoginResult>(client, &BackendClient::LoginWithEmail, email, password);
    }
    static Outcome<Acknowledgement> Link(BackendClient& client, const char* email, const char* password) {
        return Await<Acknowledgement>(client, &BackendClient::LinkEmail, "abcdefghijkl", email, password);
    }
    static Outcome<Acknowledgement> Name(BackendClient& client, const char* name) {
        return Await<Acknowledgement>(client, &BackendClient::SetDisplayName, name);
    }
    static Outcome<AccountInfo> Info(BackendClient& client) {
        return Await<AccountInfo>(client, &BackendClient::GetAccountInfo);
    }
    static Outcome<FunctionResult> Execute(BackendClient& client, const char* name, const std::string& parameter = {}) {
        return Await<FunctionResult>(client, &BackendClient::ExecuteFunction, name, parameter);
    }

    // Members are destroyed in reverse order, and that order matters: the clients go first, then
    // the host, which was built on a reference to the back end, then the back end, and only
    // afterwards the folder holding its database.
    LogWatch log;
    // Starts at a fixed midnight, which lets a test write the end of a ban as a constant that lies
    // exactly 24 hours ahead.
    VirtualClock clock{std::chrono::sys_days{2026y / 3 / 11}};
    TemporaryFolder folder;
    std::shared_ptr<Backend> backend;
    std::optional<HttpHost> host;
    std::list<BackendClient> clients;
};

// The parameter doubles as the suffix of the test's name, so a new transport needs a name made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Transports, Contract, ::testing::Values("Embedded", "Http", "Https"),
                         [](const auto& test) { return test.param; });

TEST_P(Contract, GuestAndGameServicesSignInsCreateAnAccountOnce) {
    BackendClient& client = NewClient();
    EXPECT_EQ(Await<KeyedTexts>(client, &BackendClient::GetTitleData).error.value().message,
              "Must be logged in to call this method");
    EXPECT_EQ(Guest(client, "").Failure(), Code::BadRequest);

    // The same device id leads to the same account both times, but each sign-in gets a token of
    // its own.
    const auto first = Guest(client, "device one");
    const auto again = Guest(client, "device one");
    EXPECT_TRUE(first->newlyCreated);
    EXPECT_FALSE(again->newlyCreated);
    EXPECT_EQ(Info(client)->accountId, first->accountId);
    EXPECT_NE(again->token, first->token);

    // The same text as a game services id opens a different account: the two kinds of id are kept
    // apart, and each finds its own account again.
    const auto services = Await<LoginResult>(client, &BackendClient::LoginWithGameServices, "device one");
    EXPECT_NE(services->accountId, first->accountId);
    EXPECT_EQ(Await<LoginResult>(client, &BackendClient::LoginWithGameServices, "device one")->accountId,
              services->accountId);
}

TEST_P(Contract, ALinkedEmailOpensTheAccountElsewhereAndNoSecretIsStored) {
    BackendClient& owner = Enter("Owner");
    BackendClient& other = Enter("Other");
    // The two refused attempts must leave the account unlinked, or the valid one after them would
    // fail.
    EXPECT_EQ(Link(owner, "me@example.org", "seven77").Failure(), Code::BadRequest);
    EXPECT_EQ(Link(owner, "no address", "secret-password").Failure(), Code::EmailNotAvailable);
    EXPECT_TRUE(Link(owner, "Me@Example.org", "secret-password").answer);
    EXPECT_EQ(Link(owner, "second@example.org", "secret-password").error.value().message,
              "User already linked to a different account");
    EXPECT_EQ(Link(other, "me@example.org", "secret-password").error.value().message, "Email address not available");

    // Read now, because the sign-in from elsewhere ends the owner's access and Info would then
    // fail.
    const std::string ownerId = Info(owner)->accountId;
    BackendClient& elsewhere = NewClient();
    // A wrong password and an unknown address give the same code, so the code does not tell a
    // caller which addresses have an account.
    EXPECT_EQ(Email(elsewhere, "me@example.org", "wrong password").Failure(), Code::WrongCredentials);
    EXPECT_EQ(Email(elsewhere, "nobody@example.org", "secret-password").Failure(), Code::WrongCredentials);
    const auto login = Email(elsewhere, "ME@example.org", "secret-password");
    EXPECT_EQ(login->accountId, ownerId);
    EXPECT_EQ(Info(owner).Failure(), Code::DeviceTaken) << "the sign-in took the account from the owner's device";

    // SQLite in write-ahead mode may still hold recent writes in the "-wal" file, so both files
    // are searched together while the back end is open.
    const std::string file = (folder.Path() / DatabaseFileName).string();
    const std::string stored = ReadFile(file).value() + ReadFile(file + "-wal").value();
    // Finding the marker of an Argon2id hash proves that the text searched really holds the
    // credentials. Without it, the two negative checks would also pass on the wrong file.
    EXPECT_TRUE(Contains(stored, "$argon2id$"));
    EXPECT_FALSE(Contains(stored, "secret-"));
    EXPECT_FALSE(Contains(stored, login->token));
}

TEST_P(Contract, GuessingPasswordsIsThrottled) {
    BackendClient& client = Enter("Owner");
    Link(client, "me@example.org", "secret-password");
    // After five wrong guesses even the right password is refused. The sixth attempt spells the
    // address with a space and capitals, so the count must belong to the address in its normalised
    // form, not to the text as typed.
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(Email(client, "me@example.org", "a guess").Failure(), Code::WrongCredentials);
    }
    EXPECT_EQ(Email(client, " ME@example.org", "secret-password").Failure(), Code::TooManyAttempts);
    clock.Advance(5min);
    EXPECT_TRUE(Email(client, "me@example.org", "secret-password").answer);
}

TEST_P(Contract, TokensExpireWhenUnusedAndBansEnd) {
    BackendClient& client = Enter("Player");
    const std::string id = Info(client)->accountId;
    // The ban names the account, its end and its reason on one line. It is set while the player is
    // signed in, and the next two checks show that it stops both the open session and a new
    // sign-in.
    backend->ChangeSettings([&](Settings& settings) {
        settings = ParseSettings(fmt::format("sessionDays = 2\nban = {} 2026-03-12T00:00:00Z Foul play", id));
    });
    EXPECT_EQ(Info(client).Failure(), Code::Banned);
    EXPECT_EQ(Guest(client, DeviceOf("Player")).error.value().Report(),
              "The account making this request is currently banned\nFoul play: 2026-03-12T00:00:00.000Z");

    // The first step lands exactly on the end of the ban, and the request already succeeds. The
    // four steps add up to 96 hours, twice the session's two days, so the session survives only
    // because each use renews it.
    for (int day = 0; day < 4; ++day) {
        clock.Advance(24h);
        EXPECT_TRUE(Info(client).answer);
    }
    // 49 hours without a request is one more than the two days allowed.
    clock.Advance(49h);
    EXPECT_EQ(Info(client).Failure(), Code::NotSignedIn);
}

TEST_P(Contract, DisplayNamesAreUniqueInAnyCase) {
    BackendClient& first = Enter("First");
    BackendClient& second = Enter("Second");
    // Setting the same name twice succeeds, so the check for uniqueness must leave out the account
    // that asks.
    EXPECT_TRUE(Name(first, "Ольга").answer);
    EXPECT_TRUE(Name(first, "Ольга").answer);
    // The letters are Cyrillic, so a comparison that folds only ASCII case, such as SQLite's
    // NOCASE, would miss this duplicate.
    EXPECT_EQ(Name(second, "оЛЬГА").Failure(), Code::NameNotAvailable);
    EXPECT_EQ(Name(second, "<color=red>").Failure(), Code::NameNotAvailable);
    // The byte 0xFF never occurs in UTF-8, so this is a malformed request rather than a name that
    // is taken or not allowed.
    EXPECT_EQ(Name(second, "bad\xFF").Failure(), Code::BadRequest);
    // The name became free when its first owner was renamed.
    EXPECT_TRUE(Name(second, "First").answer);
    EXPECT_EQ(Info(first)->displayName, "Ольга");
}

TEST_P(Contract, PlayersReadTheTablesTheirOwnRecordsAndThreeOfAnothers) {
    // One key is spent so that the currency is below its full amount and a next recharge is due.
    BackendClient& client = Enter("Reader", [](Player& player) {
        player.Grant(Resource::Crystal, 42);
        player.Spend(Resource::LabyrinthKey, 1);
    });
    const std::string other = CreatePlayer(*backend, "other", "Other");

    const KeyedTexts title = *Await<KeyedTexts>(client, &BackendClient::GetTitleData);
    // A table added to or removed from the title data changes this number.
    EXPECT_EQ(title.size(), 14);
    EXPECT_TRUE(title.at("Language") == SharedContent()->titleData.at("Language"));
    EXPECT_THAT(*Await<KeyedTexts>(client, &BackendClient::GetUserData),
                UnorderedElementsAre(Key("PlayerData"), Key("Characters"), Key("EquipInventory"), Key("JewelInventory"),
                                     Key("HavingItem"), Key("FaceInven"), Key("MailBox"), Key("ArenaScore")));
    // Of the eight records that the owner reads above, another player gets these three; mail and
    // inventories stay private.
    EXPECT_THAT(*Await<KeyedTexts>(client, &BackendClient::GetUserDataOf, other),
                UnorderedElementsAre(Key("PlayerData"), Key("Characters"), Key("ArenaScore")));
    // The text is taken as an id like any other, and no account has it.
    EXPECT_EQ(Await<KeyedTexts>(client, &BackendClient::GetUserDataOf, "' OR 1=1 --").Failure(), Code::NotFound);

    const Currencies currencies = *Await<Currencies>(client, &BackendClient::GetCurrencies);
    EXPECT_EQ(currencies.at("CR").amount, 42);
    EXPECT_EQ(currencies.at("AR").amount, SharedContent()->Int("arenaMax"));
    // The exact comparison needs a clock that stands still between the spending and this reading.
    EXPECT_EQ(currencies.at("KY").nextRecharge,
              Clock::UtcNow() + std::chrono::minutes{SharedContent()->Int("labyKeyRechargeInterval")});
}

TEST_P(Contract, LeaderboardsRankByValueThenByWhoWasFirst) {
    // The tower's board: the arena's answers around the player with the list of opponents that it offers.
    const auto scoring = [](int score) { return [score](Player& player) { player.Data().getTowerReward = score; }; };
    // The whole board, once "Late" has entered, reads 0 Top 1500, 1 High 1200, 2 Early 900, 3 Late
    // 900, 4 Low 850, 5 Last 700. "Early" and "Late" tie, and the one created first stands higher.
    for (const auto& [name, score] :
         {std::pair{"Top", 1500}, {"High", 1200}, {"Early", 900}, {"Low", 850}, {"Last", 700}}) {
        CreatePlayer(*backend, name, name, scoring(score));
    }
    BackendClient& client = Enter("Late", scoring(900));
    const auto names = [](const Outcome<Leaderboard>& board) {
        std::vector<std::string> found;
        for (const LeaderboardEntry& entry : *board) {
            found.push_back(fmt::format("{} {}", entry.position, entry.displayName));
        }
        return found;
    };
    const auto range = [&](const char* name, int start, int count) {
        return Await<Leaderboard>(client, &BackendClient::GetLeaderboard, name, start, count);
    };
    EXPECT_THAT(names(range("Tower", 0, 2)), ElementsAre("0 Top", "1 High"));
    EXPECT_THAT(names(Await<Leaderboard>(client, &BackendClient::GetLeaderboardAroundPlayer, "Tower", 3)),
                ElementsAre("2 Early", "3 Late", "4 Low"));
    // A player who is not on the board gets its last three entries, and is not listed among them.
    EXPECT_THAT(names(Await<Leaderboard>(Enter("Unranked"), &BackendClient::GetLeaderboardAroundPlayer, "Tower", 3)),
                ElementsAre("3 Late", "4 Low", "5 Last"));
    // An unknown board, a negative start and a count of 101 are each refused, not clamped or
    // answered with an empty list.
    EXPECT_EQ(range("Nothing", 0, 5).Failure(), Code::BadRequest);
    EXPECT_EQ(range("Tower", -1, 5).Failure(), Code::BadRequest);
    EXPECT_EQ(range("Tower", 0, 101).Failure(), Code::BadRequest);
}

TEST_P(Contract, MalformedRequestsGetAClearErrorAndChangeNothing) {
    BackendClient& client = Enter("Player");
    // A second sign-in from the same device yields a token for the handwritten requests. The first
    // client's session goes on working, as its calls at the end show.
    const std::string token = Guest(NewClient(), DeviceOf("Player"))->token;
    const auto call = [&](std::string_view body) {
        return fmt::format(R"({{"service":"ExecuteFunction","token":"{}","body":{}}})", token, body);
    };
    // Taken after the sign-ins, so that nothing they store counts as a change.
    const std::string before = Snapshot(*backend);
    const auto endpoint = Connect();
    // Among these are nesting 100,000 levels deep, ids that are missing, negative or too large for
    // a signed 64-bit integer (the last is 2^64 - 1), and the bytes C3 28, which are not valid
    // UTF-8.
    for (const std::string& request :
         {std::string(), std::string("[]"), std::string(R"({"service":)"), std::string(100'000, '['),
          std::string(R"({"service":"Nothing","body":{}})"), std::string(R"({"service":7})"), call("null"),
          call(R"({"name":"LogSaving"})"), call(R"({"requestId":-1,"name":"LogSaving"})"),
          call(R"({"requestId":1e300,"name":"LogSaving"})"),
          call(R"({"requestId":18446744073709551615,"name":"LogSaving"})"),
          call(R"({"requestId":9,"name":"LogSaving","parameter":5})"),
          call("{\"requestId\":9,\"name\":\"LogSaving\",\"parameter\":\"\xC3\x28\"}")}) {
        EXPECT_THAT(endpoint->Exchange(request), HasSubstr("\"BadRequest\"")) << request.substr(0, 200);
    }
    // An unknown function is still an answered request whose result carries an error. The
    // oversized one fails as a request: its parameter alone has MaxBytes characters, and the JSON
    // around it adds more.
    EXPECT_EQ(Execute(client, "NoSuchFunction")->error.value().code, "CloudScriptAPIRequestError");
    EXPECT_EQ(Execute(client, "LogSaving", std::string(request::MaxBytes, 'x')).Failure(), Code::BadRequest);
    EXPECT_EQ(Snapshot(*backend), before);
    EXPECT_EQ(Execute(client, "ProbeEarn")->result, "True");
}

TEST_P(Contract, AResentRequestGetsItsFirstAnswerAndActsOnce) {
    const std::string account = CreatePlayer(*backend, DeviceOf("Player"), "Player");
    // Requests are written by hand here so that the test can choose their ids and send one twice.
    const auto endpoint = Connect();
    const std::string token = nlohmann::json::parse(endpoint->Exchange(fmt::format(
        R"({{"service":"LoginWithCustomId","body":{{"customId":"{}"}}}})", DeviceOf("Player"))))["result"]["token"];
    const auto call = [&](int requestId, std::string_view name, std::string_view parameter = {}) {
        return endpoint->Exchange(fmt::format(
            R"({{"service":"ExecuteFunction","token":"{}","body":{{"requestId":{},"name":"{}","parameter":"{}"}}}})",
            token, requestId, name, parameter));
    };
    EXPECT_THAT(call(1, "CheckDevice", DeviceOf("Player")), HasSubstr(R"("True")"));
    EXPECT_THAT(call(2, "Access", Game::VersionCode), HasSubstr(R"("True")"));

    // ProbeEarn adds one iron ore and logs the new total, so its log tells whether a call acted or
    // was answered from what was kept.
    const std::string first = call(3, "ProbeEarn");
    EXPECT_THAT(first, HasSubstr(R"(["1"])"));
    EXPECT_EQ(call(3, "ProbeEarn"), first);
    // The id alone is not enough to get the kept answer: a different function under a used id is
    // an error.
    EXPECT_THAT(call(3, "ProbeEnding", "fine/"), HasSubstr("CloudScriptAPIRequestError")) << "another call, same id";
    // The total is 2 and not 3, so the resent call earned nothing.
    EXPECT_THAT(call(4, "ProbeEarn"), HasSubstr(R"(["2"])"));
    EXPECT_EQ(StoredPlayer(*backend, account).itemList.ironOre, 2);
}

TEST_P(Contract, AnswersComeInTheOrderOfTheirRequests) {
    BackendClient& client = Enter("Player");
    std::string order;
    for (int call = 0; call < 5; ++call) {
        // Five calls are made without polling in between, so they are all under way together.
        client.ExecuteFunction("ProbeEarn", "", [&](const FunctionResult& answer) { order += answer.logs.at(0); }, {});
    }
    // Waiting for this sixth request is enough: if answers keep the order of requests, the five
    // before it have arrived by then.
    Info(client);
    EXPECT_EQ(order, "12345");
}

TEST_P(Contract, ACallMadeWhileClosingStillArrives) {
    // Nothing polls after this call, so it may still be on its way when the clients are destroyed.
    Enter("Player").ExecuteFunction("ProbeEarn", "", {}, {});
    // Destroying a client has to wait for its requests, which needs the host and the back end
    // still standing, hence this order. An embedded client also shares ownership of the back end,
    // so the database is closed only once the clients are gone too.
    clients.clear();
    host.reset();
    backend.reset();
    StartBackend();
    EXPECT_EQ(StoredPlayer(*backend, backend->HumanAccounts().at(0)).itemList.ironOre, 1);
}

}  // namespace
}  // namespace quorvane::server
