// Trails, the bursts where they land, and the emblems of statuses.

#include <array>

#include "battleflow/view/battler_card.hpp"
#include "battleflow/view/card_view.hpp"
#include "battleflow/view/effect_pool.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "ui/effects.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Battle::CardOf;
using Battle::TrailEffect;
using Battle::TrailType;
using namespace Objects;

// Holds the addresses of the global handles and not copies, so the table can be constexpr and
// still sees a handle that is filled in later.
struct ElementEffects {
    const Node* trail;
    const Node* hit;
    const Node* critical;
};

/// In the order of TrailEffect.
constexpr std::array<ElementEffects, 12> Elements{{
    {&hitProjectile, &hitNormal, &hitCritical},
    {&hitProjectile, &hitNormal, &hitCritical},
    {&debuffProjectile, &debuffHit, &debuffHit},
    {&frostProjectile, &frostHit, &frostCritical},
    {&flameProjectile, &flameHit, &flameCritical},
    {&windProjectile, &windHit, &windCritical},
    {&holyProjectile, &holyHit, &holyCritical},
    {&natureProjectile, &natureHit, &natureCritical},
    {&lightningProjectile, &lightningHit, &lightningCritical},
    {&darkProjectile, &darkHit, &darkCritical},
    {&baseProjectile, &baseHit, &baseCritical},
    {&poisonProjectile, &poisonHit, &poisonCritical},
}};

const ElementEffects& EffectsOf(TrailEffect effect) {
    // The value of the effect is the row number, 0 to 11. A value without a row makes `at` throw
    // instead of reading past the table, so a new TrailEffect needs its row at the matching place.
    return Elements.at(static_cast<std::size_t>(effect));
}

/// The right-angled corner over the hypotenuse from `from` to `to`: on its right, or in reverse on its left.
Vec2 GetVerticesOfARightIsoscelesTriangle(Vec2 from, Vec2 to, bool reverse) {
    // From (0, 0) to (4, 0) the middle is (2, 0), and half the perpendicular is 2 long: the corner
    // is (2, -2), or (2, 2) in reverse.
    return Lerp(from, to, 0.5F) + (to - from).Perpendicular() * (reverse ? 0.5F : -0.5F);
}

/// A quadratic curve from one card to another, in world units.
struct Flight {
    /// A bent flight bulges by a quarter of its length: to its left for Reverse, to its right for Circle.
    Flight(Vec2 from, Vec2 to, TrailType path) : start(from), pull(Lerp(from, to, 0.5F)), end(to) {
        // A straight flight keeps its pull in the middle, where the curve becomes a line flown at
        // even speed.
        if (path != TrailType::Straight) {
            pull = GetVerticesOfARightIsoscelesTriangle(from, to, path == TrailType::Reverse);
        }
    }

    void Place(Node projectile, float progress) const {
        // The point between `behind` and `ahead` lies on the curve, and the line through them is
        // its tangent, which gives the head its direction. With start (0, 0), pull (2, 2) and end
        // (4, 0), halfway gives (1, 1) and (3, 1): the projectile is at (2, 1) and points along x.
        const Vec2 behind = Lerp(start, pull, progress);
        const Vec2 ahead = Lerp(pull, end, progress);
        projectile.SetWorldPosition(Lerp(behind, ahead, progress)).Child("Head").SetRotation((ahead - behind).Angle());
    }

    Vec2 start;
    Vec2 pull;
    Vec2 end;
};

/// The tail lingers after the landing, so that the eye can follow it back to the attacker.
Routine Fly(Node projectile, Flight flight, float seconds) {
    constexpr float LingerSeconds = 0.5F;

    // A reused copy comes back with its head hidden and standing where its last flight ended. Both
    // are put right before the first wait.
    const Node head = projectile.Child("Head").Show();
    flight.Place(projectile, 0);
    const auto move = [projectile, flight](float progress) { flight.Place(projectile, progress); };
    co_await Tween::Value(0, 1, seconds, move).Ease(Ease::Linear).Link(projectile);
    head.Hide();
    // Particles are stopped and not hidden, so those already out can fade during the linger.
    // Children without a particle system are passed over.
    for (const Node part : projectile.Children()) {
        if (auto* particles = part.Find<ParticleSystem>()) {
            particles->Stop();
        }
    }
    co_await WaitSeconds{LingerSeconds};
    projectile.Hide();
}

Routine PlayEmblem(Node emblem) {
    constexpr float HaloAlpha = 0.4F;
    constexpr float FadeInSeconds = 0.4F;
    constexpr float HoldSeconds = 0.8F;
    constexpr float FadeOutSeconds = 0.3F;

    // Not awaited, so the fade in is part of the hold: 0.4 s of rising, 0.4 s at full strength,
    // then 0.3 s of fading, 1.1 s in all.
    Tween::Fade(emblem, HaloAlpha, FadeInSeconds);
    co_await WaitSeconds{HoldSeconds};
    co_await Tween::Fade(emblem, 0, FadeOutSeconds);
    emblem.Hide();
}

void ShowShortEffect(Battler& battler, Node original) {
    const Node emblem = Battle::ShowEffectOn(battler, original);
    // Two routines now run on the emblem: one keeps it on the head, and this one hides it at the
    // end, which stops the other too.
    emblem.Start(PlayEmblem(emblem));
}

}  // namespace

void CardView::Trail(Battler& from, Battler& to, TrailEffect effect, TrailType path, float seconds) {
    const BattlerCard& attacker = CardOf(from);
    const BattlerCard& target = CardOf(to);
    if (attacker.head && target.head && Battle::ShowsEffects()) {
        const Node projectile = Battle::TakeEffect(*EffectsOf(effect).trail).Show();
        // Both ends are read once, at launch, so the flight does not bend after a card that moves
        // meanwhile. The burst on landing does follow its card.
        projectile.Start(Fly(projectile, Flight{attacker.Center(), target.Center(), path}, seconds));
        TrailSound(effect);
    }
}

void CardView::LoadNormalHitEffect(Battler& at, TrailEffect effect) {
    Battle::ShowEffectOn(at, *EffectsOf(effect).hit);
}

void CardView::LoadCriticalHitEffect(Battler& at, TrailEffect effect) {
    Battle::ShowEffectOn(at, *EffectsOf(effect).critical);
}

void CardView::HitAndShortEffect(Battler& battler, ShortEffect effect) {
    // The order must match ShortEffect, whose value is the index; one beyond these three makes
    // `at` throw.
    const std::array emblems{stunEffect, tauntEffect, silenceEffect};
    ShowShortEffect(battler, emblems.at(static_cast<std::size_t>(effect)));
}

void CardView::HitAndShieldEffect(Battler& battler) {
    ShowShortEffect(battler, shieldEffect);
    SoundManager::Add(SoundManager::hitAndShield);
}

void CardView::HitAndInvincibleEffect(Battler& battler) {
    ShowShortEffect(battler, invincibleEffect);
    SoundManager::Add(SoundManager::hitAndInvincible);
}

void CardView::ImmuneAlert(Battler& battler, std::string_view key) {
    Alert(battler, key);
    ShowShortEffect(battler, immuneEffect);
    SoundManager::Add(SoundManager::hitAndImmune);
}

void CardView::HitShakeScreenEffect() {
    constexpr float Seconds = 0.03F;
    constexpr float Strength = 4;

    if (Battle::ShowsEffects()) {
        StartRoutine(Calculator::ShakeBattleScreen(Seconds, Strength));
    }
}

}  // namespace quorvane
