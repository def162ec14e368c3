/*
 * Plays a pretend rewarded ad as a five-second countdown. The service hands out an ad at once, and
 * showing it passes the callback to one shared screen. That screen stops game time while it is up,
 * counts in real time, and on leaving reports whether the countdown had run out.
 */
#include <cmath>
#include <utility>

#include "engine/routines/game_time.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "shop/ad_manager.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr float AdSeconds = 5;

/// The screen. Leaving it pays once the countdown is over, by whichever button.
class StandInAdScreen : public Component {
public:
    // The countdown is reset and drawn before the screen shows, so that the last ad's end state is
    // not seen.
    void Play(std::function<void(RewardedAd::Ending)> onEnd) {
        onEnd_ = std::move(onEnd);
        secondsLeft_ = AdSeconds;
        DrawCountdown();
        Owner().Show();
    }

    void Leave() {
        SoundManager::Click();
        // Hidden before the callback runs, so that the callback finds the screen free for another
        // ad. Taking the callback out of onEnd_ makes a second call report nothing.
        Owner().Hide();
        if (const auto onEnd = std::exchange(onEnd_, {})) {
            onEnd(secondsLeft_ > 0 ? RewardedAd::Ending::ClosedEarly : RewardedAd::Ending::Rewarded);
        }
    }

    void OnShow() override {
        // Remembers the current speed, so that a game running at 2 goes back to 2 and not to 1.
        timeScale_ = GameTime::Scale();
        GameTime::SetScale(0);
    }

    void OnHide() override { GameTime::SetScale(timeScale_); }

    // Late, so that the back key does not go on to close a window behind this one.
    void LateUpdate() override {
        // Real time, since game time stands still at scale 0 and the countdown would never end.
        secondsLeft_ = std::max(0.0F, secondsLeft_ - GameTime::RealDelta());
        DrawCountdown();
        if (Input::BackPressed()) {
            Leave();
        }
    }

private:
    // With 1.2 seconds left the bar is 0.76 full and the number, rounded up, reads 2; it goes only
    // at zero.
    void DrawCountdown() const {
        const bool isOver = secondsLeft_ <= 0;
        Owner().Descendant("Fill").SetFill(1 - (secondsLeft_ / AdSeconds));
        Owner().Descendant("Seconds").SetText(std::to_string(std::lround(std::ceil(secondsLeft_)))).SetShown(!isOver);
        Owner().Descendant("Done").SetShown(isOver);
        Owner().Descendant("FinishAdButton").SetInteractable(isOver);
    }

    std::function<void(RewardedAd::Ending)> onEnd_;
    float secondsLeft_ = 0;
    float timeScale_ = 1;
};

class StandInAd : public RewardedAd {
public:
    // There is one screen, so a second ad has to wait until it is hidden.
    [[nodiscard]] bool CanShowAd() const override { return !Screen().IsShown(); }
    void Show(std::function<void(Ending)> onEnd) override { Screen().Get<StandInAdScreen>().Play(std::move(onEnd)); }

private:
    static Node Screen() { return Named("StandInAd"); }
};

class StandInAdService : public AdService {
public:
    // Calls back before it returns, so a caller must be ready for the ad by then.
    void Load(const std::string& /*adUnitId*/, OnLoaded onLoaded) override { onLoaded(std::make_unique<StandInAd>()); }
};

const ComponentType<StandInAdScreen> ScreenType{"StandInAdScreen"};
const Handlers AdHandlers{{"StandInAd.Leave", &StandInAdScreen::Leave}};

}  // namespace

std::shared_ptr<AdService> MakeStandInAdService() {
    return std::make_shared<StandInAdService>();
}

}  // namespace quorvane
