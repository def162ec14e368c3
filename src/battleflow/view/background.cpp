#include "battleflow/view/background.hpp"

#include <cmath>

#include "data/game.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "platform/random.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// World units a second.
constexpr float BackgroundMovingSpeedInitial = 0.02F;
/// The bounds of the extra speed of a march to the next wave, drawn anew each time.
constexpr float FMBSMin = 45;
constexpr float FMBSMax = 60;
constexpr float SpeedChangeSeconds = 1.5F;

/// Scrolls its children, the tiles of the ground, round and round.
class BattleBackground : public Component {
public:
    Tween ChangeSpeed(float speed) {
        Tween::KillAll(Owner());
        const auto apply = [ground = Owner()](float now) {
            ground.Get<BattleBackground>().backgroundMovingSpeed_ = now;
        };
        return Tween::Value(backgroundMovingSpeed_, speed, SpeedChangeSeconds, apply).Link(Owner());
    }

private:
    void OnShow() override {
        Tween::KillAll(Owner());
        backgroundMovingSpeed_ = BackgroundMovingSpeedInitial;
    }

    void LateUpdate() override {
        // In whole pixels, so that the tiles meet without a seam and a slow creep repaints few frames.
        const float pixel = 1 / Canvas::PixelsPerUnit();
        const float height = std::floor(Objects::battleRoomBackground.Size().y / pixel) * pixel;
        if (!Game::powerSavingMode) {
            scrolled_ = std::fmod(scrolled_ + (backgroundMovingSpeed_ * UnitsPerWorldUnit * GameTime::Delta()), height);
        }
        const float offset = std::round(((height / 2) - scrolled_) / pixel) * pixel;
        for (int tile = 0; tile < Owner().ChildCount(); ++tile) {
            Owner().ChildAt(tile).SetPosition({0, offset + (static_cast<float>(tile - 1) * height)});
        }
    }

    float backgroundMovingSpeed_ = BackgroundMovingSpeedInitial;
    float scrolled_ = 0;
};

const ComponentType<BattleBackground> BackgroundType{"BattleBackground"};

BattleBackground& Ground() {
    return Objects::battleRoomBackground.Parent().Get<BattleBackground>();
}

}  // namespace

void Battle::BackgroundMovingEffect() {
    if (!Game::doNotNextBattleBackgroundFastMovingEffect) {
        SoundManager::Add(SoundManager::nextBattleSwoosh);
        Ground()
            .ChangeSpeed(BackgroundMovingSpeedInitial + VisualRandom().Between(FMBSMin, FMBSMax))
            .Ease(Ease::InExpo);
    }
}

void Battle::BackgroundReverseMovingEffect() {
    Ground().ChangeSpeed(BackgroundMovingSpeedInitial);
}

}  // namespace quorvane
