/*
 * Builds the lists of stages, boss stages and raids from their tables and the player's progress,
 * and gives every row a click that leads to the set-up window. The stage list shows one group at a
 * time: `renderStageGroupNumber` holds it, the arrows move it and Render draws it again. Boss and
 * raid cards share AddNamedBattle and differ in their reward text and in which rows are offered.
 * Each list is emptied before it is filled, so rendering can be repeated at will.
 */
#include "battleflow/entry/render_stage.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battleflow/entry/setting_battle.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/stage_groups.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::RenderStage {

int renderStageGroupNumber = 0;

namespace {

using Calculator::PointWrite;

const ResetAtShutdown Reset{renderStageGroupNumber};

constexpr float ArrowFadeSeconds = 0.5F;
constexpr float ArrowAlpha = 0.9F;
constexpr float DimArrowAlpha = 0.3F;
constexpr float OpenAlpha = 141.0F / 255;
constexpr float LockedAlpha = 0.24F;
constexpr Color OpenText = Color::FromBytes(217, 217, 217);
constexpr Color LockedText = Color::FromBytes(86, 86, 86);

/// Who stands for a battle in a list: the most dangerous of its last wave. Null when that is empty.
CharacterPtr Figurehead(const std::vector<Wave>& waves) {
    const auto danger = [](const CharacterPtr& monster) {
        const bool weak = monster->monsterGrade == Character::MonsterGrade::Weak;
        // Grade decides first and level only between equal grades. Weak counts as None, so a weak
        // monster and one without a grade are compared by level alone.
        return std::pair(weak ? Character::MonsterGrade::None : monster->monsterGrade, monster->level);
    };
    // Both emptiness tests must come first: back() needs a wave, and the maximum of an empty wave
    // is undefined. Among equals the first in the wave wins.
    return waves.empty() || waves.back().empty() ? nullptr : std::ranges::max(waves.back(), {}, danger);
}

CharacterPtr FigureheadOfStage(int stage) {
    return Figurehead(Game::stageDB.GetStageMonsterData(std::to_string(stage)));
}

void DrawMonster(Node button, const CharacterPtr& monster) {
    // Without a monster the button keeps what its template shows.
    if (monster) {
        button.Descendant("Monster").SetSprite(Calculator::GetFace(monster->face));
        button.Descendant("Level").SetText(fmt::format("Lv {}", monster->level));
    }
}

void LeadTo(Node button, void (*prepare)(const std::string&), const std::string& code) {
    // The code is copied into the handler, because the click comes long after the caller's string
    // is gone.
    button.OnClick([prepare, code] {
        SoundManager::Click();
        prepare(code);
    });
}

bool HasNextGroup() {
    return renderStageGroupNumber < Calculator::GetIntVariousData("maxStageGroup");
}

bool IsNextGroupOpen() {
    // A group opens with its first stage. HasNextGroup is asked first, so the stage bounds are not
    // looked up for a group past the last.
    return HasNextGroup() && Calculator::GetStageEnterable(GetMinGroupStage(renderStageGroupNumber + 1));
}

void DrawGroup(int group) {
    const Node panel = Objects::stageViewPanel;
    panel.Descendant("GroupNumber").SetText(fmt::format("{} {}", Localize::Get("스테이지지역"), group));
    panel.Descendant("GroupName").SetText(Localize::Get(fmt::format("stageGroup{}", group)));
    if (const CharacterPtr boss = FigureheadOfStage(GetMaxGroupStage(group))) {
        panel.Descendant("GroupBoss").SetSprite(Calculator::GetFace(boss->face));
    }
    // The arrows are dimmed by the same conditions that UpStageGroup and DownStageGroup test
    // before they move, so a change to one belongs in the other as well.
    Tween::Opacity(panel.Child("upButton"), IsNextGroupOpen() ? ArrowAlpha : DimArrowAlpha, ArrowFadeSeconds);
    Tween::Opacity(panel.Child("downButton"), group > 1 ? ArrowAlpha : DimArrowAlpha, ArrowFadeSeconds);
}

void DrawStage(Node button, int group, int stage) {
    const std::string code = std::to_string(stage);
    const bool cleared = stage <= Game::player->clearedStage;
    const bool open = Calculator::GetStageEnterable(stage);

    // Stages are numbered across all groups but labelled within their own, from 1. If group 3
    // began at stage 21, stage 25 would read 3 - 5.
    std::string label = fmt::format("<size=150%>{} - {}</size>", group, stage - GetMinGroupStage(group) + 1);
    if (!cleared) {
        label += fmt::format("\n\n{}Gold", PointWrite(Game::stageDB.GetStageFirstClearReward(code)));
    }
    button.Child("Text").SetText(label).SetColor(open ? OpenText : LockedText);
    button.SetAlpha(open ? OpenAlpha : LockedAlpha).SetInteractable(open);
    button.Descendant("Cleared").SetShown(cleared);
    button.Descendant("Locked").SetShown(!open);
    // Marks a stage that can be entered but has not been beaten yet.
    button.Child("Next").SetShown(open && !cleared);
    DrawMonster(button, FigureheadOfStage(stage));
    LeadTo(button, SettingBattle::Stage, code);
}

/// What the cards of boss stages and raids have in common.
Node AddNamedBattle(Node list, const NamedBattleTable& table, const std::string& code, bool cleared) {
    const Node button = AddRow(list);
    button.Child("Name").SetText(table.GetStageNameLanguage(ParseInt(code)));
    button.SetColor(cleared ? Colors::Cyan : Colors::White).Descendant("Cleared").SetShown(cleared);
    button.Child("Next").SetShown(!cleared);
    DrawMonster(button, Figurehead(table.GetBossStageMonsterData(code)));
    return button;
}

std::string BountyText(int row, bool cleared) {
    const BossStage& bosses = Game::bossStageDB;
    const std::string& name = bosses.Cell(row, 0);
    // The first clear pays its own reward and later wins pay the bounty. A doubled bounty is
    // written as a suffix after the plain amount, and the first reward does not carry it.
    const int gold = cleared ? bosses.GetBossStageBounty(name) : bosses.GetBossStageFirstClearReward(name);
    return PointWrite(gold) + (cleared && GameEvent::CheckDoubleBounty() ? "*2 Gold" : "Gold");
}

void RaidStageRender() {
    const RaidStage& table = Game::raidStageDB;
    const Node list = Objects::raidViewPanel.Descendant("ViewContents");
    Calculator::ResetObjectList(list);
    for (int row = 1; row < table.LineSize() && row <= OfferedRaidRows(); ++row) {
        const std::string& code = table.Cell(row, "code");
        // A raid without a version is offered in every build, one with a version only in the build
        // whose code is exactly equal.
        if (const std::string version = table.GetVersionCodeShowCondition(code);
            version.empty() || version == Game::VersionCode) {
            // Raids are remembered one by one in a list of codes, unlike stages and bosses, where
            // one number covers everything up to it.
            const bool cleared = std::ranges::count(Game::player->clearedRaid, code) != 0;
            const Node button = AddNamedBattle(list, table, code, cleared);
            button.Child("Reward").SetText(Localize::Get(cleared ? "클리어" : "레이드첫보상"));
            LeadTo(button, SettingBattle::Raid, code);
        }
    }
}

void UpStageGroup() {
    SoundManager::Click();
    // The number is raised only after the test, so it cannot run past the last group, and Render
    // then sees a group that can be entered.
    if (IsNextGroupOpen()) {
        ++renderStageGroupNumber;
        Render();
    }
}

void DownStageGroup() {
    SoundManager::Click();
    if (renderStageGroupNumber > 1) {
        --renderStageGroupNumber;
        Render();
    }
}

const Handlers ListHandlers{
    {"RenderStage.UpStageGroup", UpStageGroup},
    {"RenderStage.DownStageGroup", DownStageGroup},
    {"RenderStage.RaidStageRender", RaidStageRender},
};

}  // namespace

void Render() {
    if (renderStageGroupNumber == 0) {
        const int next = GroupOfStage(Game::player->clearedStage + 1);
        // GroupOfStage answers 0 when no group holds the next stage, as after the last one. The
        // last group is shown then, because 0 is no group that could be drawn.
        renderStageGroupNumber = next == 0 ? StageGroupCount : next;
    }
    const int group = renderStageGroupNumber;
    DrawGroup(group);

    const Node list = Objects::stageViewPanel.Descendant("DungeonViewContents");
    Calculator::ResetObjectList(list);
    for (int stage = GetMinGroupStage(group); stage <= GetMaxGroupStage(group); ++stage) {
        DrawStage(AddRow(list), group, stage);
        // The test follows the drawing, so the first locked stage still appears as the next goal
        // and those behind it do not. If 24 is the first closed stage of a group from 21 to 30,
        // the rows are 21 to 24.
        if (!Calculator::GetStageEnterable(stage)) {
            break;
        }
    }
}

void BossStageRender(bool forceUnlock) {
    const BossStage& table = Game::bossStageDB;
    const PlayerData& player = *Game::player;
    const Node list = Objects::bossStageViewPanel.Descendant("BossViewContents");
    Calculator::ResetObjectList(list);
    bool anyOffered = false;
    // The beaten bosses and the one after them qualify: with `clearedBoss` at 2, rows 1 to 3 pass.
    // `forceUnlock` lifts this limit but not the stage requirement tested inside the loop.
    for (int row = 1; row < table.LineSize() && (forceUnlock || row - 1 <= player.clearedBoss); ++row) {
        // A boss whose stage is not cleared yet is skipped without ending the loop, so a later row
        // with a lower requirement can still appear.
        if (table.Int(row, "reqClearStage") <= player.clearedStage) {
            const std::string& code = table.Cell(row, "code");
            const bool cleared = ParseInt(code) <= player.clearedBoss;
            const Node button = AddNamedBattle(list, table, code, cleared);
            button.Child("Reward").SetText(BountyText(row, cleared));
            LeadTo(button, SettingBattle::Boss, code);
            anyOffered = true;
        }
    }
    Objects::bossStageViewPanel.Descendant("Empty").SetShown(!anyOffered);
}

}  // namespace quorvane::RenderStage
