/*
 * Lets developers probe the running game by hand and log what comes back: the scene's scales, a
 * generated battler, the player's first talent, random skills, server calls. The scripts keep no
 * state of their own between calls, and routines supply their pauses. The upgrade run is driven by
 * a table of level bands, which gives each try its chance, its counters and the effect of a
 * failure.
 */
#include "devtools/test_scripts.hpp"

#include <array>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "battle/battler.hpp"
#include "data/game.hpp"
#include "data/player_data.hpp"
#include "data/skill_list.hpp"
#include "data/talent.hpp"
#include "data/various_data.hpp"
#include "devtools/random_battler.hpp"
#include "engine/scene/scene.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"

namespace quorvane {
namespace {

constexpr float LinkDelay = 0.1F;
constexpr float PurchaseRetrySeconds = 3;
constexpr float TrophyRepeatSeconds = 1.5F;
constexpr int SkillSetLines = 20;
constexpr int SkillsPerLine = 4;
constexpr int SkillSetLevel = 25;
constexpr int SkillSetPoints = 5;
constexpr int WeaponTop = 30;
constexpr int LogPasses = 87;
constexpr float LogPassSeconds = 0.3F;
constexpr double ShrunkenScale = 0.98;

/// A band of upgrade levels: its chance in percent, and where a failure leaves the level.
struct Band {
    int below;
    int chance;
    int TestScript::UpgradeCounts::* success;
    int TestScript::UpgradeCounts::* fail;
    int (*afterFail)(int level);
};
// Keep these in rising order of `below`, since the search takes the first band whose limit is
// above the level: 9 finds the first, 10 the second, 20 the third. A failure keeps the level in
// the first, takes one off in the second and goes back to 0 in the third.
const std::array<Band, 3> Bands{{
    {10, 90, &TestScript::UpgradeCounts::up1Success, &TestScript::UpgradeCounts::up1Fail,
     [](int level) { return level; }},
    {20, 65, &TestScript::UpgradeCounts::up11Success, &TestScript::UpgradeCounts::up11Fail,
     [](int level) { return level - 1; }},
    {30, 80, &TestScript::UpgradeCounts::up21Success, &TestScript::UpgradeCounts::up21Fail, [](int) { return 0; }},
}};

// Goes depth first, and a match does not end the descent, so the children of a small object are
// tested too.
void FindShrunken(Node node) {
    if (static_cast<double>(node.Scale().x) <= ShrunkenScale) {
        Log::Developer("transform.localScale.x < 1 : {}", node.Name());
    }
    for (const Node child : node.Children()) {
        FindShrunken(child);
    }
}

void CallForTrophy() {
    Calculator::ExecuteCloudScript("AddStrongBoxTrophy");
}

}  // namespace

void TestScript::OnClick() {
    Device::OpenLink(Calculator::GetVariousData("addressPS"));
}

Routine TestScript::cccccccccccc() {
    co_await WaitSeconds{LinkDelay};
    OnClick();
}

void TestScript::FindUnder1Scale() {
    Log::Developer("스케일값이 1보다 작은 오브젝트를 찾습니다.");
    for (const Node root : Scene::TopLevel()) {
        FindShrunken(root);
    }
}

void TestScript::CheckRandomBattler() {
    const BattlerPtr battler = Battle::CreateRandomBattler(DevTools::Settings());
    if (!battler) {
        return;  // the generator has logged which cap it reached
    }
    std::string joined;
    for (const std::string& code : battler->skills) {
        if (code == "페더 부스터") {
            Log::Error("페더 부스터 있음.");
        }
        joined += code + ",";
    }
    Log::Developer("{}", joined);
}

void TestScript::CheckInAppPurchaseData() {
    // A failure starts Retry, which waits and calls this function again, so the two alternate
    // until a request does not fail.
    Calculator::ExecuteCloudScript("CheckInAppPurchaseData",
                                   {.loadingPanel = true, .onFailure = [] { StartRoutine(Retry()); }});
}

Routine TestScript::Retry() {
    co_await WaitRealSeconds{PurchaseRetrySeconds};
    CheckInAppPurchaseData();
}

Routine TestScript::dddddd() {
    CallForTrophy();
    co_await WaitRealSeconds{TrophyRepeatSeconds};
    CallForTrophy();
}

void TestScript::OnClick2() {
    const PlayerData* player = Game::player.get();
    // The tests run from left to right, so front() is reached only on lists that hold something.
    if (player == nullptr || player->characters.empty() || player->characters.front()->talentList.empty()) {
        return;
    }
    Log::Developer("{}", EnumName(player->characters.front()->talentList.front()));
}

std::string TestScript::CreateRandomSkillSet() {
    static constexpr std::array Classes{Skill::Class::Warrior,    Skill::Class::Rogue,      Skill::Class::Hunter,
                                        Skill::Class::Pyromancer, Skill::Class::Cryomancer, Skill::Class::Enhancer,
                                        Skill::Class::Curse,      Skill::Class::Holy};
    // One allowance for the whole run: nothing here fills it again between the 80 draws.
    std::array<int, PlayerClasses.size()> points{};
    points.fill(SkillSetPoints);
    std::string lines;
    for (int line = 0; line < SkillSetLines; ++line) {
        for (int slot = 0; slot < SkillsPerLine; ++slot) {
            const SkillPtr skill = SkillList::RandomSkill(SkillSetLevel, Classes, points);
            // A draw without a skill leaves its place empty but keeps the separator, so each line
            // has three commas, as in "a,,c,d".
            lines += fmt::format("{}{}", skill ? skill->code : "", slot + 1 < SkillsPerLine ? "," : "\n");
        }
    }
    Log::Developer("{}", lines);
    return lines;
}

// Each try raises one of the six success and failure counters, so their sum equals
// upgradeTryCount.
TestScript::UpgradeCounts TestScript::UpgradeSimulator() {
    UpgradeCounts counts;
    while (counts.level < WeaponTop) {
        ++counts.upgradeTryCount;
        // A band is always found, because the loop runs only below WeaponTop, which equals the
        // last band's limit. Raising WeaponTop alone would dereference the end of the table.
        const Band& band = *std::ranges::find_if(Bands, [&](const Band& entry) { return counts.level < entry.below; });
        if (GameRandom().Between(1, 100) <= band.chance) {
            ++counts.level;
            // The band was chosen before the level moved, so the step from 9 to 10 counts as
            // up1Success, and a fall from 10 to 9 as up11Fail.
            ++(counts.*band.success);
        } else {
            counts.level = band.afterFail(counts.level);
            ++(counts.*band.fail);
        }
    }
    Log::Developer("upgradeTryCount : {}", counts.upgradeTryCount);
    Log::Developer("up1Success : {}", counts.up1Success);
    Log::Developer("up1Fail : {}", counts.up1Fail);
    Log::Developer("up11Success : {}", counts.up11Success);
    Log::Developer("up11Fail : {}", counts.up11Fail);
    Log::Developer("up21Success : {}", counts.up21Success);
    Log::Developer("up21Fail : {}", counts.up21Fail);
    // Every try costs stones, failed or not: 100 tries come to 300 here and 500 below.
    Log::Developer("2 Grade Weapon Upgrade Use Stones : {}", counts.upgradeTryCount * 3);
    Log::Developer("3 Grade Weapon Upgrade Use Stones : {}", counts.upgradeTryCount * 5);
    Log::Developer("30 Weapon Upgrade Complete.");
    // The average of a list that holds this single run.
    Log::Developer("Average TryCount : {}", counts.upgradeTryCount);
    return counts;
}

void TestLog::Log() {}
void TestLog::ImportantLog() {}
void TestLog::WebLog() {}

Routine TestLog::LL() {
    for (int pass = 0; pass < LogPasses; ++pass) {
        Log();
        co_await WaitRealSeconds{LogPassSeconds};
    }
}

Routine TestLog::ILL() {
    for (int pass = 0; pass < LogPasses; ++pass) {
        ImportantLog();
        co_await WaitRealSeconds{LogPassSeconds};
    }
}

}  // namespace quorvane
