/*
 * Leads a new account from the name entry to the tutorial battle. `NewPlayerData` shows the panel
 * and starts the intro; the button's handler checks the name locally, has the back end accept it
 * as display name, then runs a cloud script to create the player's data. Only when that succeeds
 * does `NextStep` clear the panel and start the battle. A refusal or failure on the way returns
 * the keyboard to the field for another try.
 */
#include "backend/account/decide_name.hpp"

#include "backend/account/tutorial_battle.hpp"
#include "backend/connection.hpp"
#include "backend/gateway.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/naming.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/input_field.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"
#include "ui/components.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::DecideName {
namespace {

constexpr float FadeSeconds = 1.5F;
constexpr Vec2 GradientAtRest{0, -360};

/// The entry has been opened, or is not needed.
bool started = false;
/// A name has been accepted and is on its way into the record.
bool isConfirm = false;
// Kept so that `NextStep` can stop the intro halfway.
RoutineHandle intro;
const ResetAtShutdown Reset{started, isConfirm, intro};

Node Part(std::string_view name) {
    return Objects::setNamePanel.Descendant(name);
}

// Scales a duration by the game's effect speed: at speed 2, 1.5 seconds become 0.75. Speed must
// not be zero.
float Paced(float seconds) {
    return seconds / Game::fxSpeed;
}

Routine Fx() {
    const Node gradient = Part("nameSceneGradient");
    const Node title = Part("setNameText");
    co_await Tween::Move(gradient, {}, Paced(3.5F));
    // Not awaited, so the field can take the keyboard while it is still fading in.
    Tween::Opacity(Part("SetNameField").Show(), 1, Paced(FadeSeconds));
    Part("SetNameInputField").Get<InputField>().Focus();
    co_await WaitSeconds{Paced(2.5F)};
    co_await Tween::Opacity(title.Show(), 1, Paced(FadeSeconds));
    RepeatFadingText::Set(title);
    Tween::Move(gradient, GradientAtRest, Paced(6.5F));
}

// Takes the name by value, because a coroutine outlives the call that starts it and a reference
// could dangle at the first wait.
Routine NextStep(std::string playerName) {
    const Node gradient = Part("nameSceneGradient");
    const Node title = Part("setNameText");
    const Node field = Part("SetNameField");
    Game::player->name = std::move(playerName);
    // A quick player is done before the intro is.
    intro.Stop();
    RepeatFadingText::Stop(title);
    SoundManager::Add(SoundManager::greatEnter);
    Tween::Opacity(title, 0, Paced(FadeSeconds));
    co_await WaitSeconds{Paced(1)};
    Tween::Opacity(field, 0, Paced(FadeSeconds));
    co_await WaitSeconds{Paced(1)};
    co_await Tween::Move(gradient, {}, Paced(FadeSeconds));
    // Both fades are over by now. At speed 1 the title fades from 0 to 1.5 seconds and the field
    // from 1 to 2.5, while the move awaited above ends at 3.5.
    title.Destroy();
    field.Destroy();
    Objects::mainPanel.Hide();
    co_await Tween::Opacity(gradient, 0, Paced(FadeSeconds));
    EnterBattle::TutorialBattle();
}

/// Pressing the button took the keyboard from the field; a refused name gives it back, so that typing mends it.
void ReturnKeyboard() {
    Part("SetNameInputField").Get<InputField>().Focus();
}

void SetConfirmed(bool confirmed) {
    isConfirm = confirmed;
    Part("SetNameButton").SetInteractable(!confirmed);
}

// Locks the button before sending. Success leaves it locked, since the panel is on its way out; a
// false answer and a failure both unlock it through the same lambda.
void NewPlayerDataServerCode(const std::string& playerName) {
    const auto letTryAgain = [] {
        Notices::Problem("문제발생");
        SetConfirmed(false);
        ReturnKeyboard();
    };
    SetConfirmed(true);
    Calculator::ExecuteCloudScript("NewPlayerData", {.parameter = playerName,
                                                     .retry = true,
                                                     .onTrue = [playerName] { StartRoutine(NextStep(playerName)); },
                                                     .onFalse = letTryAgain,
                                                     .onFailure = letTryAgain});
}

void OnNameRefused(const BackendError& error) {
    Log::Developer("{}", error.Report());
    // A fault that `TellMachineFault` has already told the player gets no second notice.
    if (!Calculator::TellMachineFault(error)) {
        Notices::Say(error.code == BackendError::Code::NameNotAvailable ? "닉중복" : "문제발생");
    }
    ReturnKeyboard();
}

void SetPartyName() {
    if (isConfirm) {
        return;
    }
    const std::string name = Part("SetNameInputField").GetText();
    // An empty refusal means the name passes; otherwise the text is the notice to show, and no
    // request is made.
    if (const std::string_view refusal = AccountNameRefusal(name); !refusal.empty()) {
        Notices::Problem(refusal);
        ReturnKeyboard();
        return;
    }
    const auto onAccepted = [name](const Acknowledgement&) {
        // `isConfirm` is set only once an answer arrives, so two quick presses can send two
        // requests. The first acceptance sets it and the second then does nothing.
        if (!isConfirm) {
            NewPlayerDataServerCode(name);
        }
    };
    Connection::Client().SetDisplayName(name, onAccepted, OnNameRefused);
}

const Handlers NameHandlers{{"DecideName.SetPartyName", SetPartyName}};

}  // namespace

void NewPlayerData() {
    if (!std::exchange(started, true)) {
        intro = Objects::setNamePanel.Show().Start(Fx());
        // A game closed during the tutorial has its name stored already: offered again, it is kept with one press.
        Part("SetNameInputField").Get<InputField>().SetText(Game::player->name);
    }
}

void Dismiss() {
    // Marks the entry as opened although it was not, which turns later calls of `NewPlayerData`
    // into no-ops.
    started = true;
    Objects::setNamePanel.Hide();
}

}  // namespace quorvane::DecideName
