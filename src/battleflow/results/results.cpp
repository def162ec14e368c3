/*
 * Carries the game from the end of a fight to the next battle or to the home screen. HandleOutcome
 * sends a win to its reward claim and a defeat, draw or surrender straight to EndBattle, which
 * starts ResultBattle as a routine that leaving stops. ResultBattle shows gold and experience side
 * by side, reloads the player's data, and then either hands over to Repeat or starts Out. Because
 * leaving can cut these routines off at any wait, ClearResult hides their panels and opens a
 * curtain that Repeat had closed.
 */
#include "battleflow/results/results.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "backend/get_server_data.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/explore/explore.hpp"
#include "battleflow/results/control_looks.hpp"
#include "battleflow/results/leaving.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "battleflow/results/rewards.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"
#include "ui/transitions.hpp"

namespace quorvane::Battle {
namespace {

/// The curtain between two battles of a run is closed.
bool betweenBattles = false;
const ResetAtShutdown Reset{betweenBattles};

/// One member in the result box.
struct ExpRow {
    Node card;
    int gain = 0;
    /// Where the gauge ends; above 1 with a new level.
    float fill = 0;
    bool levelUp = false;
};

using ExpRows = std::vector<ExpRow>;

/// The roster has not been reloaded yet, so it still holds the experience from before the battle.
ExpRow AddExpRow(const Character& character, int gain) {
    // The divisor is at least 1, so a maximum of zero cannot divide by zero. With 80 of 100 and a
    // gain of 50, the gauge starts at 0.8 and fill is 1.3, a new level. A gain of 20 gives exactly
    // 1.0 and no new level, as the comparison is strict.
    const auto share = [&](int exp) {
        return static_cast<float>(exp) / static_cast<float>(std::max(character.maxExp, 1));
    };
    const ExpRow row{.card = AddRow(Objects::expResultVertical).Child("Card"),
                     .gain = gain,
                     .fill = share(character.exp + gain),
                     .levelUp = character.exp + gain > character.maxExp};
    DrawPortrait(row.card.Child("Portrait"), character);
    row.card.Child("Name").SetLiteralText(character.name);
    row.card.Descendant("ExpFaceExpGauge").SetFill(share(character.exp));
    if (row.levelUp) {
        Notification::AddRecords(Localize::Pattern("표시:쉼표", Inert(character.name), Localize::Get("레벨업")));
    }
    return row;
}

ExpRows RenderExpResult() {
    Calculator::ResetObjectList(Objects::expResultVertical);
    const std::vector<std::string> indexes = SplitNonEmpty(state.allyIndex, ",");
    ExpRows rows;
    // The two lists are paired by position and the shorter one ends the loop. With allyIndex "3,0"
    // and gains of 50 and 40, roster entry 3 gets 50 and entry 0 gets 40. An index outside the
    // roster throws at the lookup below.
    for (std::size_t slot = 0; slot < std::min(indexes.size(), state.gainExpValue.size()); ++slot) {
        const auto index = static_cast<std::size_t>(ParseInt(indexes[slot]));
        rows.push_back(AddExpRow(*Game::player->characters.at(index), state.gainExpValue[slot]));
    }
    return rows;
}

Routine ShowGains(ExpRows rows) {
    constexpr float GaugeSeconds = 2;
    constexpr float RiseSeconds = 1.1F;
    constexpr float FadeSeconds = 0.5F;
    constexpr Vec2 Rise{0, 0.5F * UnitsPerWorldUnit};

    for (const ExpRow& row : rows) {
        // Held at 1 so that a new level leaves the gauge full.
        Tween::Fill(row.card.Descendant("ExpFaceExpGauge"), std::min(row.fill, 1.0F), GaugeSeconds);
        const Node text = row.card.Child("Gain").SetText(fmt::format("+{}", row.gain)).Show();
        Tween::MoveBy(text, Rise, RiseSeconds).Ease(Ease::OutExpo);
        Tween::Fade(text, 0, FadeSeconds).Delay(RiseSeconds);
    }
    // Covers the rise and fade of the number, 1.6 seconds. The gauge takes 2, so it is still
    // filling when the level-ups begin.
    co_await WaitSeconds{RiseSeconds + FadeSeconds};
}

Routine ShowLevelUps(ExpRows rows) {
    constexpr float HopHeight = 0.1F * UnitsPerWorldUnit;
    constexpr float HopSeconds = 0.14F;
    constexpr float HopInterval = 0.21F;
    constexpr float MarkSeconds = 0.2F;

    // The rows are this routine's own copy, so dropping the others leaves the caller's list whole.
    std::erase_if(rows, [](const ExpRow& row) { return !row.levelUp; });
    if (rows.empty()) {
        co_return;
    }
    const auto hop = [&rows](float height) {
        for (const ExpRow& row : rows) {
            Tween::MoveBy(row.card, {0, height}, HopSeconds);
        }
    };
    // Up, down, up, with the last move down after the loop, so the four moves add up to zero and
    // the cards end where they began. The interval is longer than a hop, so each move finishes
    // before the next.
    for (const float height : {HopHeight, -HopHeight, HopHeight}) {
        hop(height);
        co_await WaitSeconds{HopInterval};
    }
    SoundManager::Add(SoundManager::levelUp);
    hop(-HopHeight);
    for (const ExpRow& row : rows) {
        Calculator::UpSizingAndSetActiveTrueObject(row.card.Child("LevelUp"));
    }
    co_await WaitSeconds{MarkSeconds};
}

Routine ShowExperience() {
    constexpr float Lead = 0.5F;
    constexpr float OpenSeconds = 0.8F;

    co_await WaitSeconds{Lead};
    const ExpRows rows = RenderExpResult();
    Calculator::OnPanel(Objects::expResultObj);
    co_await WaitSeconds{OpenSeconds};
    co_await ShowGains(rows);
    co_await ShowLevelUps(rows);
}

Routine RenderGetGold() {
    constexpr float Lead = 2;
    constexpr float OpenSeconds = 0.4F;
    constexpr float ShownSeconds = 2.1F;

    co_await WaitSeconds{Lead};
    // Read two seconds in. ResultBattle waits at least 3.5 before it can begin another battle, so
    // these are still the gains of the one just fought.
    const int gold = state.gainGoldValue + state.gainBountyValue;
    if (gold == 0) {
        co_return;
    }
    Objects::afterBattleGetMoneyBoxText.SetText(Calculator::PointWrite(gold));
    Calculator::OnPanel(Objects::afterBattleGetMoneyBoxObject);
    co_await WaitSeconds{OpenSeconds};
    SoundManager::Add(SoundManager::purchase);
    co_await WaitSeconds{ShownSeconds};
    Calculator::OffPanel(Objects::afterBattleGetMoneyBoxObject);
}

Routine RenderRemainAutoBattleText() {
    constexpr float FadeSeconds = 0.6F;
    constexpr float ShownSeconds = 1.6F;

    const Node text = Objects::mapNameText;
    // Made fully clear before it is shown, so that it fades in without a flash. CountAndContinue
    // has already counted the finished battle, so the second of ten reads "2 / 10".
    text.SetText(Calculator::ShowRepeatBattleRemainNumberText()).SetAlpha(0).Show();
    Tween::Fade(text, 1, FadeSeconds);
    co_await WaitSeconds{ShownSeconds};
    co_await Tween::Fade(text, 0, FadeSeconds);
    text.Hide();
}

void OpenRepeatCurtain() {
    // Taking the flag while clearing it lets the curtain open once, whether Repeat or ClearResult
    // gets here first.
    if (std::exchange(betweenBattles, false)) {
        StartRoutine(Calculator::OffTransition2());
    }
}

Routine Repeat() {
    constexpr float CurtainSeconds = 2;
    constexpr float ReadoutDelay = 1;

    // Set before the first wait, so that leaving at any point from here on still gets the curtain
    // opened by ClearResult.
    betweenBattles = true;
    Calculator::OnTransition2();
    co_await WaitSeconds{CurtainSeconds};
    state.spoilList.clear();
    state.nowBattleNumber = 0;
    if (EnterBattle::IsPaying(state.battleType)) {
        // Each battle of a run is fixed anew, with a seed of its own.
        const auto fixed = std::make_shared<std::optional<bool>>();
        const auto settle = [fixed](bool value) { return [fixed, value] { *fixed = value; }; };
        // The answer is shared with the callbacks because leaving may stop this routine before one
        // of them runs. An empty value means no answer yet, which the wait tells apart from a
        // refusal.
        EnterBattle::FixBattle(settle(true), settle(false), settle(false));
        co_await WaitUntil{[fixed] { return fixed->has_value(); }};
        if (!**fixed) {
            // Out runs as a routine of its own, since leaving stops this one.
            StartRoutine(Out());
            co_return;
        }
    } else {
        // A battle that is not paid for takes its enemies back from the saved copy and asks the
        // server nothing.
        state.enemyCharacters = state.savingEnemyCharacters;
    }
    EnterBattle::StartFight();
    OpenRepeatCurtain();
    co_await WaitSeconds{ReadoutDelay};
    co_await RenderRemainAutoBattleText();
}

Routine ResultBattle() {
    constexpr float ReloadSeconds = 1.5F;
    constexpr float DecisionSeconds = 2;

    StartUntilOut(RenderGetGold());
    if (!state.gainExpValue.empty()) {
        co_await ShowExperience();
    }
    // Comes after the experience display, which needs the roster as it was before the battle.
    GetServerData::GetAllData({.renderInventory = true});
    co_await WaitSeconds{ReloadSeconds};
    Calculator::OffPanel(Objects::expResultObj);

    // Asked twice, because the player can switch the run off during the wait in between.
    const auto mayRepeat = [] { return RepeatBattle::IsOn() && !state.losed; };
    if (!mayRepeat()) {
        SoundManager::OffBGM();
    }
    co_await WaitSeconds{DecisionSeconds};
    // The battle is counted only if it may repeat; a lost one ends the run without touching the
    // counter.
    if (mayRepeat() && RepeatBattle::CountAndContinue()) {
        co_await Repeat();
    } else {
        // Moves the defeat into losedBattle and clears it, so that it does not carry over into the
        // next battle. This has to follow the last call of mayRepeat, which reads it.
        state.losedBattle = std::exchange(state.losed, false);
        StartRoutine(Out());
    }
}

/// The dungeons won since launch, which the quests ask after. Kept here and not in the battle, which also runs on the
/// back end's threads.
void RecordDungeonWin() {
    if (state.battleType == BattleType::GoldDungeon) {
        PlayRecords::isGoldDungeonClear = true;
    } else if (state.battleType == BattleType::ExpDungeon) {
        PlayRecords::isExpDungeonClear = true;
    }
}

}  // namespace

void HandleOutcome(Outcome outcome) {
    // A won wave of an exploration is followed by the next at once.
    if (outcome != Outcome::Won || state.battleType != BattleType::Explore) {
        BattleControls::OnBattleEnd();
    }
    switch (outcome) {
        case Outcome::Won:
            RecordDungeonWin();
            state.battleType == BattleType::Explore ? NextExploreWave() : ClaimReward();
            break;
        case Outcome::TowerEnded:
            ClaimTowerRecord();
            break;
        case Outcome::NoEnemy:
            // With no enemy there was no fight to show, so the battle is left as an error without
            // a result.
            GoOutWhenServerError();
            break;
        case Outcome::Lost:
        case Outcome::Drawn:
        case Outcome::Surrendered:
            EndBattle();
            break;
    }
}

void EndBattle() {
    StartUntilOut(ResultBattle());
}

void ClearResult() {
    Objects::expResultObj.Hide();
    Objects::afterBattleGetMoneyBoxObject.Hide();
    Objects::mapNameText.Hide();
    OpenRepeatCurtain();
}

}  // namespace quorvane::Battle
