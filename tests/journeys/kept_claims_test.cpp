// A won battle whose claim meets a server that is down: the claim waits, goes out again, and is paid once, in the same
// run or in the next. Played against the real server program, stopped and started again on the same data.

#include <mutex>

#include <gmock/gmock.h>

#include "backend/get_server_data.hpp"
#include "battle/state.hpp"
#include "data/strings.hpp"
#include "journeys/mode_journey.hpp"
#include "platform/device.hpp"
#include "protocol/http_endpoint.hpp"
#include "protocol/wire.hpp"
#include "support/game/hosted_server.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

constexpr std::string_view Claim = "AfterBattleGetExp";

/// The way to the server program, which goes on to the next program started on the same data. It counts the claims
/// that went out and keeps the answers that came back.
class ServerLine final : public Endpoint {
public:
    std::string Exchange(const std::string& request) override {
        const bool isClaim = Contains(request, fmt::format("\"{}\"", Claim));
        std::string answer = Server()->Exchange(request);
        if (isClaim) {
            const std::scoped_lock lock(mutex_);
            ++claimsSent_;
            try {
                answers_.push_back(wire::DecodeAnswer<FunctionResult>(answer));
            } catch (const BackendFailure&) {
                // Lost on the way: the server is down.
                ++claimsLost_;
            }
        }
        return answer;
    }

    void Interrupt() override { Server()->Interrupt(); }

    void Connect(const std::string& url) {
        const std::scoped_lock lock(mutex_);
        server_ = ConnectTo(url);
    }

    int ClaimsSent() {
        const std::scoped_lock lock(mutex_);
        return claimsSent_;
    }

    int ClaimsLost() {
        const std::scoped_lock lock(mutex_);
        return claimsLost_;
    }

    std::vector<FunctionResult> Answers() {
        const std::scoped_lock lock(mutex_);
        return answers_;
    }

private:
    std::shared_ptr<Endpoint> Server() {
        const std::scoped_lock lock(mutex_);
        return server_;
    }

    std::mutex mutex_;
    std::shared_ptr<Endpoint> server_;
    int claimsSent_ = 0;
    int claimsLost_ = 0;
    std::vector<FunctionResult> answers_;
};

/// The gold of a claim's answer.
int GoldOf(const FunctionResult& answer) {
    for (const std::string& line : answer.logs) {
        if (line.starts_with("gold:")) {
            return ParseInt(line.substr(std::string_view("gold:").size()));
        }
    }
    return 0;
}

class KeptClaims : public ModeJourney {
protected:
    static constexpr float Outage = 60;

    void SetUp() override {
        ModeJourney::SetUp();
        Save save = saves::Level50;
        save.clearedStage = 100;
        {
            server::Backend database{{.folder = data_.Path(), .content = server::SharedContent()}};
            server::CreatePlayer(database, Device::UniqueId(), std::string{saves::PlayerName},
                                 [&](server::Player& player) { Apply(save, player); });
        }
        BringServerBack();
        PlayOn(line_);
        Boot();
        stage_ = Game::player->clearedStage;
        gold_ = Game::player->money;
    }

    void BringServerBack() {
        // Where the program says its address: the last one's would be read before the new one has begun.
        std::filesystem::remove(data_.Path() / "output");
        host_.emplace(data_.Path());
        line_->Connect(host_->Url());
    }

    /// Begins the next stage, stops the server while it is fought, and waits until the battle has been left.
    void WinWhileTheServerGoesDown() {
        Visit(4, "StageButton");
        WaitFor("GroupName");
        std::vector<Node> open = Named("DungeonViewContents").Children();
        std::erase_if(open, [](Node entry) { return !entry.IsShown() || !entry.IsInteractable(); });
        Tap(open.back());
        Quiz::corrected = true;
        Tap(Objects::enterBattleButton);
        WaitUntil([] { return Battle::state.battling; });
        ASSERT_EQ(host_->Stop(), 0);
        GameTime::SetFrameRate(FewFrames);
        WaitUntil([] { return Battle::state.ended; }, BattleSeconds);
        WaitUntil([] { return !Objects::battlePanel.IsShown(); }, BattleSeconds);
        ASSERT_GE(line_->ClaimsSent(), 1);
    }

    /// The records as the server has them now.
    void Reload() {
        GetServerData::GetAllData();
        Settle();
    }

    void ExpectPaidOnce() {
        WaitUntil([this] { return !line_->Answers().empty(); });
        Settle();
        Reload();
        const std::vector<FunctionResult> answers = line_->Answers();
        ASSERT_EQ(answers.size(), 1U) << "one claim reached the server";
        EXPECT_EQ(answers.front().result, "True");
        EXPECT_EQ(Game::player->clearedStage, stage_ + 1);
        EXPECT_EQ(Game::player->money, gold_ + GoldOf(answers.front()));
        EXPECT_GT(GoldOf(answers.front()), 0);
    }

    static constexpr int FewFrames = 15;
    static constexpr float BattleSeconds = 300;

    std::shared_ptr<ServerLine> line_ = std::make_shared<ServerLine>();
    int stage_ = 0;
    int gold_ = 0;

private:
    TemporaryFolder data_;
    std::optional<HostedServer> host_;
};

TEST_F(KeptClaims, AClaimThatMeetsAMinuteOfOutageWaitsAndIsPaidOnce) {
    WinWhileTheServerGoesDown();
    for (float waited = 0; waited < Outage; waited += Outage / 4) {
        Advance(Outage / 4);
        EXPECT_EQ(Notice(), Localize::Get("보상보관중")) << "after " << waited + Outage / 4 << " s";
    }
    Shot("claim-waiting");
    EXPECT_GE(line_->ClaimsSent(), 15) << "sent again every few seconds";
    EXPECT_FALSE(SeesText(Localize::Get("서버연결에러")));
    EXPECT_FALSE(SeesText(Localize::Get("문제발생")));

    BringServerBack();
    ExpectPaidOnce();
    Advance(Outage / 4);
    EXPECT_EQ(line_->Answers().size(), 1U) << "an answered claim is sent no more";
    EXPECT_EQ(line_->ClaimsSent(), line_->ClaimsLost() + 1);
}

TEST_F(KeptClaims, AClaimLeftUnansweredByAGameThatQuitIsPaidOnceAtTheNextSignIn) {
    WinWhileTheServerGoesDown();
    Advance(Outage / 6);
    EXPECT_EQ(Notice(), Localize::Get("보상보관중"));
    Shutdown();

    BringServerBack();
    Boot();
    ExpectNotice("보관보상도착");
    ExpectPaidOnce();
    Restart();
    Settle();
    EXPECT_EQ(line_->Answers().size(), 1U) << "nor is it sent by the run after";
}

}  // namespace
}  // namespace quorvane
