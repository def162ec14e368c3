/*
 * Types out dialog lines and offers lists of answers. Opening a dialog starts a routine that
 * reveals the text; a click during it shows the rest at once, and a click after it sets
 * DialogPanel::clicked. Choosing an answer stores its row in SelectDialogPanel::clicked. Neither
 * ShowObject clears these two, so a caller that waits on them must do so first.
 */
#include "ui/dialogs.hpp"

#include "data/character.hpp"
#include "data/localize.hpp"
#include "data/strings.hpp"
#include "engine/scene/registry.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/utf8.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/text.hpp"
#include "platform/shutdown.hpp"
#include "ui/components.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {

bool DialogPanel::clicked = false;
// -1 stands for no answer yet. Answers count from 1, because the hidden row template is child 0.
int SelectDialogPanel::clicked = -1;

namespace {

constexpr float OpeningPause = 0.1F;
constexpr float SecondsPerCharacter = 0.06F;
constexpr float LinePause = 0.2F;

constexpr std::size_t CrowdedAnswerCount = 6;
constexpr float CrowdedAnswerHeight = 114;
constexpr float AnswerHeight = 175.41F;

RoutineHandle dialogCoroutine;
Tween dialogTween;
const ResetAtShutdown Reset{DialogPanel::clicked, SelectDialogPanel::clicked};

Text& DialogText() {
    return Objects::dialogPanel.Child("dialogText").Get<Text>();
}

// Both must stop: a tween left running would go on setting its own count and hide text that
// AndThen has just revealed.
void StopTyping() {
    dialogCoroutine.Stop();
    dialogTween.Kill();
}

/// Shows the whole text and the prompt.
void AndThen() {
    DialogText().Reveal(std::nullopt);
    RepeatFadingText::Set(Objects::dialogPanel.Child("dialogNextText").SetText(Localize::Get("진행클릭")));
}

/// The whole text is laid out from the start and only revealed, so that nothing shifts while it is typed.
Routine TextEffect(std::vector<std::string> lines) {
    Objects::dialogPanel.Child("dialogNextText").SetText({});
    DialogText().SetText(Join(lines, ""));
    DialogText().Reveal(0);
    co_await WaitSeconds{OpeningPause};

    float typed = 0;
    for (const std::string& line : lines) {
        // Counts characters, not bytes, and leaves out tags, which are not seen. A line of 20
        // takes 1.2 seconds, and the next starts 0.2 later.
        const auto length = static_cast<float>(Utf8::Length(WithoutTags(line)));
        const float seconds = length * SecondsPerCharacter;
        // The count runs over the joined text: after a line of 20, a line of 10 is typed from 20
        // to 30.
        dialogTween = Tween::Value(typed, typed + length, seconds,
                                   [](float count) { DialogText().Reveal(static_cast<int>(count)); })
                          .Ease(Ease::Linear)
                          .Link(Objects::dialogPanel);
        typed += length;
        co_await WaitSeconds{seconds + LinePause};
    }
    AndThen();
}

// A running routine means that the text is still being typed, so this click only completes it and
// does not count as moving on.
void OnClick() {
    if (dialogCoroutine.IsRunning()) {
        StopTyping();
        AndThen();
    } else {
        DialogPanel::clicked = true;
    }
    SoundManager::PageClick();
}

void Select(Node row) {
    SoundManager::PageClick();
    SelectDialogPanel::clicked = row.SiblingIndex();
}

const Handlers DialogHandlers{{"DialogPanel.OnClick", OnClick}, {"SelectDialogPanel.Select", Select}};

}  // namespace

void DialogPanel::ShowObject(const Character* speaker, std::vector<std::string> lines) {
    Calculator::OnDialogPanel();
    // Without a speaker the face and name are hidden, and the lines stand alone.
    const Node face = Objects::dialogPanel.Child("dialogFace").SetShown(speaker != nullptr);
    if (speaker != nullptr) {
        DrawPortrait(face.Child("dialogFaceImage"), *speaker);
        face.Child("dialogFaceNameText").SetText(speaker->name);
    }
    // Ends the typing of an earlier dialog, which would otherwise reveal the new text at its own
    // pace.
    StopTyping();
    dialogCoroutine = StartRoutine(TextEffect(std::move(lines)));
}

// Takes its arguments by value, since the routine pauses and the caller's own may be gone when it
// resumes.
Routine SelectDialogPanel::ShowObject(std::string content, std::vector<std::string> selections, int hide) {
    Objects::selectDialogPanel.Child("TopDialogPanel/dialogText").SetText(std::move(content));
    const Node rows = Objects::selectDialogPanel.Child("Select");
    Calculator::ResetObjectList(rows);
    const float height = selections.size() == CrowdedAnswerCount ? CrowdedAnswerHeight : AnswerHeight;
    for (int number = 1; const std::string& answer : selections) {
        // A hidden answer keeps its row, so the others keep their numbers: with 2 hidden out of
        // three, the choices are still 1 and 3. A `hide` of 0 matches no answer.
        AddRow(rows).SetText(answer).SetHeight(height).SetShown(number != hide);
        ++number;
    }
    co_await WaitSeconds{OpeningPause};
    Calculator::OnPanel(Objects::selectDialogPanel);
}

}  // namespace quorvane
