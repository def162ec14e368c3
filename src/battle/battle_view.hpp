#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/types.hpp"
#include "data/fwd.hpp"

namespace quorvane {

/// Everything that a battle shows or plays. Each operation does nothing here, which is how a battle runs unseen.
///
/// The rules never wait for the view and never ask it anything. In return a view changes no battle state and draws
/// nothing from the shared random source, so a seed gives the same battle however it is shown. Any battler may be
/// passed after its card is gone. A `key` is a key of the language table.
class BattleView {
public:
    /// An emblem shown briefly on a card.
    enum class ShortEffect : std::uint8_t { Stun, Taunt, Silence };

    /// A number that floats over a card.
    struct DealText {
        int value = 0;
        bool critical = false;
        bool miss = false;
        bool heal = false;
        bool targetInvincible = false;
    };

    BattleView() = default;
    BattleView(const BattleView&) = delete;
    BattleView& operator=(const BattleView&) = delete;
    BattleView(BattleView&&) = delete;
    BattleView& operator=(BattleView&&) = delete;
    virtual ~BattleView() = default;

    // The battle as a whole.

    /// Resets the panel for a new battle: power-saving button, fatigue text, last result, ally room, crystal, timer.
    virtual void SetBattleUI() {}
    /// Replaces all cards by those of the present sides.
    virtual void SetUI() {}
    /// Spaces one room, or both, for its number of battlers.
    virtual void SetRoomInterval(Battle::Who /*who*/) {}
    /// A wave's fighting begins.
    virtual void RenderBattleNumberText() {}
    virtual void SetTugOfWar(bool /*shaking*/) {}
    /// Every gauge has just grown by one frame's worth.
    virtual void GaugesFilled() {}
    /// The party gives up and leaves the field.
    virtual void Run() {}

    // From one wave to the next, in this order.

    virtual void AlliesDeadBarDisappearEffect() {}
    /// The summoned friend fades for one second, and then its card is removed.
    virtual void FadeOutFriend(Battler& /*summoned*/) {}
    virtual void RemoveFriend(Battler& /*summoned*/) {}
    /// The allies glide to their places, the beaten wave slides away and the background speeds up (1.8 s).
    virtual void LeaveWave() {}
    /// The enemy cards go and their room moves out of sight; the background slows and the ally room returns.
    virtual void ClearEnemyRoom() {}
    virtual void InstantiateAllEnemy() {}
    /// Resets the balance bar and puts the enemy room at its start above the screen.
    virtual void RaiseEnemyRoom() {}
    virtual void DropEnemyRoom() {}
    /// Records where every card rests, and moves the ally cards and the battlefield back to rest.
    virtual void SettleCards() {}
    /// In the tower, instead: the allies glide to their places, the floor's enemy enters with the summon flash, the
    /// rooms are spaced, the balance bar is reset and the battlefield returns to rest.
    virtual void EnterTowerFloor() {}

    // Cards.

    /// Gives a card to a newcomer that now stands at `position` of its side, with the summon flash.
    virtual void InstantiateNewBattler(Battler& /*newcomer*/, std::size_t /*position*/) {}
    /// Destroys every card of that side whose battler has no HP left.
    virtual void DestroyDeadBattlerObjects(Battle::Who /*who*/) {}
    /// Records the card's present place as its resting place.
    virtual void RememberPosition(Battler& /*battler*/) {}
    /// Once for each death: white MP bar, kill sound, dead bar.
    virtual void ShowDeath(Battler& /*battler*/) {}
    /// The light on the card of the battler whose turn it is.
    virtual void SetActing(Battler& /*battler*/, bool /*acting*/) {}

    // Bars, icons and texts.

    virtual void RenderGauge(Battler& /*battler*/) {}
    virtual void TweenGauge(Battler& /*battler*/, bool /*reduction*/) {}
    virtual void TweenBattlerObjectHpPosition(Battler& /*battler*/) {}
    virtual void AllSetCcIcon() {}
    virtual void SetCcIconDelay(Battler& /*battler*/) {}
    virtual void OnHideEffect(Battler& /*battler*/) {}
    virtual void OffHideEffect(Battler& /*battler*/) {}
    virtual void RenderDealText(Battler& /*battler*/, const DealText& /*text*/) {}
    /// A grey word at the battler's name.
    virtual void Alert(Battler& /*battler*/, std::string_view /*key*/) {}
    /// An alert with the immune emblem and its sound.
    virtual void ImmuneAlert(Battler& /*battler*/, std::string_view /*key*/) {}
    /// A cyan word with the falling text effect.
    virtual void ResistText(Battler& /*battler*/, std::string_view /*key*/) {}

    // Actions.

    virtual void SkillNameMessage(Battler& /*caster*/, const Skill& /*skill*/) {}
    virtual void ZoomInEffect(Battler& /*caster*/) {}
    /// The larger zoom of a hyper skill.
    virtual void ZoomInEffect2(Battler& /*caster*/) {}
    /// A trail leaves, with its sound. It lands after exactly `seconds`.
    virtual void Trail(Battler& /*from*/, Battler& /*to*/, Battle::TrailEffect /*effect*/, Battle::TrailType /*path*/,
                       float /*seconds*/) {}
    virtual void LoadNormalHitEffect(Battler& /*at*/, Battle::TrailEffect /*effect*/) {}
    virtual void LoadCriticalHitEffect(Battler& /*at*/, Battle::TrailEffect /*effect*/) {}
    virtual void HitAndShortEffect(Battler& /*battler*/, ShortEffect /*effect*/) {}
    /// The emblem and the sound of a hit on a shield, and on an invincible battler.
    virtual void HitAndShieldEffect(Battler& /*battler*/) {}
    virtual void HitAndInvincibleEffect(Battler& /*battler*/) {}
    virtual void HitEffectOnBattler(Battler& /*battler*/) {}
    virtual void ShakeBattlerEffect(Battler& /*battler*/) {}
    virtual void HitShakeScreenEffect() {}

    // Flashes.

    virtual void BuffEffect(Battler& /*battler*/) {}
    virtual void DebuffEffect(Battler& /*battler*/) {}
    /// The debuff flash in pure blue.
    virtual void FrostDebuffEffect(Battler& /*battler*/) {}
    /// The buff flash in the shield colour.
    virtual void ShieldEffect(Battler& /*battler*/) {}
    virtual void HealEffect(Battler& /*battler*/, bool /*critical*/) {}
    virtual void ManaHealEffect(Battler& /*battler*/) {}
    virtual void RageEffect(Battler& /*battler*/) {}

    // Sounds.

    /// Queues one of the roles of `Battle::Clip`.
    virtual void PlaySound(std::string_view /*role*/) {}
    virtual void HitSound(Battle::TrailEffect /*effect*/) {}
    virtual void CriticalSound() {}
    virtual void MissSound() {}
    virtual void ImpactHitSound() {}
    virtual void VictorySound() {}
    virtual void OffBGM() {}
};

namespace Battle {

BattleView& View();

/// Shows battles through `view` from now on, or through nothing when it is null. Returns the view that it replaces.
BattleView* SetView(BattleView* view);

}  // namespace Battle
}  // namespace quorvane
