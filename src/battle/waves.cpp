/*
 * Moves a battle on to its next wave or tower floor: the allies recover, summoned friends fade
 * out, and the new enemies are readied and shown. Both routines expect the enemy side to be filled
 * before they start. A wave also resets the allies' gauges, cooldowns and effects and finishes
 * with BattleStart, while a floor leaves those alone and just sets the battling flag again. The
 * waits between the steps give the view time to play.
 */
#include "battle/waves.hpp"

#include <algorithm>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/gauges.hpp"
#include "battle/healing.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battle/skills/summons.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"

namespace quorvane::Battle {
namespace {

constexpr int HpRecoveryPercent = 15;
constexpr int MpRecoveryPercent = 24;
constexpr int GiftedHpRecoveryPercent = 21;
constexpr int GiftedMpRecoveryPercent = 33;
constexpr std::string_view HealingPrayer = "치유의 기도";

constexpr float VictoryPause = 2;
constexpr float FriendFadeTime = 1;
constexpr float MarchTime = 1.8F;
constexpr float RoomClearTime = 0.1F;
constexpr float CardBuildTime = 1;
constexpr float RoomRaiseTime = 0.03F;
constexpr float RoomDropTime = 1.5F;
constexpr float FloorEntryTime = 0.3F;

/// Returns whether the ally needed healing.
bool Rest(Battler& ally, int multiplier) {
    const bool gifted = ally.HasTalent(Talent::NatureRecoveryAdd40);
    // With the talent and a multiplier of 2 this is 66 percent of the MP, and 42 percent of the HP
    // below. Without the talent it is 48 and 30.
    const int mpPercent = (gifted ? GiftedMpRecoveryPercent : MpRecoveryPercent) * multiplier;
    const int hpPercent = (gifted ? GiftedHpRecoveryPercent : HpRecoveryPercent) * multiplier;
    ally.SetMp(Sum(ally.mp, PercentOf(ally.maxMp, mpPercent)));
    // MP has been added by now, so an ally at full HP still gets that part. The false result
    // speaks of HP alone.
    if (ally.hp >= ally.maxHp) {
        View().RenderGauge(ally);
        return false;
    }
    RecoveryConstant(PercentOf(ally.maxHp, hpPercent), ally);
    View().PlaySound(Clip::NextStage);
    return true;
}

Routine UnsummonFriend() {
    // Walks a copy, because the erase below would upset a loop over state.ally itself. The copy
    // also keeps the friend alive until the view has removed it.
    for (const BattlerPtr& ally : Battlers(state.ally)) {
        if (IsSummonedFriend(*ally)) {
            View().FadeOutFriend(*ally);
            co_await WaitSeconds{FriendFadeTime};
            View().RemoveFriend(*ally);
            std::erase(state.ally, ally);
        }
    }
}

void SetEnemy() {
    SetBattlerIndex();
    state.deadEnemies.clear();
    for (const BattlerPtr& enemy : Enemy()) {
        enemy->SetStatus();
        enemy->SetAddBattler();
        enemy->gauge = 0;
    }
}

void InitializeCooldown(const Battler& battler) {
    for (const SkillPtr& skill : battler.skillsData) {
        // Skills are held by pointer, so the cooldown can be written although the battler is
        // const.
        skill->realCooldown = 0;
    }
}

void InitializeAllyData() {
    state.deadAllies.clear();
    for (const BattlerPtr& ally : state.ally) {
        ally->gauge = 0;
        InitializeCooldown(*ally);
        ClearCC(*ally, CcType::All);
        ClearTolerance(*ally);
    }
}

}  // namespace

Routine NextBattle() {
    co_await WaitSeconds{VictoryPause};
    // Comes before the friends are removed, so they are still among the allies that rest, and one
    // of them can be the healer.
    NextBattleRecovery();
    View().AlliesDeadBarDisappearEffect();
    co_await UnsummonFriend();

    View().LeaveWave();
    co_await Pause(MarchTime);
    // The old room is emptied first. The cards of the new enemies are made further down, once
    // SetEnemy has prepared them.
    View().ClearEnemyRoom();
    SetEnemy();
    co_await Pause(RoomClearTime);

    SetTugOfWarMaxHp();
    View().InstantiateAllEnemy();
    co_await Pause(CardBuildTime);
    View().SetRoomInterval(Who::All);
    View().RaiseEnemyRoom();
    co_await WaitSeconds{RoomRaiseTime};
    View().DropEnemyRoom();

    InitializeAllyData();
    SetMaxGauge();
    View().DestroyDeadBattlerObjects(Who::Ally);
    View().SettleCards();
    co_await Pause(RoomDropTime);
    BattleStart();
}

Routine NextTowerFloor() {
    NextBattleRecovery();
    View().DestroyDeadBattlerObjects(Who::Enemy);
    co_await UnsummonFriend();

    SetEnemy();
    SetTugOfWarMaxHp();
    SetMaxGauge();
    View().EnterTowerFloor();
    View().DestroyDeadBattlerObjects(Who::Ally);
    co_await WaitSeconds{FloorEntryTime};

    for (const BattlerPtr& enemy : Enemy()) {
        View().RememberPosition(*enemy);
    }
    // Comes last, after the entry time has passed and the enemies' positions have been stored.
    state.battling = true;
}

void NextBattleRecovery() {
    const BattlerPtr healer = GetHasSkillBattler(HealingPrayer, Who::Ally);
    bool anyHealed = false;
    for (const BattlerPtr& ally : state.ally) {
        // Rest stands on the left so that it runs for each ally. The other way round, the first
        // ally healed would keep the rest from recovering.
        anyHealed = Rest(*ally, healer ? 2 : 1) || anyHealed;
    }
    // The prayer costs mana only if somebody was short of HP. Doubled MP for a party at full HP is
    // free.
    if (healer && anyHealed) {
        const SkillPtr prayer = healer->GetSkillData(HealingPrayer);
        healer->ReductionMp(prayer->needMana);
        View().RenderGauge(*healer);
        View().SkillNameMessage(*healer, *prayer);
    }
}

BattlerPtr GetHasSkillBattler(std::string_view skillCode, Who side) {
    // Every value other than Ally searches the enemies, None and All included.
    const Battlers& members = side == Who::Ally ? state.ally : Enemy();
    const auto found = std::ranges::find_if(
        members, [skillCode](const BattlerPtr& member) { return member->GetSkillData(skillCode) != nullptr; });
    return found == members.end() ? nullptr : *found;
}

}  // namespace quorvane::Battle
