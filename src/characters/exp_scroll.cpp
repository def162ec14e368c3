// Reading experience scrolls: the choice, the prediction, and the level-ups played out afterwards.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/notices.hpp"
#include "characters/character_looks.hpp"
#include "characters/count_button.hpp"
#include "characters/entries.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "characters/skills/render_skill_list.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "items/item_costs.hpp"
#include "items/item_information.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::ExpScroll {
namespace {

using Calculator::PointWrite;
using CharacterRules::Progress;
using SetCharacterData::Current;

/// The chosen kind, or 0.
int selectedScroll = 0;
// Stays at 1 or more: SelectScroll and Down clamp it from below, and Up raises it only while it is
// under the number held.
int useScrollCount = 1;

const ResetAtShutdown Reset{selectedScroll, useScrollCount};

Node Part(std::string_view name) {
    return Objects::expScrollPanel.Descendant(name);
}

// Kinds count from 1 and child nodes from 0, so kind 1 is the first child. The children of Scrolls
// therefore have to stand in the order of the kinds.
Node Slot(int kind) {
    return Part("Scrolls").ChildAt(kind - 1);
}

int Held(int kind) {
    return Game::player->itemList.GetItemCount(CharacterRules::ScrollItemCode(kind));
}

bool IsAtMaxLevel() {
    return Current().level >= Character::MaxLevel;
}

// Worked out anew from the current choice on each call, so the price shown, the test in Confirm
// and the figure in Send follow the same kind and count.
std::int64_t NeedGold() {
    return CharacterRules::ScrollGold(selectedScroll, useScrollCount);
}

std::int64_t Gain() {
    return CharacterRules::ScrollExp(Current(), selectedScroll, useScrollCount);
}

void ShowLevel(const std::string& level) {
    Part("LevelText").SetText(fmt::format("{} {}", Current().name, level));
}

/// The held kinds of scroll, and whether there is any to choose.
void RenderScrollChoice() {
    bool holdsAny = false;
    for (int kind = 1; kind <= CharacterRules::ScrollKinds; ++kind) {
        Slot(kind).SetShown(Held(kind) > 0);
        Calculator::RenderItemIcon(Slot(kind).Child("item"), CharacterRules::ScrollItemCode(kind), ItemGreatType::Item,
                                   true);
        holdsAny = holdsAny || Held(kind) > 0;
    }
    // With nothing chosen this passes -1, which is the place of no slot.
    MarkChosen(Part("Scrolls"), selectedScroll - 1);
    Part("NoScrollText").SetShown(!holdsAny);
    Part("ScrollUse").SetShown(holdsAny);
    Part("ChooseScrollText").Show().SetText(Localize::Get(IsAtMaxLevel() ? "최대레벨입니다" : "스크롤고르기"));
    // Stays hidden until a kind is chosen; RenderAfterUseExp shows it again and hides the prompt
    // in its place.
    Part("UseScrollArea").Hide();
}

/// The character as it stands, before any scroll is chosen.
void RenderCurrentExp(const Character& character) {
    DrawPortrait(Part("Portrait"), character);
    ShowLevel(fmt::format("Lv. {}", character.level));
    Tween::Fill(Part("ExpAfterUse"), 0, 0);
    Tween::Fill(Part("ExpReal"), ExpFill(character.level, character.exp), 0);
    // The maximum is tested on Current(), not on the parameter. The two agree because the one
    // caller passes Current().
    Part("ExpText").SetText(IsAtMaxLevel() ? "<color=yellow>MAX</color>"
                                           : fmt::format("{}%", ExpPercent(character.level, character.exp)));
    Part("ExpUpText").SetText("");
}

// Puts the count back to 1 but leaves the chosen kind alone, so a caller that wants no choice has
// to clear selectedScroll first, as OnClick does.
void RenderExpScrollsWindow() {
    useScrollCount = 1;
    RenderScrollChoice();
    RenderCurrentExp(Current());
}

/// Shows where the chosen scrolls would lead.
void RenderAfterUseExp() {
    constexpr float FillSeconds = 0.3F;
    const Character& character = Current();
    // Only a prediction: the character itself is not changed here, and each change of kind or
    // count computes it afresh.
    const Progress goal = CharacterRules::AfterGaining(character, Gain());
    const bool rises = goal.level > character.level;
    const int bonus = TalentExpPercent(character.talentList);

    MarkChosen(Part("Scrolls"), selectedScroll - 1);
    Part("ChooseScrollText").Hide();
    Part("UseScrollArea").Show();
    Part("useCountText").SetText(PointWrite(useScrollCount));
    Part("NeedGoldText").SetText(PriceText(Game::player->money, NeedGold()));

    ShowLevel(rises ? fmt::format("<color=yellow>Lv. {} -> {}</color>", character.level, goal.level)
                    : fmt::format("Lv. {}", character.level));
    // Once a level is gained, the old fill would be measured against a level already left behind,
    // so this bar is emptied and only the predicted one shows. Without a level gained, both are
    // shown.
    Tween::Fill(Part("ExpReal"), rises ? 0 : ExpFill(character.level, character.exp), FillSeconds);
    Tween::Fill(Part("ExpAfterUse"), ExpFill(goal.level, goal.exp), FillSeconds);
    const std::string reached =
        goal.level >= Character::MaxLevel ? " MAX " : fmt::format("{}%", ExpPercent(goal.level, goal.exp));
    Part("ExpText").SetText(fmt::format("(+{})    <color=yellow>{}</color>", PointWrite(Gain()), reached));
    Part("ExpUpText")
        .SetText(bonus > 0
                     ? Localize::Pattern("표시:괄호붙임", Localize::Get("경험치재능표시"), fmt::format("{}%", bonus))
                     : "");
}

void OnClick() {
    SoundManager::Click();
    selectedScroll = 0;
    RenderExpScrollsWindow();
    Calculator::OffPanel(Objects::miniMenuPanel);
    Calculator::OnPanel(Objects::expScrollPanel);
}

// The first click on a kind chooses it, and a second click on the same kind opens its item
// information without touching the count.
void SelectScroll(int kind) {
    if (IsAtMaxLevel()) {
        Notices::Problem("최대레벨입니다");
        return;
    }
    SoundManager::Click();
    if (kind == selectedScroll) {
        RenderItemInformation::ShowThisItem(CharacterRules::ScrollItemCode(kind));
        return;
    }
    selectedScroll = kind;
    // The count carries over to the new kind, cut to what is held: 8 with 5 held becomes 5. The
    // outer max comes last so that holding none still gives 1 and not 0.
    useScrollCount = std::max(std::min(useScrollCount, Held(kind)), 1);
    RenderAfterUseExp();
}

void Up() {
    constexpr int LastAudibleCount = 200;
    // Tested before the count rises, so the step from 200 to 201 still clicks and later ones are
    // silent.
    if (useScrollCount <= LastAudibleCount) {
        SoundManager::Click();
    }
    if (useScrollCount < Held(selectedScroll)) {
        ++useScrollCount;
    }
    RenderAfterUseExp();
}

void Down() {
    SoundManager::Click();
    useScrollCount = std::max(useScrollCount - 1, 1);
    RenderAfterUseExp();
}

using ExpScrollUp = CountButton<Up>;
using ExpScrollDown = CountButton<Down>;

/// The figures as they were at sending: the reload replaces the records while the animation plays.
struct Use {
    // Shared ownership keeps this record alive until the effect is over, even after Game::player
    // points to another one.
    std::shared_ptr<PlayerData> player;
    int kind = 0;
    int count = 0;
    int held = 0;
    int level = 0;
    Progress goal;
};

/// The last levels take the longest.
float LevelSeconds(int levelsLeft) {
    constexpr std::array Seconds{1.5F, 1.0F, 0.6F, 0.4F, 0.3F, 0.2F};
    // Needs at least 1 level left, which the loop in FillLevels guarantees; 0 would wrap around
    // and make at() throw. One level left gives 1.5 seconds, three give 0.6, and six or more give
    // 0.2.
    return Seconds.at(std::min(static_cast<std::size_t>(levelsLeft), Seconds.size()) - 1);
}

// Nobody awaits this tween, so the number runs down for 2.8 seconds beside the filling bar,
// however many levels are gained. Each intermediate value is rounded, so only whole counts are
// written.
void CountDown(const Use& use) {
    constexpr float Seconds = 2.8F;
    const Node text = Slot(use.kind).Descendant("itemCountText");
    const auto write = [text](float count) { text.SetText(PointWrite(std::lround(count))); };
    Tween::Value(static_cast<float>(use.held), static_cast<float>(use.held - use.count), Seconds, write)
        .Ease(Ease::Linear)
        .Link(text);
}

/// This record is discarded by the reload, so the scrolls are never taken twice.
void TakeScrolls(const Use& use) {
    *use.player->itemList.Find(CharacterRules::ScrollItemCode(use.kind)) -= use.count;
    // Counts from the held number captured at sending, so the subtraction above does not lower the
    // starting figure.
    CountDown(use);
}

/// Fills the bar once for each level gained, and then up to where the last level stands.
Routine FillLevels(Use use) {
    constexpr float LastFillSeconds = 1.8F;
    // The prediction is cleared so that only the real bar moves from here on.
    Tween::Fill(Part("ExpAfterUse"), 0, 0);
    const Node bar = Part("ExpReal");
    // From level 10 to 12 this runs for 10 and 11, with two and then one level left, taking 1.0
    // and 1.5 seconds. If no level is gained it is skipped and only the last fill plays.
    for (int level = use.level; level < use.goal.level; ++level) {
        const float seconds = LevelSeconds(use.goal.level - level);
        co_await Tween::Fill(bar, 1, seconds);
        SoundManager::Add(SoundManager::UseScrollLevelUp);
        // Emptied at once, so that the next fill starts from the beginning of the new level. The
        // first one starts empty too, because RenderAfterUseExp had already emptied the bar.
        Tween::Fill(bar, 0, 0);
        ShowLevel(fmt::format("<color=yellow>Lv. {}</color>", level + 1));
        // Not awaited: the label shrinks back to its size while the next fill is already running.
        Tween::Scale(Part("LevelText").SetScale(1.3F), 1, seconds);
    }
    co_await Tween::Fill(bar, ExpFill(use.goal.level, use.goal.exp), LastFillSeconds);
    SoundManager::Add(SoundManager::UseScrollComplete);
}

/// Keeps the chosen kind while more of it can be read.
void RenderAfterEffect(int kind) {
    // Held and IsAtMaxLevel read the live records here, not the figures kept in Use.
    if (Held(kind) == 0 || IsAtMaxLevel()) {
        selectedScroll = 0;
    }
    RenderExpScrollsWindow();
    // Has to follow the window's redraw, which hides the use area and resets the count to 1. The
    // prediction shown is thus for a single further scroll.
    if (selectedScroll != 0) {
        RenderAfterUseExp();
    }
    RenderSkillList::RenderCharacterSkillList();
}

// Takes Use by value, because the routine lives on across its waits after the callback that
// started it has returned. The block panel stays up from before the first wait until the effect
// has ended, and the window is redrawn only then.
Routine UseEffect(Use use) {
    Calculator::OnBlockPanel();
    TakeScrolls(use);
    co_await FillLevels(use);
    co_await WaitSeconds{1};
    Calculator::OffBlockPanel();
    RenderAfterEffect(use.kind);
}

// Nothing is deducted before the reply: the scrolls are taken off and the animation starts only in
// onTrue, which holds its own copy of the figures.
void Send() {
    const Use use{.player = Game::player,
                  .kind = selectedScroll,
                  .count = useScrollCount,
                  .held = Held(selectedScroll),
                  .level = Current().level,
                  .goal = CharacterRules::AfterGaining(Current(), Gain())};
    // The order is fixed: character index, kind, count, price, and the money held at sending.
    const auto parameter =
        CallParameter::Join("/", SetCharacterData::nowRenderIndex, use.kind, use.count, NeedGold(), use.player->money);
    Calculator::ExecuteCloudScript("UseExpScroll", {.parameter = parameter,
                                                    .loadingPanel = true,
                                                    .onTrue = [use] { StartRoutine(UseEffect(use)); },
                                                    .onFalse = SoundManager::Error});
}

// The tests run in this order and only the first failure is reported, so a player short of both
// gold and scrolls hears about the gold.
void Confirm() {
    if (IsAtMaxLevel()) {
        Notices::Problem("최대레벨입니다");
    } else if (Game::player->money < NeedGold()) {
        Notices::Problem("돈부족");
    } else if (Held(selectedScroll) < useScrollCount) {
        Notices::Problem("아이템부족");
    } else {
        SoundManager::Click();
        Send();
    }
}

// Both buttons come from one template and differ only in the step they call, so each needs a
// registered name of its own.
const ComponentType<ExpScrollUp> UpType{"ExpScrollUp"};
const ComponentType<ExpScrollDown> DownType{"ExpScrollDown"};
const Handlers ScrollHandlers{
    {"ExpScroll.OnClick", OnClick},
    {"ExpScroll.SelectScroll", SelectScroll},
    {"ExpScroll.Confirm", Confirm},
    {"ExpScrollUp.MouseDown", &ExpScrollUp::MouseDown},
    {"ExpScrollUp.MouseUp", &ExpScrollUp::MouseUp},
    {"ExpScrollDown.MouseDown", &ExpScrollDown::MouseDown},
    {"ExpScrollDown.MouseUp", &ExpScrollDown::MouseUp},
};

}  // namespace
}  // namespace quorvane::ExpScroll
