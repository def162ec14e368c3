// Drawing portraits, and the rewards for collecting them.

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "data/chance.hpp"
#include "data/face_draws.hpp"
#include "data/face_rewards.hpp"
#include "data/unlock_contents.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// First the grade by its weight, then one of its portraits evenly.
std::string DrawFace(const Content& content) {
    // The row's key is the grade number. How many portraits a grade has does not change the
    // grade's odds, only each portrait's share: one of ten gets a tenth of its grade's chance.
    const int grade = ParseInt(content.DrawRow("FaceDraw", "weight").Key());
    std::vector<std::string> codes;
    std::ranges::copy_if(FaceInven::GetFaceList(), std::back_inserter(codes),
                         [grade](const std::string& code) { return FaceInven::GetGradeNumber(code) == grade; });
    // There is something to pick from only if the drawn grade has a portrait, so a grade added to
    // "FaceDraw" needs at least one in the face list.
    return Calculator::PickRandom(codes);
}

// Shared by the paid and the daily draws. Callers may already have taken the payment when the
// checks here refuse, so they count on a refusal undoing it.
Answer DrawFaces(Call& call, int portraits) {
    PlayerData& player = call.player.Data();
    Require(call.settings.getFaceAvailable && UnlockContents::CheckUnlockFace(player, call.tables));
    Answer answer = Done().Context("getFac");
    // The draws are independent, so one call may yield the same portrait twice; each copy is added
    // and gets its own line, in the order drawn.
    for (int drawn = 0; drawn < portraits; ++drawn) {
        const std::string code = DrawFace(call.content);
        call.player.AddFace(code);
        answer.Line("getFace:" + code);
    }
    player.getFaceCount += portraits;
    return answer;
}

const Registration PaidDraws{[](Registry& registry) {
    for (const FaceDraws::Draw& draw : FaceDraws::PaidDraws) {
        // The draw is captured by value, so the function keeps its own copy after the loop has
        // ended.
        registry.Add(std::string{draw.function}, [draw](Call& call) {
            call.player.Spend(draw.paidWith, draw.price, {});
            return DrawFaces(call, draw.portraits);
        });
    }
}};

/// "true" pays with gold; "false" follows an ad.
Answer DailyGetFace(Call& call) {
    PlayerData& player = call.player.Data();
    if (call.parameter.Boolean()) {
        call.player.Spend(Resource::Gold, call.content.Int("AdGold"));
    }
    // Both ways share this flag, so paying gold does not buy a second draw on top of the one that
    // follows an ad.
    Require(!player.dailyGetFace);
    player.dailyGetFace = true;
    // DailyPortraits is worked out before DrawFaces raises getFaceCount, so it sees the count from
    // before this draw.
    return DrawFaces(call, FaceDraws::DailyPortraits(player));
}
SERVER_FUNCTION(DailyGetFace);

bool IsRewardDue(Call& call, const std::string& code) {
    return FaceRewards::DueReward(call.player.Data().faceInven, code) > 0;
}

/// The portrait must have one due.
Gains TakeNextReward(Call& call, const std::string& code) {
    // The raised count is this reward's number: a portrait with none taken goes from 0 to 1 and is
    // paid as its first. Find's result is used untested, hence the need to ask IsRewardDue first.
    const int number = ++call.player.Data().faceInven.Find(code)->rewardCount;
    // The row is named by grade and copies: for grade 2 and a reward that takes 5 copies, the key
    // is "2:5".
    const std::string key = fmt::format("{}:{}", FaceInven::GetGradeNumber(code), FaceRewards::CopiesFor(number));
    return call.player.Give(call.content.Row("FaceReward", key).Text("reward"));
}

Answer GetFaceCollectReward(Call& call) {
    const std::string& code = call.parameter.Text();
    Require(call.settings.getFaceAvailable && IsRewardDue(call, code));
    return Done().Announce(TakeNextReward(call, code));
}
SERVER_FUNCTION(GetFaceCollectReward);

Answer GetFaceCollectRewardAtOnce(Call& call) {
    // With nothing due the call is refused, not answered with a row of zeros.
    Require(call.settings.getFaceAvailable && FaceRewards::IsAnyRewardDue(call.player.Data().faceInven));
    Gains gains;
    for (const std::string& code : FaceInven::GetFaceList()) {
        // One portrait may owe several rewards. TakeNextReward raises its rewardCount on each
        // pass, and that is what brings the loop to an end.
        while (IsRewardDue(call, code)) {
            std::ranges::copy(TakeNextReward(call, code), std::back_inserter(gains));
        }
    }
    std::vector<std::string> sums;
    // One sum for each listed code, in the list's order. The answer carries no codes, only places,
    // so reordering SummedCodes changes what each figure means.
    for (const std::string_view code : FaceRewards::SummedCodes) {
        sums.push_back(std::to_string(CountOf(gains, code)));
    }
    return Done().Context("gFCRAO").Line("result:" + Join(sums, ","));
}
SERVER_FUNCTION(GetFaceCollectRewardAtOnce);

/// The client shows the prizes by itself.
Answer FaceCollectionReward(Call& call) {
    PlayerData& player = call.player.Data();
    const int grade = call.parameter.Integer(FaceRewards::FirstRewardedGrade, FaceRewards::LastRewardedGrade);
    Require(call.settings.cashShopAvailable);
    // Grades are rewarded in order and once each. At 0 only the first rewarded grade passes; the
    // increment below then admits only the next, so none is skipped or paid twice.
    Require(player.collectionReward == grade - FaceRewards::FirstRewardedGrade);
    Require(player.faceInven.CheckAllCollect(grade));
    ++player.collectionReward;
    for (const auto& [code, count] : FaceRewards::GradeReward(grade)) {
        call.player.Grant(code, count);
    }
    return Done();
}
SERVER_FUNCTION(FaceCollectionReward);

}  // namespace
}  // namespace quorvane::server
