/*
 * Draws the skill panel: the list of used skills and the groups of learnable skills by class and
 * tier. `Render` builds the groups and their buttons from templates, and later draws find them by
 * name and restyle them, whereas the rows of used skills are rebuilt on each draw. Both list
 * functions return early unless there is a current character and the panel shows, so `OnShow`
 * draws them on opening. Changes to a character's skills go through `Edited`, which marks the
 * character and redraws both lists.
 */
#include "characters/skills/render_skill_list.hpp"

#include <cstdint>

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "characters/skills/render_skill_information.hpp"
#include "characters/skills/skill_button.hpp"
#include "characters/skills/skill_point.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "data/skill_rules.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "items/item_icons.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/gain_notices.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::RenderSkillList {
namespace {

using SetCharacterData::Current;
using SkillRules::TopTier;

// `UsableClass` shows just the classes in which the current character has points.
enum class RenderSkillKind : std::uint8_t { All, UsableClass };

/// The tints of a skill whose tier the class points reach, of one whose tier they do not, and of a locked one.
constexpr Color FullColor = Colors::White;
// The red part also serves as an opacity in `DrawButton`, so changing it fades the text and price
// too.
constexpr Color HalfColor{0.5F, 0.5F, 0.5F, 1};
constexpr Color LockedColor = Color::FromBytes(41, 41, 41);

constexpr float LockedRowAlpha = 0.4F;
constexpr float UnusedClassAlpha = 0.5F;
constexpr float HeaderFadeSeconds = 0.3F;
constexpr float LearnedMarkAlpha = 75.0F / 255;
constexpr float MarkFadeSeconds = 0.5F;

RenderSkillKind renderSkillKind = RenderSkillKind::UsableClass;
const ResetAtShutdown Reset{renderSkillKind};

/// Its first child is the template of the groups.
Node Groups() {
    return Objects::skillListView.Descendant("SkillListViewContents");
}

std::string GroupName(Skill::Class skillClass) {
    // `Render` gives the groups these names and `GroupOf` finds them by the same ones.
    return fmt::format("ClassGroup {}", EnumName(skillClass));
}

Node GroupOf(Skill::Class skillClass) {
    return Groups().Child(GroupName(skillClass));
}

Node TierOf(Node group, int tier) {
    return group.Child(fmt::format("LevelSkillGroup {}", tier));
}

std::string Labelled(std::string_view key, int number) {
    return Localize::Labelled(Localize::Get(key), std::to_string(number));
}

/// Points a skill button or a used-skill row at a skill.
void Assign(Node button, const SkillPtr& skill) {
    // Two components on the same node each hold the skill: one acts on the button, the other opens
    // the information window. Both must be set together or they would speak of different skills.
    button.Get<SkillButton>().skill = skill;
    button.Get<RenderSkillInformation>().skill = skill;
    button.Child("icon").SetSprite(Calculator::GetSkillIcon(*skill));
}

void DrawHeader(Node header, Skill::Class skillClass, int points) {
    const bool open = SkillRules::IsClassOpen(skillClass);
    header.Child("titleText").SetText(open ? Calculator::GetClassName(skillClass) : "????");
    header.Child("classIcon").SetSprite(open ? Calculator::GetClassIcon(skillClass) : Sprite::Load("emblem/lock"));
    header.Child("numberText").SetText(open ? fmt::format("{} / {}", points, TopTier) : "");
    // The plus is active only if the class is open, is below the top tier and a point is left to
    // spend. A class already at `TopTier` stays inactive even with free points.
    const bool canSpend = open && points < TopTier && Calculator::GetRemainSkillPoint(Current()) > 0;
    header.Child("plus").SetSprite(canSpend ? "buttons/active" : "buttons/inactive");
    Tween::Fade(header, points > 0 ? 1 : UnusedClassAlpha, HeaderFadeSeconds);
}

void DrawButton(Node button, bool open) {
    const Skill& skill = *button.Get<SkillButton>().skill;
    const bool used = SkillRules::IsUsing(Current(), skill);
    // A skill in use counts as learned without asking `HasLearned`.
    const bool learned = used || SkillRules::HasLearned(Current(), skill);
    const Color tint = skill.CheckUsable(Current()) ? FullColor : HalfColor;

    button.SetAlpha(open ? 1 : LockedRowAlpha);
    button.Child("Secret").SetShown(!open);
    button.Child("icon").SetColor(open ? tint : LockedColor);
    // The tint's red value is 1 or 0.5, so the name of a skill beyond the class points is drawn at
    // half opacity. A locked skill shows no name at all.
    button.Child("text").SetText(open ? skill.GetNameLanguage() : "").SetAlpha(tint.r);
    button.Child("price").SetShown(open && !learned).SetOpacity(tint.r);
    button.Child("inUse").SetShown(used);
    const Node mark = button.Child("activateImage").SetShown(learned);
    if (learned) {
        // The mark is full for a skill in use and faint, 75 / 255 or about 0.29, for one learned
        // but put away.
        Tween::Fade(mark, used ? 1 : LearnedMarkAlpha, MarkFadeSeconds);
    }
}

void DrawGroup(Node group, Skill::Class skillClass, int points) {
    DrawHeader(group.Child("header"), skillClass, points);
    for (int tier = 1; tier <= TopTier; ++tier) {
        const Node column = TierOf(group, tier);
        const bool tierOpen = SkillRules::IsTierOpen(tier);
        // Each point reaches one tier: with 2 points, the circles of tiers 1 and 2 are active and
        // those above are not.
        column.Child("Image").SetSprite(points >= tier ? "circles/active" : "circles/disactive");
        column.Child("tierText")
            .SetText(tierOpen ? Localize::Get(fmt::format("스킬단계{}", tier))
                              : fmt::format("{} {}", Localize::Get("레벨"), SkillRules::TierUnlockLevel(tier)));
        for (const Node button : column.Child("buttons").Children()) {
            // A button is open only if both its tier and its class are, so an open class can still
            // have locked columns.
            DrawButton(button, tierOpen && SkillRules::IsClassOpen(skillClass));
        }
    }
}

void DrawPointsLeft(const Character& character) {
    const int free = Calculator::GetRemainSkillPoint(character);
    const int nextLevel = Calculator::NextSkillPointLevel(character);
    Objects::remainSkillPointText.SetText(Labelled("스킬포인트", free))
        .SetColor(free > 0 ? Colors::Yellow : Colors::White);
    // The line is blank when no later level brings a point.
    Objects::nextGetSkillPointLevelText.SetText(nextLevel > 0 ? Labelled("다음스킬포인트획득", nextLevel) : "");
}

/// Returns how many it lists.
int ListUsedSkills(Node rows, const Character& character) {
    Calculator::ResetObjectList(rows);
    int used = 0;
    for (const std::string& code : character.skills) {
        // A code without skill data gets neither a row nor a number. If the second of three codes
        // is unknown, the others are numbered 1 and 2, and 2 is returned.
        if (const SkillPtr skill = SkillList::GetSkillData(code)) {
            const Node row = AddRow(rows);
            Assign(row, skill);
            row.Child("number").SetText(std::to_string(++used));
            row.Child("text").SetText(skill->GetNameLanguage());
        }
    }
    return used;
}

/// How many of the character's slots are taken, and the level that opens the next.
void DrawSkillSlots(Node rows, int used, const Character& character) {
    const int slots = Calculator::MaxSkillCount(character);
    const int nextLevel = Calculator::NextIncreaseMaxSkillCountLevel(character);
    rows.Nearest("UsedSkillCountText").SetText(fmt::format("{} / {}", used, slots));
    // Shown while a slot is free: at 3 / 4 it is visible, at 4 / 4 it is hidden.
    rows.Nearest("plus").SetShown(used < slots);
    rows.Nearest("nextSkillCountIncreaseLevel")
        .SetShown(nextLevel > 0)
        .SetText(Localize::Labelled(fmt::format("{} {}", Localize::Get("레벨"), nextLevel),
                                    Localize::Get("스킬사용개수증가")));
}

void SwitchRenderSkillKind() {
    SoundManager::Click();
    const bool showsAll = renderSkillKind == RenderSkillKind::All;
    // Without any points spent, the narrower view would hide every group, so the switch is refused
    // and the player told why.
    if (showsAll && Calculator::GetInvestSkillPointCount(Current()) == 0) {
        Notices::Problem("스킬포인트를사용해라");
        return;
    }
    renderSkillKind = showsAll ? RenderSkillKind::UsableClass : RenderSkillKind::All;
    // `showsAll` still describes the view before the switch, and the button names the view that
    // the next click brings.
    Objects::viewMyClassButtonText.SetText(Localize::Get(showsAll ? "모든클래스보기" : "사용가능클래스보기"));
    RenderCharacterSkillList();
    // The switch changes how many groups are shown, so the old scroll position no longer fits.
    Objects::skillListView.Get<ScrollView>().SetPosition(ScrollView::Top);
}

/// The name and the portrait are edited elsewhere, while this panel is closed.
void DrawOwner() {
    if (const CharacterPtr& character = SetCharacterData::nowRenderCharacter) {
        const Node owner = Objects::skillPanel.Descendant("SkillOwner");
        DrawPortrait(owner.Child("portrait"), *character);
        // The player types this name, so it is set as literal text, unlike the other labels.
        owner.Child("name").SetLiteralText(character->name);
        owner.Child("level").SetText(fmt::format("Lv {}", character->level));
    }
}

/// Both lists are drawn only while the panel shows.
void OnShow() {
    DrawOwner();
    RenderUseSkillList();
    RenderCharacterSkillList();
}

const Handlers ListHandlers{{"RenderSkillList.SwitchRenderSkillKind", SwitchRenderSkillKind},
                            {"RenderSkillList.OnShow", OnShow}};

bool IsOnShow() {
    // Testing the character here as well lets the callers use `Current` without it throwing.
    return SetCharacterData::nowRenderCharacter && Objects::skillPanel.IsShown();
}

}  // namespace

// Must run before the lists are first drawn, and only once, as each call adds another set of
// groups. The groups come first because every button is placed in the group of its class.
void Render() {
    for (const Skill::Class skillClass : PlayerClasses) {
        const Node group = AddRow(Groups()).SetName(GroupName(skillClass));
        group.Child("header").Get<SkillPoint>().what = skillClass;
    }
    const Node original = Objects::skillPanel.Child("Skill - button");
    for (const std::string& code : SkillRules::PlayerSkills()) {
        // The result is used unchecked, so each listed code needs skill data with a player class
        // and a tier that has a column.
        const SkillPtr skill = SkillList::GetSkillData(code);
        const Node column = TierOf(GroupOf(skill->skillClass), skill->skillRequireClassLevel);
        const Node button = original.Clone(column.Child("buttons")).SetName(code).Show();
        Assign(button, skill);
        // The price is written once here. Later draws only show, hide or fade it.
        button.Child("price").SetText(Calculator::PointWrite(SkillRules::GetSkillPrice(*skill)));
    }
}

void RenderUseSkillList() {
    if (!IsOnShow()) {
        return;
    }
    const Node rows = Objects::usedSkillListViewContents;
    // The rows are listed before the slots are drawn, so the count shown is that of the new rows.
    DrawSkillSlots(rows, ListUsedSkills(rows, Current()), Current());
}

void RenderCharacterSkillList() {
    if (!IsOnShow()) {
        return;
    }
    Calculator::RenderMoneyBox();
    const bool showsAll = renderSkillKind == RenderSkillKind::All;
    for (const Skill::Class skillClass : PlayerClasses) {
        const int points = Current().ClassPoints(skillClass);
        const Node group = GroupOf(skillClass).SetShown(showsAll || points > 0);
        // A hidden group keeps its old look. It is drawn afresh by the same pass that shows it
        // again.
        if (group.IsShown()) {
            DrawGroup(group, skillClass, points);
        }
    }
    Objects::skillListView.Descendant("LevelGroup").SetShown(showsAll);
    DrawPointsLeft(Current());
}

void SortUsingClassGroup() {
    // A single child means that just the template is there and `Render` has not yet added the
    // groups to sort.
    if (!SetCharacterData::nowRenderCharacter || Groups().ChildCount() == 1) {
        return;
    }
    // Moving each group to the end in turn restores the order of `PlayerClasses` and leaves the
    // template first.
    for (const Skill::Class skillClass : PlayerClasses) {
        GroupOf(skillClass).BringToFront();
    }
    const Skill::Class highest = Calculator::GetHighestClass(Current());
    // The highest class goes last on purpose: each is put at index 1, just after the template, so
    // the second class lands there first and is then pushed to index 2.
    for (const Skill::Class own : {Calculator::GetInvestClassNotHighestClass(Current(), highest), highest}) {
        if (IsPlayerClass(own)) {
            GroupOf(own).SetSiblingIndex(1);
        }
    }
}

void Edited() {
    // This redraws the characters panel but not the two lists, which is why they follow.
    SetCharacterData::Edited();
    RenderUseSkillList();
    RenderCharacterSkillList();
}

}  // namespace quorvane::RenderSkillList
