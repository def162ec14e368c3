// The window that explains the current character's next awakening and offers it.

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/logs/logging.hpp"
#include "backend/logs/web_logging.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::AwakenButton {
namespace {

using SetCharacterData::Current;

/// The language keys of one level of awakening.
struct LevelTexts {
    // Each field holds a key, not a text, and may be empty; Paragraph leaves out the line of an
    // empty one.
    std::string_view headline;
    std::string_view gains;
    std::string_view material;
    std::string_view reached;
    std::string_view total;
};

// The entry at index 0 belongs to level 1. The last two levels have no total, so their paragraph
// goes without that line.
constexpr std::array<LevelTexts, Character::MaxAwaken> Levels{{
    {"각시1", "각1스탯", "각1안내", "각1임", "각1누적"},
    {"각시2", "각2스탯", "각2안내", "각2임", "각2누적"},
    {"각시3", "각3스탯", "각3안내", "각3임", ""},
    {"각시4", "각4스탯", "각4안내", "각4임", ""},
}};

/// The passive that the first awakening gives each class, and the line that introduces it.
struct ClassTexts {
    std::string_view introduction;
    std::string_view passive;
};

// Rows stand in the order of the class numbers, with the class numbered 1 first. A class added to
// PlayerClasses without a row here still compiles, but gets empty keys and so no lines.
constexpr std::array<ClassTexts, PlayerClasses.size()> Classes{{
    {"전클스", "전사패"},
    {"도클스", "도적패"},
    {"사클스", "사냥꾼패"},
    {"화클스", "화염패"},
    {"냉클스", "냉기패"},
    {"강클스", "강화패"},
    {"저클스", "저주패"},
    {"신클스", "신성패"},
}};

bool IsFullyAwake() {
    return Current().awaken >= Character::MaxAwaken;
}

// Levels count from 1 to MaxAwaken. Level 0 or one past the end makes at() throw, so callers deal
// with an unawakened or fully awake character first.
const LevelTexts& TextsOf(int level) {
    return Levels.at(static_cast<std::size_t>(level - 1));
}

// The stone for the next level: a character at awakening 0 needs the one at index 0. Ask only
// while a level is left.
std::string_view NeededStone() {
    return CharacterRules::AwakenStones.at(static_cast<std::size_t>(Current().awaken));
}

bool HoldsStone() {
    // The order matters: for a fully awake character the first test stops NeededStone from looking
    // past the last level.
    return !IsFullyAwake() && Game::player->itemList.GetItemCount(NeededStone()) > 0;
}

/// An optional yellow heading, and a line for each key that is not empty.
std::string Paragraph(std::string_view heading, std::initializer_list<std::string_view> keys) {
    std::vector<std::string> lines;
    if (!heading.empty()) {
        lines.push_back(fmt::format("<color=yellow>{}</color=yellow>", Localize::Get(heading)));
    }
    for (const std::string_view key : keys) {
        if (!key.empty()) {
            lines.push_back(Localize::Get(key));
        }
    }
    return Join(lines, "\n");
}

// Builds up to four paragraphs: what is reached, what comes next, what it costs and, with the
// stone in hand, a question. IsFullyAwake and HoldsStone look at Current(), so the argument has to
// be that same character, as it is in OnClick.
std::string Describe(const Character& character) {
    // Class numbers start at 1, hence the subtraction. Any other class gets empty keys, and its
    // lines drop out.
    const ClassTexts own = IsPlayerClass(character.mainClass)
                               ? Classes.at(static_cast<std::size_t>(character.mainClass) - 1)
                               : ClassTexts{};
    const int level = character.awaken;
    std::vector<std::string> paragraphs{level == 0
                                            ? Localize::Get("각성안내")
                                            : Paragraph(TextsOf(level).reached, {TextsOf(level).total, own.passive})};
    if (IsFullyAwake()) {
        paragraphs.push_back(Localize::Get("모각완"));
        return Join(paragraphs, "\n\n");
    }
    const LevelTexts& next = TextsOf(level + 1);
    // The class passive comes with the first awakening, so it is announced here only at level 0.
    // From level 1 on it stands in the first paragraph, among what is already reached.
    paragraphs.push_back(level == 0 ? Paragraph(next.headline, {next.gains, own.introduction, own.passive})
                                    : Paragraph(next.headline, {next.gains}));
    paragraphs.push_back(fmt::format("<color=white>{}</color=white>", Paragraph("", {next.material, "최대각"})));
    if (HoldsStone()) {
        paragraphs.push_back(Localize::Get("각합니까"));
    }
    return Join(paragraphs, "\n\n");
}

void OnClick() {
    if (!UnlockContents::CheckUnlockAwaken()) {
        Notification::NotifyErrorSound("각성사용가능레벨안내");
        return;
    }
    SoundManager::Click();
    const Node panel = Objects::awakenPanel;
    DrawPortrait(panel.Child("Portrait"), Current());
    constexpr float UnearnedStarOpacity = 0.2F;
    for (const Node star : panel.Child("Stars").Children()) {
        // Sibling indices count from 0, so awakening 2 lights stars 0 and 1 and leaves the others
        // at 0.2.
        star.SetOpacity(star.SiblingIndex() < Current().awaken ? 1 : UnearnedStarOpacity);
    }
    panel.Child("text").SetText(Describe(Current()));
    // Without the stone the button only looks inactive. It still takes the click, and
    // ConfirmButton answers by naming the material.
    panel.Child("Button").SetShown(!IsFullyAwake()).SetSprite(HoldsStone() ? "button2/skillPoint" : "button2/deactive");
    // Undoes the lock that ConfirmButton leaves behind; otherwise the button would stay dead when
    // the window is opened for the next level.
    panel.Child("Button").SetInteractable(true);
    panel.Child("item").SetShown(!IsFullyAwake());
    if (!IsFullyAwake()) {
        Calculator::RenderItemIcon(panel.Child("item"), NeededStone(), ItemGreatType::Item, true);
    }
    Calculator::OnPanel(panel);
}

void ConfirmButton() {
    SoundManager::Click();
    const Character& character = Current();
    // Has to come before the stone is checked: HoldsStone is also false for a fully awake
    // character, and the message would then ask TextsOf for a level past the last and throw.
    if (IsFullyAwake()) {
        return;
    }
    if (!HoldsStone()) {
        Notification::NotifyErrorSound(TextsOf(character.awaken + 1).material);
        return;
    }
    // Sends just the index of the character. The stone and the new level are not touched in this
    // function.
    Calculator::ExecuteCloudScript(
        "Awaken", {.parameter = SetCharacterData::nowRenderIndex, .loadingPanel = true, .retry = true});
    // A second click on the shrinking window would buy the next level too.
    Objects::awakenPanel.Child("Button").SetInteractable(false);
    Calculator::OffPanel(Objects::awakenPanel);

    // The level being asked for: a character at awakening 1 is logged as "Awaken 2".
    const std::string title = fmt::format("Awaken {}", character.awaken + 1);
    const std::string details =
        fmt::format("id:{} level:{} class:{}", character.id, character.level, character.RenderClass());
    Logging::Log(title, details);
    WebLogging::Post(title, details);
}

const Handlers AwakenHandlers{{"AwakenButton.OnClick", OnClick}, {"AwakenButton.ConfirmButton", ConfirmButton}};

}  // namespace
}  // namespace quorvane::AwakenButton
