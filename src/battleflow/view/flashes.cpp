// What happens on a card itself: its light, zooms, shakes and coloured flashes.

#include "battle/battler.hpp"
#include "battleflow/view/battler_card.hpp"
#include "battleflow/view/card_view.hpp"
#include "battleflow/view/effect_pool.hpp"
#include "engine/tween/tween.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Battle::CardOf;
using Battle::ShowsEffects;

constexpr Color HitEffectColor = Color::FromBytes(255, 118, 96);
constexpr Color ShieldEffectColor = Color::FromBytes(148, 248, 255);
constexpr Color HealEffectColor = Color::FromBytes(255, 252, 153);
constexpr Color HealCriticalEffectColor = Color::FromBytes(180, 255, 153);
constexpr Color ManaHealEffectColor = Color::FromBytes(0, 119, 255);
constexpr Color BuffEffectColor = Colors::White;
constexpr Color DebuffEffectColor = Color::FromBytes(255, 144, 250);
constexpr Color SummonEffectColor = Color::FromBytes(139, 103, 255);

constexpr float ActivateDuration = 0.3F;
// Sideways only, across the axis along which health slides the body.
constexpr Vec2 ShakeStrength{15, 0};
constexpr float ShakeDuration = 0.18F;

/// The seconds in which a flash comes, stays and goes.
struct Timing {
    float rise = 0;
    float hold = 0;
    float fade = 0;
};

constexpr Timing HitTiming{.fade = 0.45F};
constexpr Timing DebuffTiming{.fade = 0.9F};
constexpr Timing BuffTiming{.rise = 0.05F, .fade = 1.2F};
constexpr Timing HealTiming{.rise = 0.05F, .hold = 1.2F, .fade = 1.2F};
constexpr Timing SummonTiming{.rise = 0.5F, .hold = 1, .fade = 0.5F};

/// A new flash takes the place of one that is still showing.
void Flash(Node overlay, Color color, Timing timing) {
    if (ShowsEffects()) {
        // The fade of an earlier flash would otherwise go on pulling the alpha down under the new
        // one.
        Tween::KillAll(overlay);
        // Without a rise the colour is there at full strength from the first frame, as for a hit;
        // with one it starts clear and climbs.
        overlay.SetColor(color.WithAlpha(timing.rise > 0 ? 0 : 1));
        Tween::Fade(overlay, 1, timing.rise);
        // Both fades are created now, and only the delay keeps them apart. With HealTiming this
        // one starts at 0.05 + 1.2 = 1.25 s and ends at 2.45 s.
        Tween::Fade(overlay, 0, timing.fade).Delay(timing.rise + timing.hold);
    }
}

void ShowMotes(Battler& battler, std::string_view name) {
    // ShowEffectOn checks for effects and for a missing head, so callers need not do so for the
    // motes.
    Battle::ShowEffectOn(battler, Battle::EffectNamed(name));
}

/// A flash with a wave of its colour that crosses the card.
void Sweep(Battler& battler, Color color, Timing timing, std::string_view motes) {
    if (ShowsEffects()) {
        const BattlerCard& card = CardOf(battler);
        Flash(card.healEffectImage, color, timing);
        Flash(card.healEffectImage2, color, timing);
        // This must come after Flash, which kills the tweens of the overlay. The second overlay
        // grows from no width to full width just as its fade begins, while the first covers the
        // card from the start.
        Tween::ScaleX(card.healEffectImage2.SetScale({0, 1}), 1, timing.rise + timing.hold).Ease(Ease::OutCubic);
        ShowMotes(battler, motes);
    }
}

void BaseEffectOnBattler(Battler& battler, Color color) {
    Flash(CardOf(battler).healEffectImage, color, BuffTiming);
}

void HitLongEffectOnBattler(Battler& battler, Color color) {
    Battle::View().ShakeBattlerEffect(battler);
    Flash(CardOf(battler).hitEffectImage, color, DebuffTiming);
    ShowMotes(battler, "Debuff Motes");
}

void Zoom(Battler& caster, float scale) {
    constexpr Timing ZoomTiming{.rise = 0.1F, .hold = 0.6F, .fade = 0.5F};

    if (ShowsEffects()) {
        const Node head = CardOf(caster).head;
        // The head grows in 0.1 s, stays for 0.6 s and shrinks in 0.5 s, 1.2 s in all. It returns
        // to 1 and not to the scale it had before, so a head at rest must have a scale of 1.
        Tween::Sequence({Tween::Scale(head, scale, ZoomTiming.rise).Ease(Ease::InExpo), Tween::Wait(ZoomTiming.hold),
                         Tween::Scale(head, 1, ZoomTiming.fade).Ease(Ease::OutExpo)});
    }
}

}  // namespace

void CardView::SetActing(Battler& battler, bool acting) {
    const bool animated = ShowsEffects();
    // This runs with effects off as well: target and duration are then both 0, so a light left on
    // from before goes out at once.
    Tween::Opacity(CardOf(battler).battlerLightEffect, acting && animated ? 1 : 0, animated ? ActivateDuration : 0);
}

void CardView::ZoomInEffect(Battler& caster) {
    constexpr float Scale = 1.02F;
    Zoom(caster, Scale);
}

void CardView::ZoomInEffect2(Battler& caster) {
    constexpr float Scale = 1.1F;
    Zoom(caster, Scale);
    ShowMotes(caster, "Cast Circle");
}

void CardView::HitEffectOnBattler(Battler& battler) {
    // The shield is read as it stands now. If the caller has already taken the damage off, a hit
    // that used up the shield flashes in the hit colour.
    Flash(CardOf(battler).hitEffectImage, battler.shield > 0 ? ShieldEffectColor : HitEffectColor, HitTiming);
}

void CardView::ShakeBattlerEffect(Battler& battler) {
    if (ShowsEffects()) {
        // The shake moves the whole card, zooms scale the head and health slides the body, so the
        // three do not overwrite one another.
        Tween::Shake(CardOf(battler).battlerObject, ShakeStrength, ShakeDuration);
    }
}

void CardView::BuffEffect(Battler& battler) {
    BaseEffectOnBattler(battler, BuffEffectColor);
    ShowMotes(battler, "Buff Motes");
}

void CardView::DebuffEffect(Battler& battler) {
    HitLongEffectOnBattler(battler, DebuffEffectColor);
}

void CardView::FrostDebuffEffect(Battler& battler) {
    HitLongEffectOnBattler(battler, Colors::Blue);
}

void CardView::ShieldEffect(Battler& battler) {
    BaseEffectOnBattler(battler, ShieldEffectColor);
}

void CardView::HealEffect(Battler& battler, bool critical) {
    Sweep(battler, critical ? HealCriticalEffectColor : HealEffectColor, HealTiming, "Heal Motes");
}

void CardView::ManaHealEffect(Battler& battler) {
    Sweep(battler, ManaHealEffectColor, HealTiming, "Mana Motes");
}

void CardView::SummonEffect(Battler& battler) {
    Sweep(battler, SummonEffectColor, SummonTiming, "Summon Circle");
    // The sound is requested outside the check in Sweep, so a summon asks for it even when nothing
    // is drawn.
    SoundManager::Add(SoundManager::summonSound);
}

void CardView::RageEffect(Battler& battler) {
    SoundManager::Add(SoundManager::gaugeUp);
    BaseEffectOnBattler(battler, Colors::Red);
    Alert(battler, "파워업");
}

}  // namespace quorvane
