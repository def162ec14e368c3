// How the current character behaves in battle. Each setting is on the panel and, explained, in a window of its own.

#include <algorithm>

#include "characters/panel_parts.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/slider.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/object_information.hpp"
#include "ui/objects.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::SetCharacterData {
namespace {

/// `words` name the buttons of the objects called `group`, in the order of the enumeration.
template <class Enum, std::size_t Count>
struct Setting {
    // The same name is looked up on the characters panel and in the window, so both need a child
    // called this, with one button for each word.
    std::string_view group;
    // Kept as an address because the settings are constexpr, while the node is read afresh each
    // time Groups runs.
    const Node* window;
    Enum Character::* field;
    // The position of a word is the number stored in the character, so changing the order changes
    // what a click means.
    std::array<std::string_view, Count> words;

    [[nodiscard]] std::array<Node, 2> Groups() const {
        return {Objects::charactersPanel.Child("Behaviour").Child(group), window->Child(group)};
    }

    // Turns a word into its position: "heal" is the fifth word of BasicAttack and stores 4. An
    // unknown word leaves the field as it was, though the click sounds and Edited runs all the
    // same.
    void Choose(std::string_view word) const {
        SoundManager::Click();
        if (const auto found = std::ranges::find(words, word); found != words.end()) {
            Current().*field = static_cast<Enum>(found - words.begin());
        }
        Edited();
    }

    // Draws all buttons of both groups, not just the chosen one, so the previous choice loses its
    // colour in the panel and the window alike.
    void Render() const {
        for (const Node buttons : Groups()) {
            for (std::size_t index = 0; index < Count; ++index) {
                const bool chosen = Current().*field == static_cast<Enum>(index);
                buttons.Child(words[index]).SetSprite(chosen ? "button3/colored" : "button3/unselect");
            }
        }
    }
};

constexpr Setting<Character::BasicAttackType, 5> BasicAttack{"BasicAttack",
                                                             &Objects::modifyAttackTypePanel,
                                                             &Character::basicAttack,
                                                             {"normal", "magic", "shove", "lifesteal", "heal"}};
constexpr Setting<Character::Targeting, 3> Target{
    "Target", &Objects::modifyTargetPanel, &Character::targeting, {"front", "second", "back"}};
constexpr Setting<Character::Tendency, 3> Tendency{
    "Tendency", &Objects::modifyTendencyPanel, &Character::tendency, {"normal", "haste", "composure"}};
constexpr Setting<Character::UseSkillMethod, 2> SkillOrder{
    "PriorityOrInOrder", &Objects::orderSetPanel, &Character::useSkillMethod, {"Priority", "InOrder"}};
constexpr Setting<Character::UseSkillEfficient, 2> SkillUse{
    "EfficientOrCareless", &Objects::efficientSetPanel, &Character::useSkillEfficient, {"Efficient", "Careless"}};

/// The slider runs from the slowest to full speed.
constexpr int FullSpeed = static_cast<int>(Character::LowSpeeding::Ninth);

void ModifyBasicAttack(std::string_view what) {
    // Refused before Choose is reached, so the field keeps its value and Edited does not run.
    if (what == "heal" && Current().holy <= 0) {
        Notification::NotifyErrorSound("신성클래스투자필요");
    } else {
        BasicAttack.Choose(what);
    }
}

void ModifyTarget(std::string_view what) {
    Target.Choose(what);
    // Has to follow Choose, or temporaryTargeting would take over the previous target.
    Current().temporaryTargeting = Current().targeting;
}

void ModifyLowSpeeding(Node slider) {
    SoundManager::Click();
    // The slider counts speed, the field counts slowing, so one is the other turned round: a
    // slider at FullSpeed stores 0, two notches lower stores 2. A number that matches no
    // enumerator falls back to Zero.
    const int notches = FullSpeed - static_cast<int>(slider.Get<Slider>().Value());
    Current().lowSpeeding = EnumFromNumber<Character::LowSpeeding>(notches).value_or(Character::LowSpeeding::Zero);
    Edited();
}

/// The button that fans out the four buttons of the settings' windows.
namespace CalibrateButton {

// True once the buttons are fanned out. It changes only when a movement has ended, so during one
// it still tells the old state.
bool on = false;
// Held from the start of a movement to its end; OnClick ignores clicks meanwhile, so FanOut and
// FanIn never run against each other.
bool moving = false;

const ResetAtShutdown Reset{on, moving};

// The order decides both place and time: the first button goes to the lowest height and moves
// first, in either direction.
std::array<Node, 4> Fan() {
    using namespace Objects;
    return {ModifyAttackTypeButton, ModifyTendencyButton, ModifyTargetButton, ModifySpeedButton};
}

Node Backdrop() {
    return Objects::charactersPanel.Child("SettingButtons/FanBackdrop");
}

// Sends the buttons to -564.6, -396.61, -228.62 and -60.63, starting one every 0.12 seconds. Each
// takes 0.1 seconds, so it has arrived before the next one leaves.
Routine FanOut() {
    constexpr float FirstY = -564.6F;
    constexpr float Spacing = 167.99F;
    constexpr float MoveSeconds = 0.1F;
    constexpr float Interval = 0.12F;
    Tween::Opacity(Backdrop().Show().SetOpacity(0), 1, Interval);
    float y = FirstY;
    for (const Node button : Fan()) {
        Tween::MoveY(button.Show(), y, MoveSeconds);
        // FanIn leaves the buttons at opacity 0, so showing them again is not enough to make them
        // visible.
        Tween::Opacity(button, 1, 0);
        y += Spacing;
        co_await WaitSeconds{Interval};
    }
}

Routine FanIn() {
    constexpr float Interval = 0.11F;
    constexpr float SlowerEach = 0.1F;
    constexpr float RestSeconds = 0.8F;
    float seconds = 0.2F;
    Tween::Opacity(Backdrop(), 0, seconds).OnComplete([] { Backdrop().Hide(); });
    for (const Node button : Fan()) {
        button.Get<ObjectInformation>().GoBack(seconds);
        // Hidden only when the fade is over; hiding at once would cut it off. The node is captured
        // by value because the loop variable is gone by then.
        Tween::Opacity(button, 0, seconds).OnComplete([button] { button.Hide(); });
        seconds += SlowerEach;
        co_await WaitSeconds{Interval};
    }
    // The loop ends after 0.44 seconds, while fades are still running. Without this rest Move
    // would accept a click too early, and a late completion could hide a button that FanOut had
    // just shown.
    co_await WaitSeconds{RestSeconds};
}

Routine Move() {
    moving = true;
    co_await (on ? FanIn() : FanOut());
    on = !on;
    moving = false;
}

void OnClick(Node button) {
    if (!moving) {
        SoundManager::Click();
        // Passes the state the fan is heading for, since Move changes the flag only at the end.
        ShowSelected(button, !on);
        StartRoutine(Move());
    }
}

}  // namespace CalibrateButton

/// Healing as a basic attack needs a point in the holy class, unless it is chosen already.
void RenderHealLock() {
    constexpr float LockedTextOpacity = 0.4F;
    const bool healLocked = Current().holy <= 0 && Current().basicAttack != Character::BasicAttackType::Heal;
    for (const Node buttons : BasicAttack.Groups()) {
        const Node heal = buttons.Child("heal");
        heal.Child("Text").SetOpacity(healLocked ? LockedTextOpacity : 1);
        // The sprite is replaced only when locked, as BasicAttack.Render has just given it the
        // right look otherwise. The text's opacity is set both ways, because nothing else here
        // restores it.
        if (healLocked) {
            heal.SetSprite("button3/inactive");
        }
    }
}

// Turns the stored slowing back into a slider position, the reverse of ModifyLowSpeeding: a value
// of 2 stands two notches below FullSpeed. The printed number is the caller's and is not worked
// out from the slider.
void RenderSpeed(int speed) {
    const Node behaviour = Objects::charactersPanel.Child("Behaviour");
    const auto notch = static_cast<float>(FullSpeed - static_cast<int>(Current().lowSpeeding));
    for (const Node place : {behaviour, Objects::modifySpeedPanel}) {
        place.Child("SpeedSlider").Get<Slider>().SetValueSilently(notch);
    }
    behaviour.Child("SpeedValue").SetText(std::to_string(speed));
    Objects::modifySpeedValueText.SetText(std::to_string(speed));
}

const Handlers SettingHandlers{
    {"SetCharacterData.ModifyBasicAttack", ModifyBasicAttack},
    {"SetCharacterData.ModifyTarget", ModifyTarget},
    {"SetCharacterData.ModifyTendency", [](std::string_view what) { Tendency.Choose(what); }},
    {"SetCharacterData.ModifyPriorityOrInOrder", [](std::string_view what) { SkillOrder.Choose(what); }},
    {"SetCharacterData.ModifyEfficientOrCareless", [](std::string_view what) { SkillUse.Choose(what); }},
    {"SetCharacterData.ModifyLowSpeeding", ModifyLowSpeeding},
    {"CalibrateButton.OnClick", CalibrateButton::OnClick},
};

}  // namespace

void RenderBattleSettings(int speed) {
    BasicAttack.Render();
    Target.Render();
    Tendency.Render();
    SkillOrder.Render();
    SkillUse.Render();
    // Must come after BasicAttack.Render, which gives the heal button an ordinary sprite and would
    // paint over the lock.
    RenderHealLock();
    RenderSpeed(speed);
}

}  // namespace quorvane::SetCharacterData
