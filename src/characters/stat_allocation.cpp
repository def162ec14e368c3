// Spending, undoing and resetting stat points, and the promotion that doubles them.

#include <algorithm>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/logs/logging.hpp"
#include "backend/notices.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::SetCharacterData {
namespace {

// Must stay in ascending order, because ChangeAddStatButton searches it with `upper_bound`. The
// first entry is both the starting step and the one that the cycle returns to.
constexpr std::array Steps{1, 2, 5, 10};
/// The buttons' words for the entries of `BaseStatFields`.
constexpr std::array<std::string_view, BaseStatFields.size()> StatWords{"str", "dex", "int", "con", "wis", "luc"};
/// The names of their cells in the window.
constexpr std::array<std::string_view, BaseStatFields.size()> StatCells{"STR", "DEX", "INT", "CON", "WIS", "LUK"};

/// The points that one click spends.
int addStatValue = Steps.front();
/// What the undo button restores.
BaseStats beforeModify;
/// The current character's save as the server has it; empty when it was already edited on being selected.
std::string savedParameter;

const ResetAtShutdown Reset{addStatValue, beforeModify, savedParameter};

// One string to compare instead of many fields: RememberStats and RememberAsSaved keep it, and
// ReturnStat holds the present state against it.
std::string CurrentParameter() {
    return CharacterRules::ChangeStatParameter(Current(), nowRenderIndex);
}

/// The six plus buttons carry the step too, so that what the step button changed is seen where it acts.
void ShowStepOnStats() {
    // At step 1 the labels are hidden; at step 5 each reads "+5".
    for (const std::string_view stat : StatCells) {
        Objects::charactersPanel.Descendant(fmt::format("{}ButtonObject", stat))
            .Descendant("Step")
            .SetText(fmt::format("+{}", addStatValue))
            .SetShown(addStatValue > Steps.front());
    }
}

void ChangeAddStatButton(Node button) {
    SoundManager::Click();
    // Finds the first step above the present one: 2 leads to 5, while 10 finds none and wraps
    // round to 1.
    const auto* larger = std::ranges::upper_bound(Steps, addStatValue);
    addStatValue = larger != Steps.end() ? *larger : Steps.front();
    button.Child("text").SetText(fmt::format("+ {}", addStatValue));
    ShowStepOnStats();
}

void StatUp(std::string_view whatStat) {
    SoundManager::Click();
    if (Calculator::GetRemainStatPoint(Current()) > 0) {
        // The position in StatWords is also the position in BaseStatFields, so both must keep the
        // same order: "int" is found at 2 and raises the field at 2. An unknown word gives the
        // index past the end, for which `at` throws instead of changing a wrong stat.
        const auto index = static_cast<std::size_t>(std::ranges::find(StatWords, whatStat) - StatWords.begin());
        CharacterRules::SpendStatPoints(Current(), BaseStatFields.at(index).value, addStatValue);
        Edited();
    }
}

void AutoInvestStat() {
    SoundManager::Click();
    if (Calculator::GetRemainStatPoint(Current()) > 0) {
        CharacterRules::AutoInvest(Current(), addStatValue);
        Edited();
    }
}

/// Edits other than stats stay, and stay unsaved.
void ReturnStat() {
    SoundManager::Click();
    // The cast limits the assignment to the BaseStats part, so the character's other data is left
    // alone.
    static_cast<BaseStats&>(Current()) = beforeModify;
    // The mark is worked out anew instead of cleared, since edits from elsewhere may remain. When
    // savedParameter is empty, nothing matches it, and the character stays marked as unsaved.
    Current().changedStatPointOrSkillPoint = CurrentParameter() != savedParameter;
    RenderData();
}

void InitStat() {
    SoundManager::Ok();
    Current().InitStat();
    // Taken after the reset, so the undo button returns to the cleared stats and cannot bring back
    // the points that were spent before it.
    beforeModify = Current();
    Edited();
}

void OnResetButton() {
    SoundManager::Click();
    // Up to and including LastFreeResetLevel the reset happens at once, and is left unsaved like
    // any other edit. Above it, only the panel opens, and the stats change once a reset has gone
    // through.
    if (Current().level > CharacterRules::LastFreeResetLevel) {
        Calculator::OnPanel(Objects::initStatPointPanel);
        return;
    }
    Notification::Show(Localize::Get("스탯초기화비용안내레벨20미만일때"), true);
    InitStat();
}

void RefuseForGold() {
    Notification::NotifyErrorSound("돈부족");
}

void InitializeStat() {
    const Character& character = Current();
    // Every stat at 1 means that no points are spent, so the player is turned away before paying
    // for a reset without effect.
    if (std::ranges::all_of(BaseStatFields, [&](const BaseStatField& stat) { return character.*stat.value == 1; })) {
        Notification::NotifyErrorSound("스초안해도됨");
        return;
    }
    if (Game::player->money < CharacterRules::StatResetPrice) {
        RefuseForGold();
        return;
    }
    // The line is put together before the request, so the log shows the money and the character as
    // they were when the player asked, whatever has changed by the time of the answer.
    const auto reset = [line = fmt::format("existedMoney : {}, charName:{}, idCode:{}", Game::player->money,
                                           character.name, character.id)] {
        SuccessInitStat();
        Logging::Log("InitStatGold", line);
    };
    Calculator::ExecuteCloudScript("InitStatPurchaseMoney",
                                   {.loadingPanel = true, .retry = true, .onTrue = reset, .onFalse = RefuseForGold});
}

// Only fills and opens the window; the stone is asked for in ConfirmCreateStone.
void UseCreateStone() {
    SoundManager::Click();
    const Node panel = Objects::useCreateStonePanel;
    Calculator::RenderItemIcon(panel.Child("item"), "createStone", ItemGreatType::Item, true);
    panel.Child("alertText").SetText(Localize::Get("창조석사용알림"));
    Calculator::OnPanel(panel);
}

void OnPromoted() {
    Notices::Success("완료");
    Calculator::OffPanel(Objects::useCreateStonePanel);
}

void ConfirmCreateStone() {
    SoundManager::Click();
    // A character is promoted only once, so this is tested before the stones are counted.
    if (Current().isCreateStone) {
        SoundManager::Error();
        Notification::Show("??");
    } else if (Game::player->itemList.createStone < 1) {
        // The window closes here because confirming again could not succeed without a stone.
        Calculator::OffPanel(Objects::useCreateStonePanel);
        Notification::NotifyErrorSound("noCreateStone");
    } else {
        Calculator::ExecuteCloudScript(
            "UseCreateStone",
            {.parameter = nowRenderIndex, .loadingPanel = true, .onTrue = OnPromoted, .onFalse = SoundManager::Error});
    }
}

const Handlers StatHandlers{
    {"SetCharacterData.ChangeAddStatButton", ChangeAddStatButton},
    {"SetCharacterData.StatUp", StatUp},
    {"SetCharacterData.AutoInvestStat", AutoInvestStat},
    {"SetCharacterData.ReturnStat", ReturnStat},
    {"SetCharacterData.InitializeStat", InitializeStat},
    {"InitStatButton.OnClick", OnResetButton},
    {"SetCharacterData.UseCreateStone", UseCreateStone},
    {"SetCharacterData.ConfirmCreateStone", ConfirmCreateStone},
};

}  // namespace

// Sets the point that ReturnStat goes back to. For a character with unsaved edits the server's
// state cannot be read from the present values, so savedParameter is left empty instead of taking
// them for saved.
void RememberStats() {
    beforeModify = Current();
    savedParameter = Current().changedStatPointOrSkillPoint ? std::string{} : CurrentParameter();
}

// Leaves beforeModify alone: after a save, the undo button can still return to the older stats,
// and the comparison in ReturnStat then marks the character as unsaved again.
void RememberAsSaved() {
    savedParameter = CurrentParameter();
}

// The reset must come before the save, so that the cleared stats are what is saved.
void SuccessInitStat() {
    InitStat();
    Calculator::OffPanel(Objects::initStatPointPanel);
    SaveCharacter();
}

void RenderStats() {
    const int remaining = Calculator::GetRemainStatPoint(Current());
    for (const BaseStatField& stat : BaseStatFields) {
        const Node cell = Objects::statPanel.Child(fmt::format("{}ButtonObject", stat.name));
        cell.Child("Value").SetText(Calculator::PointWrite(Current().*stat.value));
        // The sprite only shows whether points are left; StatUp tests for them again itself.
        cell.Child("UpButton").SetSprite(remaining > 0 ? "buttons/active" : "buttons/inactive");
    }
    const std::string line = Localize::Labelled(Localize::Get("남은스탯"), std::to_string(remaining));
    Objects::statPanel.Child("RemainStatPointText")
        .SetText(remaining > 0 ? "<color=yellow>" + line + "</color>" : line);
}

}  // namespace quorvane::SetCharacterData
