/*
 * Starts the shared motion effects as tweens, after checking the player's settings. The shakes of
 * the battle room and the main panel also stop in simplify mode, while ShakeObject heeds only the
 * shake switch.
 */
#include "ui/effects.hpp"

#include "data/game.hpp"
#include "engine/tween/tween.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

bool MayShakeScreen() {
    return !Game::simplifyMode && !Game::doNotPlayShakeScreen;
}

}  // namespace

Routine Calculator::ShakeBattleScreen(float duration, float strength) {
    if (MayShakeScreen()) {
        co_await Tween::Shake(Objects::battleRoom, strength, duration);
    }
}

void Calculator::ShakeMainScreen(float duration, float strength) {
    if (MayShakeScreen()) {
        Tween::Shake(Objects::mainPanel, strength, duration);
    }
}

void Calculator::ShakeObject(float duration, float strength, Node object, int vibrato) {
    if (!Game::doNotPlayShakeScreen) {
        Tween::Shake(object, strength, duration, {.vibrato = vibrato});
    }
}

// Only the rise is awaited. The fall is started and left running, so a caller that awaits this
// resumes at the top of the hop, not back on the ground. In power saving mode it ends at once,
// without the sound either.
Routine Calculator::ReboundEffect(Node what, float reboundForce, float delay, bool sound) {
    if (Game::powerSavingMode) {
        co_return;
    }
    if (sound) {
        SoundManager::Add(SoundManager::thud);
    }
    co_await Tween::MoveBy(what, {0, reboundForce}, delay, Space::World).Ease(Ease::OutCubic);
    if (what.IsShown()) {
        Tween::MoveBy(what, {0, -reboundForce}, delay, Space::World).Ease(Ease::InCubic);
    }
}

void Calculator::FadeAllUIComponents(Node object, float endValue, float duration) {
    Tween::FadeTree(object, endValue, duration);
}

}  // namespace quorvane
