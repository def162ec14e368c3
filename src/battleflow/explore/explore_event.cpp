/*
 * Rolls for, shows and settles the events that interrupt an exploration. RaiseByChance picks one
 * from the rules table, and Raise points pending at its rule and starts the asking routine, which
 * opens the window and declines when time runs out. Accepting, declining and the advert's reward
 * lead back through NextExplore to Battle::NextExploreWave. Two variables decide whether an answer
 * still counts: pending is cleared when the window closes, and visit lapses when the player
 * leaves.
 */
#include "battleflow/explore/explore_event.hpp"

#include <algorithm>
#include <array>

#include "backend/gateway.hpp"
#include "backend/notices.hpp"
#include "battle/battler.hpp"
#include "battle/healing.hpp"
#include "battle/state.hpp"
#include "battleflow/explore/explore.hpp"
#include "battleflow/results/leaving.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "data/chance.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/text.hpp"
#include "platform/shutdown.hpp"
#include "shop/ad_cooldowns.hpp"
#include "shop/reward_ads.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::ExploreEvent {
namespace {

using Battle::exploration;
using Battle::SpecialWave;
using Battle::state;
using enum SuddenEvent;

struct EventRule {
    SuddenEvent event;
    std::string_view text;
    /// It comes one time in so many, from this step on and while the condition holds.
    int rarity;
    int fromStep = 0;
    bool (*condition)() = nullptr;
    /// What accepting it does, and the wave that it then calls up.
    void (*accept)() = nullptr;
    SpecialWave wave = SpecialWave::None;
    float autoDenyDelay = 10;
};

/// The event that is being asked, or whose call is still under way.
const EventRule* pending = nullptr;
Battle::Visit visit;
RoutineHandle asking;
Tween exploreAutoCancelTween;
/// The scroll man comes once for each start of the game.
bool scrollMan = false;
const ResetAtShutdown Reset{pending, asking, exploreAutoCancelTween, scrollMan};

// Keeps RegainRetreat from taking the count below zero.
bool HasRetreated() {
    return exploration.retreatCount >= 1;
}

bool CheckConditionAllRecovery() {
    constexpr float LowHpPercent = 75;
    constexpr float LowMpPercent = 66;
    return std::ranges::any_of(state.ally, [](const BattlerPtr& ally) {
        return ally->GetHpPercent() < LowHpPercent || ally->GetMpPercent() < LowMpPercent;
    });
}

/// A party of four has no room for a newcomer.
bool HasRoom() {
    constexpr std::size_t MostBeforeNewcomer = 3;
    return state.ally.size() <= MostBeforeNewcomer;
}

// Raise sets the flag as soon as the man appears, so declining him uses up his one visit too.
bool IsScrollManToCome() {
    return !scrollMan;
}

void RegainRetreat() {
    --exploration.retreatCount;
    Battle::RenderRetreatCount();
}

void PickUpMoney() {
    SoundManager::Add(SoundManager::purchase);
    Calculator::ExecuteCloudScript("GainLostMoney", {.loadingPanel = true, .retry = true});
}

void TakeScrolls() {
    Calculator::ExecuteCloudScript("GainScrolls", {.loadingPanel = true, .retry = true});
}

void SayUnfinished() {
    Notification::Show("ㅈㅅ 미구현");
}

void RaiseLevels() {
    for (const BattlerPtr& ally : state.ally) {
        ++ally->level;
        ally->SetStatus();
        Battle::SetBattlerUI(*ally);
    }
}

// clang-format off
constexpr auto Rules = std::to_array<EventRule>({
    {GetRetreatPoint, "후퇴두루마리발견", 18, 0, HasRetreated, RegainRetreat},
    {AllRecovery, "생명샘발견", 26, 0, CheckConditionAllRecovery, Battle::AllAllyHPMPRecovery},
    {GoodStrongboxAndMonsters, "빛궤무리발견", 100, 15, nullptr, nullptr, SpecialWave::GoodBoxAndMonsters},
    {ExcellentStrongbox, "빛황궤발견", 300, 21, Calculator::AdsViewCooldown},
    {LostMoney, "흘린돈발견", 75, 6, nullptr, PickUpMoney},
    {Mercenary, "용병발견", 100, 11, HasRoom, SayUnfinished, SpecialWave::None, 24},
    {SuddenEvent::Join, "합류요청", 150, 11, HasRoom, SayUnfinished, SpecialWave::None, 24},
    {Merchant, "떠상발견", 250, 31, nullptr, SayUnfinished},
    {ScrollMan, "두루마리받으실", 110, 0, IsScrollManToCome, TakeScrolls},
    {ForceAltar, "힘의제단발견", 90, 0, nullptr, RaiseLevels},
    {ForceGoldAltar, "힘의제단2발견", 110},
    {Knight, "기사발견", 550, 20, nullptr, nullptr, SpecialWave::Knight},
    {Death, "죽음발견", 400, 30, nullptr, Battle::AllAllyHp1},
    {GoodStrongBoxAndPoisonSwamp, "독늪끝에빛궤발견", 200, 0, nullptr, Battle::AllDamageExceptUndead, SpecialWave::GoodBox},
    {VeryVeryStrongBox, "강철궤짝발견", 140, 0, nullptr, nullptr, SpecialWave::VeryVeryStrongBox},
    {Thieves, "시비걺", 210},
    {MagicMirror, "마법거울발견", 240},
});
// clang-format on

bool IsPending() {
    // Leaving the battle stops the asking routine without clearing pending, so the visit has to be
    // checked as well.
    return pending != nullptr && !visit.IsOver();
}

void AllowChoice(bool allowed) {
    Objects::exploreEventOkButton.SetInteractable(allowed);
    Objects::exploreEventCancelButton.SetInteractable(allowed);
}

/// Varies the buttons' places and lettering, so that the window cannot be answered blindly.
void TransformButton() {
    using namespace Objects;
    constexpr int MostShrink = 5;
    if (Calculator::RandomProbability(2)) {
        const Vec2 okPlace = exploreEventOkButton.Position();
        exploreEventOkButton.SetPosition(exploreEventCancelButton.Position());
        exploreEventCancelButton.SetPosition(okPlace);
    }
    // Taken from the stored full size and not from the present one, so repeated events do not
    // shrink the lettering further and further.
    const float size = exploreEventOkButtonTextFontSize - static_cast<float>(Calculator::GetRandom(0, MostShrink));
    exploreEventOkButtonText.Get<Text>().SetFontSize(size);
    exploreEventCancelButtonText.Get<Text>().SetFontSize(size);
}

void CloseWindow() {
    // From here on a late press or answer finds nothing pending and cannot start a second wave.
    pending = nullptr;
    AllowChoice(false);
    Calculator::OffPanel(Objects::exploreEventPanel);
}

/// The window opens after a second, and its gauge starts to run a second later.
Routine OnExploreEvent(float autoDenyDelay) {
    constexpr float Pause = 1;
    TransformButton();
    Objects::exploreEventCancelGauge.SetFill(0);
    // With the usual delay of 10 seconds, the window opens at 1, the gauge runs from 2 to 12, the
    // window closes at 12 and the next wave is chosen at 13. A delay of 24 moves the last two to
    // 26 and 27.
    co_await WaitSeconds{Pause};
    AllowChoice(true);
    Calculator::OnPanel(Objects::exploreEventPanel);
    co_await WaitSeconds{Pause};
    exploreAutoCancelTween = Tween::Fill(Objects::exploreEventCancelGauge, 1, autoDenyDelay).Ease(Ease::Linear);
    co_await WaitSeconds{autoDenyDelay};
    // StopAsking is not used here, as it would stop this very routine before the next wave is
    // chosen.
    CloseWindow();
    co_await WaitSeconds{Pause};
    Battle::NextExploreWave();
}

void StopAsking() {
    // Leaves pending set and the window open, so that NextExplore still works when an answer
    // arrives later.
    asking.Stop();
    exploreAutoCancelTween.Kill();
    AllowChoice(false);
}

void OfferGold() {
    // The countdown must stop before the request goes out, or it could decline the event while the
    // payment is under way. Whether the gold is paid, lacking or the call fails, NextExplore then
    // walks on.
    StopAsking();
    const auto paid = [] {
        SoundManager::Add(SoundManager::purchase);
        RaiseLevels();
    };
    Calculator::ExecuteCloudScript("ForceAltarNeedGold", {.loadingPanel = true,
                                                          .retry = true,
                                                          .onTrue = paid,
                                                          .onFalse = [] { Notices::Problem("돈부족"); },
                                                          .afterSuccess = NextExplore,
                                                          .onFailure = NextExplore});
}

void OnClick() {
    SoundManager::Click();
    if (!IsPending()) {
        return;
    }
    if (pending->event == ExcellentStrongbox) {
        // The countdown is left running, and the event stays pending until the reward, a refusal
        // or the timeout ends it.
        RewardAds::GoldenBox();
    } else if (pending->event == ForceGoldAltar) {
        OfferGold();
    } else {
        // The rule must be used before NextExplore, which clears pending and lets NextExploreWave
        // take up the wave set here.
        exploration.specialWave = pending->wave;
        if (pending->accept != nullptr) {
            pending->accept();
        }
        NextExplore();
    }
}

void DenyButton() {
    NextExplore();
    SoundManager::Click();
}

const Handlers EventHandlers{{"ExploreEvent.OnClick", OnClick}, {"ExploreEvent.DenyButton", DenyButton}};

}  // namespace

bool RaiseByChance() {
    // Shuffling a copy keeps the rows at the top of the table from always rolling first. The roll
    // comes after the tests of step and condition: lost money, for example, is passed over before
    // step 6, and from then on comes up once in 75 when its turn is reached.
    auto rules = Rules;
    GameRandom().Shuffle(rules);
    const auto* const rule = std::ranges::find_if(rules, [](const EventRule& each) {
        return exploration.exploreCount >= each.fromStep && (each.condition == nullptr || each.condition()) &&
               Calculator::RandomProbability(each.rarity);
    });
    if (rule != rules.end()) {
        // Hands over the event and not the row, since the row lies in the local copy and pending
        // must outlive it.
        Raise(rule->event);
    }
    return rule != rules.end();
}

void Raise(SuddenEvent event) {
    // Each event has a row in Rules, and a new one needs its own: without it the search gives the
    // end of the table, which is read below.
    pending = std::ranges::find(Rules, event, &EventRule::event);
    visit = {};
    scrollMan = scrollMan || event == ScrollMan;
    // Holds until the next TakeStep, so neither a refusal nor a special wave is followed at once
    // by another event.
    exploration.exploreSetEvent = true;
    Objects::exploreEventText.SetText(Localize::Get(pending->text));
    Objects::exploreEventOkButton.Child("AdImage").SetShown(event == ExcellentStrongbox);
    SoundManager::Add(SoundManager::appear);
    asking = Battle::StartUntilOut(OnExploreEvent(pending->autoDenyDelay));
}

void NextExplore() {
    if (IsPending()) {
        StopAsking();
        CloseWindow();
        Battle::NextExploreWave();
    }
}

void GrantGreatBox() {
    // The advert may outlast the question. The chest that it paid for then comes after the present wave.
    exploration.specialWave = SpecialWave::GreatBox;
    NextExplore();
}

}  // namespace quorvane::ExploreEvent
