/*
 * Drives the running game through quitting, account deletion and long stays in the background,
 * then compares the exit that the device was asked for with what the server still stores. Faults
 * are injected by the name of a server call before the tap that sends it, so the order of those
 * lines matters. Restarting within a test shows what the next launch makes of the account.
 */
#include <gmock/gmock.h>

#include "backend/account/background_checker.hpp"
#include "platform/device.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

/// The account as a whole: leaving the game, deleting the account and coming back from the background.
class Account : public Journey {
protected:
    bool HoldsDevice() {
        bool holds = false;
        Server().WithPlayer(AccountId(),
                            [&](server::Player& player) { holds = !player.GetAccount().deviceHash.empty(); });
        return holds;
    }

    static bool HasQuit() { return Device::RequestedExit() == Device::Exit::Quit; }

    // Clears any earlier exit request first, so that the answer belongs to this stay alone.
    bool RelaunchesAfter(Seconds stay) {
        Device::CancelExit();
        Minimize();
        PassTime(stay);
        Restore();
        return Device::RequestedExit() == Device::Exit::Relaunch;
    }
};

TEST_F(Account, QuittingFreesTheAccountOrOffersAWayOut) {
    StartAs(saves::Level12);
    // With this request lost the account keeps its device, and the player is offered a way to quit
    // all the same.
    Network().Inject("DeleteDeviceInfo", Fault::LoseRequest);
    Back();
    Tap("QuitWindow/Yes");
    WaitFor("JustQuit");
    Shot("quit");
    EXPECT_FALSE(HasQuit());
    Tap("JustQuit");
    EXPECT_TRUE(HasQuit() && HoldsDevice());

    Restart();
    Back();
    Tap("QuitWindow/Yes");
    WaitUntil(HasQuit);
    EXPECT_FALSE(HoldsDevice());
}

TEST_F(Account, ThirtyPressesDeleteTheAccount) {
    StartAs(saves::Level12);
    Tap("PartButton7");
    Tap("SupportButton");
    Network().Inject("DeletePlayerAccount", Fault::AnswerFalse);
    // Twenty-nine presses count down from 29 to 1 and the thirtieth sends the request. After a
    // refused deletion the count starts again from 29.
    const auto pressThirtyTimes = [&] {
        for (int left = 29; left > 0; --left) {
            Tap("DeleteAccount");
            ASSERT_EQ(Notice(), Localize::Pattern("표시:쉼표", left, Localize::Get("삭제확인")));
        }
        Shot("support");
        Tap("DeleteAccount");
        Settle();
    };
    pressThirtyTimes();
    ExpectNotice("문제발생");
    EXPECT_FALSE(HasQuit());
    pressThirtyTimes();
    EXPECT_TRUE(HasQuit());
    EXPECT_THAT(Server().HumanAccounts(), testing::IsEmpty());

    Restart();
    WaitFor("SetNameInputField");
}

TEST_F(Account, ALongStayInTheBackgroundRelaunches) {
    Prepare(saves::Fresh);
    Launch();
    EXPECT_FALSE(RelaunchesAfter(1h)) << "never in the title scene";
    Boot();
    EXPECT_FALSE(RelaunchesAfter(49s));
    EXPECT_TRUE(RelaunchesAfter(91s));

    Device::CancelExit();
    // The exception counts at the moment of minimizing: it is withdrawn before the hour passes,
    // and still no relaunch follows.
    BackgroundChecker::SetException(true);
    Minimize();
    BackgroundChecker::SetException(false);
    PassTime(1h);
    Restore();
    EXPECT_EQ(Device::RequestedExit(), Device::Exit::None);

    // After sixty stays of 8 seconds, 30 seconds are enough, where 49 were not before.
    for (int stay = 0; stay < 60; ++stay) {
        RelaunchesAfter(8s);
    }
    EXPECT_TRUE(RelaunchesAfter(30s)) << "the threshold shrinks with every stay";
}

}  // namespace
}  // namespace quorvane
