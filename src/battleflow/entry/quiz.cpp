/*
 * Arms a number quiz by chance, decides on the way into a battle whether it is due, and asks one
 * question about six numbers. `corrected` links the steps: QuizSetting clears it and IsDue reads
 * it. LoadQuiz leaves the right button's position in `rightAnswer`, and OnClick compares the
 * pressed one with it. A right answer claims the reward from the server, a wrong one is counted.
 */
#include "battleflow/entry/quiz.hpp"

#include <algorithm>
#include <array>

#include "backend/gateway.hpp"
#include "battle/state.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "data/chance.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/quiz_rules.hpp"
#include "engine/scene/registry.hpp"
#include "platform/device.hpp"
#include "platform/shutdown.hpp"
#include "shop/ad_cooldowns.hpp"
#include "ui/gain_notices.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Quiz {

bool corrected = true;
int incorrected = 0;

namespace {

using Calculator::GetRandom;

constexpr int AnswerCount = 6;
constexpr int HighestNumber = 19;
constexpr int FirstQuizLevel = 16;
constexpr int WrongAnswersAllowed = 2;

/// From 1.
int rightAnswer = 0;
const ResetAtShutdown Reset{corrected, incorrected, rightAnswer};

std::array<Node, AnswerCount> AnswerButtons() {
    using namespace Objects;
    return {quizAnswer1, quizAnswer2, quizAnswer3, quizAnswer4, quizAnswer5, quizAnswer6};
}

void AllowAnswers(bool allowed) {
    for (const Node button : AnswerButtons()) {
        button.SetInteractable(allowed);
    }
}

struct Question {
    std::string text;
    std::vector<int>::const_iterator answer;
};

// The answer is an iterator into `numbers`, so the list must outlive the question and must not
// change size while it is in use.
Question DrawQuestion(const std::vector<int>& numbers) {
    switch (GetRandom(1, 5)) {
        case 1:
            return {Localize::Get("퀴즈1"), std::ranges::max_element(numbers)};
        case 2:
            return {Localize::Get("퀴즈3"), numbers.begin()};
        case 3:
            return {Localize::Get("퀴즈4"), numbers.end() - 1};
        case 4: {
            const auto named = numbers.begin() + GetRandom(0, AnswerCount - 1);
            return {Localize::Get("퀴즈5") + std::to_string(*named), named};
        }
        default:
            return {Localize::Get("퀴즈2"), std::ranges::min_element(numbers)};
    }
}

/// The answer's own lines disarm the quiz and close it.
void ClaimReward() {
    const auto paid = [] {
        Game::player->money += RewardGold;
        Calculator::RenderMoneyBox();
    };
    // Runs after success and after failure. While `corrected` is still false the buttons come back
    // for another try; once it is true they stay off.
    const auto ended = [] { AllowAnswers(!corrected); };
    Calculator::ExecuteCloudScript(
        "QuizCorrectReward",
        {.loadingPanel = true, .retry = true, .onTrue = paid, .afterSuccess = ended, .onFailure = ended});
}

void OnClick(int answer) {
    // The buttons go dead before the answer is judged, so a second press cannot send a second
    // claim or count a second mistake.
    AllowAnswers(false);
    if (answer == rightAnswer) {
        ClaimReward();
        return;
    }
    SoundManager::Error();
    Notification::Show("오답입니다.");
    Calculator::DownSizingAndSetActiveFalseObject(Objects::quizPanel);
    // The count rises before the comparison. Starting from 0, the first two mistakes pass (1 > 2
    // and 2 > 2 are false) and the third quits.
    if (++incorrected > WrongAnswersAllowed) {
        Device::Quit();
    }
}

const Handlers QuizHandlers{{"Quiz.OnClick", OnClick}};

}  // namespace

void QuizSetting() {
    if (Calculator::CheckDelayedQuizTime()) {
        return;
    }
    const bool unattended = RepeatBattle::IsOn() || Battle::state.battleType == BattleType::Explore;
    // A missed draw changes nothing, so a quiz that is already armed stays armed.
    if (unattended ? GetRandom(1, 5) == 3 : GetRandom(1, 16) == 12) {
        corrected = false;
    }
}

bool IsDue() {
    // Even an armed quiz may let this battle pass. Nothing is disarmed here, so it can still come
    // up at a later one.
    return !corrected && Calculator::GetCharactersHighestLevel() >= FirstQuizLevel && GameEvent::quizAvailable &&
           GetRandom(1, 2) == 1 && !Game::offAccessServer;
}

void LoadQuiz() {
    std::vector<int> numbers = Calculator::GenerateUniqueRandomList(HighestNumber, AnswerCount);
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // The increment changes the stored number as well as the label, so the question is drawn
        // from what the buttons show: a drawn 7 is 8 in both places.
        AnswerButtons()[index].SetText(std::to_string(++numbers[index]));
    }
    const Question question = DrawQuestion(numbers);
    // The distance from the start counts from 0 and the answers from 1. With 4, 9, 17, 2, 11, 6
    // the largest is at index 2, so the right answer is 3.
    rightAnswer = static_cast<int>(question.answer - numbers.cbegin()) + 1;
    Objects::quizText.SetText(question.text);
    AllowAnswers(true);
    Calculator::UpSizingAndSetActiveTrueObject(Objects::quizPanel);
}

}  // namespace quorvane::Quiz
