/*
 * Turns battle events into changes on the battlers' cards, and into pooled effects and texts shown
 * over them. The class declares no data of its own: what outlasts a call is kept in the card
 * handles, the battle state and the scene nodes. Operations build on one another, so a change to
 * one can show in several: ImmuneAlert uses Alert, a new battler gets the summon flash, and
 * ShowDeath falls back on the health slide when effects are off. Power saving and skipping drop
 * decoration, but cards are still created and placed.
 */
#pragma once

#include "battle/battle_view.hpp"
#include "engine/routines/routine.hpp"

namespace quorvane {

/// Shows a battle on the battle panel, as two rows of cards. Each group of operations is in the file named above it.
class CardView final : public BattleView {
public:
    // battle_screen.cpp
    void SetBattleUI() override;

    // tug_of_war.cpp
    void SetTugOfWar(bool shaking) override;

    // rooms.cpp
    void SetUI() override;
    void InstantiateAllEnemy() override;
    // The newcomer must already stand at `position` in its side's list, because the card it goes
    // in front of is looked up at `position + 1`. With nobody there, its card stays last.
    void InstantiateNewBattler(Battler& newcomer, std::size_t position) override;
    void DestroyDeadBattlerObjects(Battle::Who who) override;
    void ShowDeath(Battler& battler) override;

    // wave_change.cpp
    void Run() override;
    void AlliesDeadBarDisappearEffect() override;
    void FadeOutFriend(Battler& summoned) override;
    void RemoveFriend(Battler& summoned) override;
    void LeaveWave() override;
    void ClearEnemyRoom() override;
    void RaiseEnemyRoom() override;
    void DropEnemyRoom() override;
    void SettleCards() override;
    void EnterTowerFloor() override;

    // bars.cpp
    void GaugesFilled() override;
    void RenderGauge(Battler& battler) override;
    void TweenGauge(Battler& battler, bool reduction) override;
    void TweenBattlerObjectHpPosition(Battler& battler) override;
    void AllSetCcIcon() override;
    void SetCcIconDelay(Battler& battler) override;
    void OnHideEffect(Battler& battler) override;
    void OffHideEffect(Battler& battler) override;

    // floating_texts.cpp
    void RenderBattleNumberText() override;
    void RenderDealText(Battler& battler, const DealText& text) override;
    void Alert(Battler& battler, std::string_view key) override;
    void ResistText(Battler& battler, std::string_view key) override;
    void SkillNameMessage(Battler& caster, const Skill& skill) override;

    // hit_effects.cpp
    void Trail(Battler& from, Battler& to, Battle::TrailEffect effect, Battle::TrailType path, float seconds) override;
    void LoadNormalHitEffect(Battler& at, Battle::TrailEffect effect) override;
    void LoadCriticalHitEffect(Battler& at, Battle::TrailEffect effect) override;
    void HitAndShortEffect(Battler& battler, ShortEffect effect) override;
    void HitAndShieldEffect(Battler& battler) override;
    void HitAndInvincibleEffect(Battler& battler) override;
    void ImmuneAlert(Battler& battler, std::string_view key) override;
    void HitShakeScreenEffect() override;

    // flashes.cpp
    void SetActing(Battler& battler, bool acting) override;
    void ZoomInEffect(Battler& caster) override;
    void ZoomInEffect2(Battler& caster) override;
    void HitEffectOnBattler(Battler& battler) override;
    void ShakeBattlerEffect(Battler& battler) override;
    void BuffEffect(Battler& battler) override;
    void DebuffEffect(Battler& battler) override;
    void FrostDebuffEffect(Battler& battler) override;
    void ShieldEffect(Battler& battler) override;
    void HealEffect(Battler& battler, bool critical) override;
    void ManaHealEffect(Battler& battler) override;
    void RageEffect(Battler& battler) override;

    // sounds.cpp
    void PlaySound(std::string_view role) override;
    void HitSound(Battle::TrailEffect effect) override;
    void CriticalSound() override;
    void MissSound() override;
    void ImpactHitSound() override;
    void VictorySound() override;
    void OffBGM() override;

private:
    static void SummonEffect(Battler& battler);
    // Trail calls this only once a projectile is launched, so a trail that is not shown is silent
    // too.
    static void TrailSound(Battle::TrailEffect effect);
    // ShowDeath starts this on the battle panel and not on the card, so the sound does not end
    // when the card is destroyed.
    static Routine KillSound();
};

}  // namespace quorvane
