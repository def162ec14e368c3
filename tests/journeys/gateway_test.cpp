/*
 * Tests how calls to the server end, how the lines of an answer are acted on, and how the logs are
 * sent. Faults injected into the network decide the fate of a call, whose callbacks write their
 * names into one shared list, so a test can compare the exact course of events. What the server
 * really did is read from its database, which tells a call that was repeated from one that acted
 * twice. Lines are also fed straight to the reader, without a server.
 */
#include "backend/gateway.hpp"

#include <gmock/gmock.h>

#include "backend/logs/logging.hpp"
#include "backend/logs/web_logging.hpp"
#include "backend/machine_texts.hpp"
#include "backend/result_log.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/profile.hpp"
#include "server/host/http_host.hpp"
#include "support/game/journey.hpp"
#include "support/real_time.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class Gateway : public Journey {
protected:
    void SetUp() override { StartAs(saves::Level12); }

    /// A call whose steps write their names into `steps`. The server keeps each parameter that it acts on.
    void Call(bool retry, bool kept = false) {
        // Drops the record of the last call; a test that still needs it has to take it out first.
        steps.clear();
        // The name is captured as a pointer and used frames later, which is sound because the
        // callers pass string literals.
        const auto step = [this](const char* name) { return [this, name] { steps.emplace_back(name); }; };
        // The running number tells calls apart in the server's log: the first one is stored there
        // as "1/x/True".
        Calculator::ExecuteCloudScript("ErrorCount", {.parameter = CallParameter::Join("/", ++calls_, "x", true),
                                                      .loadingPanel = true,
                                                      .retry = retry,
                                                      .kept = kept,
                                                      .onTrue = step("true"),
                                                      .onFalse = step("false"),
                                                      .afterSuccess = step("after"),
                                                      .onLost = step("lost"),
                                                      .onFailure = step("failure")});
    }

    // Goes by the loading panel, so it cannot wait for a call that runs without one.
    void WaitForTheEnd() {
        WaitUntil([] { return !IsLoading(); }, 20);
    }

    // A new reader for each batch, so the context set by a line like val-purS does not reach into
    // the next batch.
    static void Read(const Texts& lines) {
        CloudScriptResultLog reader;
        reader.Read(lines);
        reader.ShowGains();
    }

    // Ordered by id, so the texts come in the order in which the server stored them.
    Texts StoredLogs(const std::string& kind) {
        Texts texts;
        Server().WithWorld([&](const server::World& world) {
            for (const auto& row : world.database.Run("SELECT text FROM logs WHERE kind = ? ORDER BY id", {kind})) {
                texts.push_back(row.Text(0));
            }
        });
        return texts;
    }

    // Filled by callbacks that may run long after Call has returned.
    Texts steps;

private:
    int calls_ = 0;
};

TEST_F(Gateway, EveryEndingRunsItsStepsAndLiftsTheLoadingPanel) {
    struct Case {
        Fault fault;
        bool retry;
        Texts steps;
        std::string_view notice;
    };
    // The two errors are not repeated even with retry on, because an answer did arrive. A lost
    // request is repeated only with retry on; the second attempt then succeeds, hence "lost",
    // "true", "after".
    for (const Case& test : std::vector<Case>{
             {Fault::None, false, {"true", "after"}, ""},
             {Fault::AnswerFalse, false, {"false", "after"}, ""},
             {Fault::RequestError, true, {"failure"}, "잠시후시도바람"},
             {Fault::InternalError, true, {"failure"}, "데이터받기실패"},
             {Fault::LoseRequest, false, {"lost", "failure"}, "문제발생"},
             {Fault::LoseRequest, true, {"lost", "true", "after"}, ""},
         }) {
        Network().Inject("ErrorCount", test.fault);
        Call(test.retry);
        EXPECT_TRUE(IsLoading());
        WaitForTheEnd();
        EXPECT_EQ(steps, test.steps);
        if (!test.notice.empty()) {
            ExpectNotice(test.notice);
        }
    }

    // With the server switched off for the game, a call must send nothing and must not leave a
    // loading panel behind.
    Game::offAccessServer = true;
    Call(true);
    EXPECT_TRUE(Network().Idle() && !IsLoading());
}

TEST_F(Gateway, AServerThatGoesAwayAndComesBackActsOnce) {
    Network().Inject("ErrorCount", Fault::LoseAnswer);
    Call(true);
    // Gives the request a frame to reach the server before the connection goes, so the server has
    // acted although its answer is lost.
    Frames(1);
    Network().SetOffline(true);
    Advance(7);
    EXPECT_TRUE(IsLoading());
    Shot("loading");
    Network().SetOffline(false);
    WaitForTheEnd();
    EXPECT_THAT(steps, ElementsAre("lost", "lost", "lost", "true", "after"));
    // Four attempts were made, three lost and one answered, but the server stored the call once.
    EXPECT_THAT(StoredLogs("error"), ElementsAre("1/x/True"));

    Network().SetOffline(true);
    Call(true);
    WaitForTheEnd();
    // The first attempt and five retries are lost, and then the call gives up.
    EXPECT_THAT(steps, ElementsAre("lost", "lost", "lost", "lost", "lost", "lost", "failure"));
    ExpectNotice("서버연결에러");
    // The count is shared by the calls, so one that gave up must not leave its retries charged to
    // the next.
    EXPECT_EQ(Game::retryCount, 0);
}

TEST_F(Gateway, AKeptCallWaitsThroughAnyOutageAndLaterCallsWaitBehindIt) {
    Network().SetOffline(true);
    // Asked for without retry, and still repeated: keeping a call is enough to have it sent again.
    Call(false, true);
    Advance(40);
    EXPECT_GE(Network().CountSent("ErrorCount"), 12) << "it never gives up";
    EXPECT_EQ(Notice(), Localize::Get("보상보관중"));
    EXPECT_FALSE(IsLoading()) << "the player may go on meanwhile";
    EXPECT_EQ(Game::retryCount, 0) << "nor does it use up the retries of other calls";

    const int sent = Network().CountSent("ErrorCount");
    // Takes out the kept call's entries before the next Call clears them. Its callbacks go on
    // writing to the same list, which is why both calls appear there at the end.
    const Texts waited = std::exchange(steps, {});
    Call(true);
    Frames(2);
    EXPECT_EQ(Network().CountSent("ErrorCount"), sent) << "a later call waits";
    Network().SetOffline(false);
    WaitForTheEnd();
    Settle();
    EXPECT_THAT(StoredLogs("error"), ElementsAre("1/x/True", "2/x/True")) << "each acted once, in order";
    EXPECT_THAT(waited, testing::Each("lost"));
    EXPECT_THAT(steps, ElementsAre("true", "after", "true", "after")) << "the kept call's, then the other's";
}

TEST_F(Gateway, KeptCallsThatCannotBeReadAreSetAsideAndSendNothing) {
    const std::filesystem::path file = Profile::Folder() / "kept-calls";
    // Valid JSON, but the entry has nothing beyond an account, so it cannot be turned back into a
    // call.
    WriteFileAtomically(file, R"({"calls": [{"account": 7}]})");
    Calculator::ResendKeptCalls();
    Settle();
    EXPECT_FALSE(std::filesystem::exists(file));
    // The unreadable file is renamed and not deleted, so its content can still be looked at.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    Call(true, true);
    WaitForTheEnd();
    EXPECT_THAT(steps, ElementsAre("true", "after")) << "and the next one is kept afresh";
    // A file left behind after the answer would have the call sent again at a later start.
    EXPECT_FALSE(std::filesystem::exists(file)) << "once answered";
}

TEST_F(Gateway, ACallOfADeviceThatLostTheAccountShowsOnlyTheWindowThatQuits) {
    const std::string account = AccountId();
    // Ties the account to another device in the database, as if the player had moved on to that
    // one.
    Server().WithWorld([&](const server::World& world) {
        world.database.Run("UPDATE accounts SET device_hash = 'elsewhere' WHERE id = ?", {account});
    });
    Call(true);
    WaitForTheEnd();
    EXPECT_THAT(steps, IsEmpty()) << "no caller's refusal beside it";
    WaitFor(Target::Showing(MachineTexts::Get(MachineTexts::Text::DeviceTaken)));

    // Hidden so that the wait below has to see the window come up again for the battle and is not
    // satisfied by the first one.
    Objects::forceQuitPanel.Hide();
    SettingBattle::Stage("2");
    Tap("EnterBattleButton");
    WaitFor(Target::Showing(MachineTexts::Get(MachineTexts::Text::DeviceTaken)));
    Settle();
    Shot("battle-device-taken");
    EXPECT_FALSE(SeesText(Localize::Get("전투거절")));
    // The player stays on the panel the battle was to start from.
    EXPECT_TRUE(Objects::selectSortiePanel.IsShown());
}

TEST_F(Gateway, ADirectCallHandsOverItsLinesUnread) {
    Texts lines;
    int failures = 0;
    const DirectCall call{.parameter = "outdated",
                          .onLines = [&](const Texts& answer) { lines = answer; },
                          .onFailure = [&] { ++failures; }};
    // The first call is lost and runs onFailure; the second is answered and runs onLines, so
    // failures ends at 1.
    Network().Inject("Access", Fault::LoseRequest);
    Calculator::ExecuteDirectly("Access", call);
    ExpectNotice("네트워크불안정");
    Calculator::ExecuteDirectly("Access", call);
    Advance(1);
    EXPECT_EQ(failures, 1);
    // The answer arrives as plain text for the caller to judge: no window that quits the game is
    // opened for it.
    EXPECT_THAT(lines, ElementsAre("versionCode is different"));
    EXPECT_FALSE(Objects::forceQuitPanel.IsShown());
}

TEST_F(Gateway, LinesShowTheirNoticesOnlyInTheirContext) {
    const std::string fruit = Game::itemDB.GetNameLanguage("statFruit");
    const std::string acquired = " " + Localize::Get("획득");
    // A line such as val-purS gives meaning to the line after it. The last row holds the
    // counterexamples: a refusal without its context, a gain of zero, and answers that are no
    // refusal in their context.
    const std::vector<std::pair<Texts, std::string>> cases{
        {{"getItem:statFruit"}, fruit + acquired},
        {{"getItem:statFruit-3"}, fruit + " * 3" + acquired},
        {{"val-any", "item-statFruit:2"}, fruit + " * 2" + acquired},
        {{"getGold:1500"}, "1,500 " + Localize::Get("골드") + acquired},
        {{"getCrystal:7"}, "7 " + Localize::Get("크리스탈") + acquired},
        {{"getEquipment:sword2"}, Game::equipmentDB.GetNameLanguage("sword2") + acquired},
        {{"val-purS", "no item"}, Localize::Get("그아이템없음")},
        {{"val-purS", "notEnoughMoney"}, Localize::Get("돈부족")},
        {{"val-gDTicket", "too many ticket"}, Localize::Get("많은티켓보유중")},
        {{"val-quiCR", "success"}, Localize::Get("퀴즈정답")},
        {{"RetryPlease"}, Localize::Get("다시시도바람")},
        {{"notEnoughMoney", "getGold:0", "val-purS", "ok", "val-gDTicket", "purchaseSuccess"}, ""},
    };
    for (const auto& [lines, notice] : cases) {
        // A notice left over from the row before would be mistaken for one of this row.
        Objects::notificationObject.Hide();
        Read(lines);
        EXPECT_EQ(Notice(), notice) << lines.back();
    }
}

TEST_F(Gateway, LinesSetGainsAndSwitchesPastAMalformedOne) {
    // Malformed lines stand among good ones. "gold:lots" is passed over and "gold:120" still
    // counts, exp0 loses its fraction and becomes 15, and the second end date does not spoil the
    // first.
    Read({"exp0:15.7", "gold:lots", "exp1:3", "gold:120", "bounty:9", "val-getED", "areRan:7", "availableAds:maybe",
          "availableQuiz:FALSE", "endDate-doubleGoldBounty:2026-05-01 09:00:00 GMT+09:00 (KST)",
          "endDate-doubleGoldBounty:soon", "val-gFCRAO", "result:1,2"});
    EXPECT_THAT(Battle::state.gainExpValue, ElementsAre(15, 3));
    EXPECT_EQ(Battle::state.gainGoldValue, 120);
    EXPECT_EQ(Battle::state.gainBountyValue, 9);
    EXPECT_EQ(GameEvent::arenaRange, 7);
    // "maybe" is neither true nor false, so the switch for advertisements keeps its value, while
    // FALSE turns the quiz off.
    EXPECT_TRUE(GameEvent::adsAvailable && !GameEvent::quizAvailable);
    // 09:00 at GMT+09:00 is midnight in UTC, which is exactly the start of this day.
    EXPECT_EQ(GameEvent::endDateDoubleBounty, std::chrono::sys_days{2026y / 5 / 1});
    // The skipped lines are not lost silently; each of these is reported in the log.
    EXPECT_TRUE(log.Take("gold:lots") && log.Take("availableAds:maybe") && log.Take("result:1,2"));

    const int reloads = Network().CountSent("GetUserData");
    Read({"reload", "val-purS", "reload", "val-goldP", "gGold:5", "gGold:6"});
    EXPECT_EQ(Network().CountSent("GetUserData"), reloads + 3);
    Read({"fsq"});
    EXPECT_EQ(Device::RequestedExit(), Device::Exit::Quit);
}

TEST_F(Gateway, EachSpoilIsLoggedAndShownOnce) {
    // The log already has text from the start of the game, so the expected lines are appended to
    // it.
    const std::string before = Logging::GetLogData();
    Read({"dropGold:120", "spoil:labyrinthKey2"});
    Read({"spoil:ironOre", "val-gFCRAO", "result:0,3,0,0,0,1"});
    Advance(1);
    // The gold, the key and the ore make three, and the two numbers above zero in the result line
    // make five.
    EXPECT_EQ(Objects::spoilAlertPanel.ChildCount(), 5);
    // Emptied once shown; otherwise the second batch would log and show the gold and the key
    // again.
    EXPECT_THAT(Battle::state.spoilList, IsEmpty());
    EXPECT_EQ(Logging::GetLogData(), before +
                                         "[GetSpoil] 120 Gold labyrinthKey2  2026-03-11 12:00\n"
                                         "[GetSpoil] ironOre  2026-03-11 12:00\n");
}

TEST_F(Gateway, ThePlayLogGoesUpWhenFullAndLosesNoLine) {
    Advance(30);
    EXPECT_EQ(Network().CountSent("LogSaving"), 1) << "once after every start";
    // What was sent is gone from the log, leaving a single line break, which counts in the sum
    // below.
    ASSERT_EQ(Logging::GetLogData(), "\n");

    // The length of a line without its text, 22 characters. With the line break already there, 1 +
    // 22 + (FileMaxSize - 2 - 22) is FileMaxSize - 1.
    const std::size_t frame = std::string_view{"[T]  2026-03-11 12:00\n"}.size();
    Logging::Log("T", std::string(Logging::FileMaxSize - 2 - frame, 'x'));
    EXPECT_TRUE(Network().Idle()) << "one byte short";
    // The long line is held in memory and has not been written to the file yet.
    EXPECT_THAT(ReadFile(profile.Path() / "play.log").value(), testing::Not(HasSubstr("xxxxxxxx")));

    // Holds the answer back, so that the next two lines are logged around an upload under way: the
    // first fills the log and sets it off, the second must survive it.
    Network().Inject("LogSaving", {.delay = 1s});
    Logging::Log("Last", "sent");
    Logging::Log("Late", "kept");
    Settle();
    EXPECT_THAT(StoredLogs("play"), ElementsAre(testing::EndsWith("[Last] sent 2026-03-11 12:00\n")));
    EXPECT_EQ(Logging::GetLogData(), "\n[Late] kept 2026-03-11 12:00\n");

    // A name that leads out of the folder makes the writing fail, which has to end in a log entry
    // and not in an exception.
    Game::variousDataDB.Set("glowName", "../outside");
    Logging::Log("T", "nowhere");
    EXPECT_TRUE(log.Take("Writing the play log"));
}

TEST_F(Gateway, TheWebLogSendsTheLatestForm) {
    // A real HTTP server in the same process, so the forms arrive in real time; hence Eventually
    // and not a wait on the game's clock.
    const server::HttpHost host{Server(), {}};
    Game::variousDataDB.Set("webLog3", host.Url());
    Game::variousDataDB.Set("webLog16", std::string{server::WebLogPath});
    // A day and a half, of which one whole day counts as howManyPlayDay.
    PassTime(36h);
    // Replaced by the next post before it is sent; the check for exactly two forms would catch it
    // if it went out.
    WebLogging::Post("First", "replaced");
    WebLogging::Post("Second", "");
    Advance(0.3F);
    ASSERT_TRUE(Eventually([&] { return !StoredLogs("web").empty(); }));
    // This cannot be read as a date, so the form has to carry null for the days played.
    Game::player->firstPlay = "long ago";
    WebLogging::Post("Third", "");
    // Sends at once, without the short wait that the earlier post was given.
    WebLogging::Flush();
    ASSERT_TRUE(Eventually([&] { return StoredLogs("web").size() > 1; }));

    const Texts forms = StoredLogs("web");
    ASSERT_EQ(forms.size(), 2U);
    for (const std::string& field :
         Texts{"nickname: " + AccountId(), "chat: Second", "content: null", "howManyPlayDay: 1"}) {
        EXPECT_THAT(forms[0], HasSubstr(field));
    }
    EXPECT_THAT(forms[1], HasSubstr("howManyPlayDay: null"));
}

}  // namespace
}  // namespace quorvane
