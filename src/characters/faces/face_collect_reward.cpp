// Claiming what the portrait collection has earned: for the copies of one portrait, and for owning a whole grade.

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "characters/faces/gain_face.hpp"
#include "characters/faces/select_face.hpp"
#include "data/face_rewards.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "ui/gain_notices.hpp"
#include "ui/notification.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

void ReloadAfterReward() {
    GetServerData::GetAllData({.onMainPanel = true});
}

// The switch is tested first, so a closed service is reported even when nothing is due. With the
// service open and nothing due, the click passes without a message.
void GetCollectReward(Node button) {
    SoundManager::Click();
    const std::string& code = button.NamedParent().Get<SelectFace>().imageName;
    if (CheckInService(GameEvent::getFaceAvailable) && FaceRewards::DueReward(Game::player->faceInven, code) > 0) {
        Calculator::ExecuteCloudScript("GetFaceCollectReward",
                                       {.parameter = code, .loadingPanel = true, .onTrue = ReloadAfterReward});
    }
}

// Unlike the claim for a single portrait, this one tells the player when nothing is due. It sends
// no parameter, as it is not tied to one code.
void GetAllCollectReward() {
    SoundManager::Click();
    if (!CheckInService(GameEvent::getFaceAvailable)) {
        return;
    }
    if (!FaceRewards::IsAnyRewardDue(Game::player->faceInven)) {
        Notification::NotifyErrorSound("받보없");
        return;
    }
    Calculator::ExecuteCloudScript("GetFaceCollectRewardAtOnce", {.loadingPanel = true, .onTrue = ReloadAfterReward});
}

void ShowGradeReward(int grade) {
    std::vector<std::string> entries;
    for (const auto& [code, count] : FaceRewards::GradeReward(grade)) {
        if (code == "gold") {
            entries.push_back(Calculator::GoldSpoil(std::to_string(count)));
        } else {
            // A count of 1 is left out: one piece gives the bare code, three give the code
            // followed by ":3".
            entries.push_back(count == 1 ? std::string{code} : fmt::format("{}:{}", code, count));
        }
    }
    // The list can be played while the reload is under way, since its entries come from the
    // grade's reward table and not from the player's record.
    GetServerData::GetAllData({.renderInventory = true, .onMainPanel = true});
    StartRoutine(Calculator::RenderSpoilList(std::move(entries)));
}

void GetGradeReward(int grade) {
    SoundManager::Click();
    const PlayerData& player = *Game::player;
    // The grade's place among the rewarded ones, counted from 0. If the first rewarded grade were
    // 2, grade 4 would have place 2: a collectionReward of 3 means already taken, 2 lets the claim
    // through, and 1 means an earlier reward is still waiting.
    const int earlierRewards = grade - FaceRewards::FirstRewardedGrade;
    // A reward already taken or a grade not yet complete ends here without a message; only
    // claiming out of order is explained below.
    if (!CheckInService(GameEvent::cashShopAvailable) || player.collectionReward > earlierRewards ||
        !player.faceInven.CheckAllCollect(grade)) {
        return;
    }
    if (player.collectionReward < earlierRewards) {
        Notification::NotifyErrorSound("위보상먼저");
        return;
    }
    Calculator::ExecuteCloudScript(
        "FaceCollectionReward",
        {.parameter = grade, .loadingPanel = true, .onTrue = [grade] { ShowGradeReward(grade); }});
}

const Handlers RewardHandlers{{"SelectFace.GetCollectReward", GetCollectReward},
                              {"SelectFace.GetAllCollectReward", GetAllCollectReward},
                              {"FaceCollectReward.OnClick", GetGradeReward}};

}  // namespace
}  // namespace quorvane
