/*
 * Sends the claims of the three quest chains to the server and shows what comes of them. Each
 * public function reads its chain's counter, packs it into a Claim with the work to do on success,
 * and passes it to Send. The answer goes to ReadAnswer, which reads its log lines one by one and,
 * if none is an error, closes the quest window and runs that work. Notices and the return to the
 * main quests follow in delayed routines.
 */
#include "modes/quests/quest_claims.hpp"

#include <array>
#include <functional>

#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/logs/logging.hpp"
#include "backend/notices.hpp"
#include "backend/result_log.hpp"
#include "backend/steps.hpp"
#include "data/game.hpp"
#include "modes/quests/quest.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Quest {
namespace {

/// The numbers of the main quests whose claims announce every class, and the daily tickets.
constexpr int AllClassesQuest = 10;
// On this claim the ticket button appears, unless the day's tickets have already been collected.
constexpr int DailyTicketQuest = 20;

/// What each step of the contents quests opens.
constexpr std::array<std::string_view, ContentsSteps> OpeningNotices{
    "경던오픈", "골던오픈", "", "미궁오픈", "", "아레나오픈", "업적퀘스트오픈",
};

// Send copies this into its callback, so whatever onAccepted captures must still be valid when the
// answer arrives.
struct Claim {
    std::string function;
    /// The chain's counter before the claim.
    int step = 0;
    bool refreshesMainScreen = false;
    std::function<void()> onAccepted;
};

/// These wait until the notices of the reward have been read.
Routine AlertUnlockAllClass() {
    constexpr float Delay = 3.5F;
    co_await WaitRealSeconds{Delay};
    Notices::Success("클래스언락");
}

Routine AnnounceOpening(std::string_view key) {
    constexpr float Delay = 2;
    co_await WaitSeconds{Delay};
    Notices::Success(key);
}

// Turns the closed window to the main quests. If the player has opened it again within the two
// seconds, their page is left alone.
Routine NextQuestOnPanel() {
    constexpr float Delay = 2;
    co_await WaitRealSeconds{Delay};
    if (!Objects::questPanel.IsShown()) {
        OnQuestPanelAndRender();
    }
}

void ReadAnswer(const Claim& claim, const FunctionResult& answer) {
    if (Calculator::CloudScriptError(answer)) {
        return;
    }
    // An "error" line does not end the loop: the remaining lines are still read, and a "reload"
    // among them is still carried out. It only holds back the sound, the closing and onAccepted.
    bool fail = false;
    for (const std::string& line : answer.logs) {
        Guarded(claim.function, [&] { CloudScriptResultLog::ReadRewardNotice(line); });
        if (line == "reload") {
            GetServerData::GetAllData({.onMainPanel = claim.refreshesMainScreen, .andThen = RedrawQuestPanel});
        }
        fail = fail || line == "error";
    }
    if (!fail) {
        SoundManager::Ok();
        CloseQuestPanel();
        claim.onAccepted();
    }
}

/// A claim that is lost leaves the quest as it was, to be claimed again.
void Send(const Claim& claim) {
    const auto onAnswer = [claim](const FunctionResult& answer) {
        // The loading panel comes off as the last step, after the answer has been read; a failed
        // call takes it off in onError.
        RunSteps(claim.function, {[&] { ReadAnswer(claim, answer); }, Calculator::OffLoadingPanel});
    };
    const auto onError = [](const BackendError& error) {
        Calculator::OffLoadingPanel();
        Calculator::ShowErrorMessagesBackendError(error);
    };
    Calculator::OnLoadingPanel();
    // The step goes along as text, so the server is told which step this claim is for.
    Connection::Client().ExecuteFunction(claim.function, std::to_string(claim.step), onAnswer, onError);
}

void AfterQuest() {
    Logging::Log("CompleteQuest", std::to_string(Game::player->clearedQuest));
    StartRoutine(NextQuestOnPanel());
}

}  // namespace

void CheckAndReward() {
    const int step = Game::player->clearedQuest;
    // The counter holds the quests cleared so far, so the one being claimed is one higher: a
    // counter of 9 claims quest 10, which announces the classes. It is fixed now because a reload
    // may move the counter on.
    const auto onAccepted = [quest = step + 1] {
        AfterQuest();
        if (quest == AllClassesQuest) {
            StartRoutine(AlertUnlockAllClass());
        } else if (quest == DailyTicketQuest && !Game::player->dailyTicket) {
            Objects::dailyTicketButton.Show();
        }
    };
    Send({.function = "CompleteQuest", .step = step, .refreshesMainScreen = true, .onAccepted = onAccepted});
}

void CheckAndRewardContentsQuest() {
    const int step = Game::player->clearedContentsQuest;
    // Looked up before anything is sent, so a step beyond the table throws here and makes no call.
    // Step 0 gives the first notice, while step 2 has an empty one and announces nothing.
    const auto onAccepted = [notice = OpeningNotices.at(step)] {
        AfterQuest();
        if (!notice.empty()) {
            StartRoutine(AnnounceOpening(notice));
        }
    };
    Send({.function = "CompleteContentsQuest", .step = step, .refreshesMainScreen = true, .onAccepted = onAccepted});
}

// Unlike the other two it neither refreshes the main screen nor starts a delayed routine; it only
// logs the step that was claimed.
void CheckAndRewardStageGroup() {
    const int step = Game::player->questClearStageGroup;
    const auto onAccepted = [step] { Logging::Log("CompleteStageGroupClearReward", std::to_string(step)); };
    Send({.function = "CompleteStageGroupReward", .step = step, .onAccepted = onAccepted});
}

}  // namespace quorvane::Quest
