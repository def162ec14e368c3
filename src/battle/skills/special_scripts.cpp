// The special effects that take several steps, or choose their targets in a way of their own.
#include <algorithm>
#include <array>
#include <cstddef>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/damage.hpp"
#include "battle/effects.hpp"
#include "battle/endings.hpp"
#include "battle/healing.hpp"
#include "battle/pacing.hpp"
#include "battle/skills/special_effects.hpp"
#include "battle/skills/summons.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "battle/targeting.hpp"

namespace quorvane::Battle {
namespace {

using Aim = Skill::SkillTarget;

// Whether a hit landed is dropped here. Effects that need the deal, such as `DrainAll` and
// `Plunder`, run their own loop.
void DamageEach(Battler& self, int skillCoef, int magicSkillCoef, const Battlers& targets) {
    for (const BattlerPtr& target : targets) {
        Damage(self, skillCoef, magicSkillCoef, *target);
    }
}

/// Several trails to the basic target, one after another, each striking when it lands.
Routine Flurry(BattlerPtr self, int hits, Strike strike, WaitSeconds interval) {
    // Chosen once, so every trail of the flurry goes to the same target, whatever happens to it
    // between the blows.
    const Battlers targets = SetTarget(*self, Aim::Targetted);
    for (int hit = 0; hit < hits; ++hit) {
        // The wait lies between the blows: six hits have five waits, and the routine ends as the
        // last trail starts.
        if (hit > 0) {
            co_await interval;
        }
        FlyTrails(self, targets, TrailEffect::Normal, strike);
    }
}

/// The nearer the front the caster stands, the more blows.
Routine Assault(BattlerPtr self) {
    // Position 0 strikes three times at 50, position 1 twice at 65, and position 2 once at 110, so
    // the totals are 150, 130 and 110.
    constexpr std::array<Strike, 3> BlowsByPosition{Hit<50, 0>, Hit<65, 0>, Hit<110, 0>};
    // Everyone further back counts as position 2, which keeps the index inside the array and the
    // number of blows at 1 or more.
    const int position = std::min(GetBattlePosition(*self), 2);
    co_await Flurry(self, 3 - position, BlowsByPosition.at(static_cast<std::size_t>(position)), {AttackDelay});
}

Routine Shred(BattlerPtr self) {
    co_await Flurry(self, 6, Hit<50, 0>, Pause(0.2F));
}

/// The caster wounds itself, and it and every opponent gain that much pain.
Routine SharePain(BattlerPtr self) {
    View().LoadNormalHitEffect(*self, TrailEffect::Debuff);
    Damage(*self, 0, 75, *self);
    // Copied at once, because `dealResult` is shared and other hits can overwrite it during the
    // flight below.
    const int pain = state.dealResult;
    // The caster takes the pain without a roll, while each opponent gets one after the flight.
    SetDamaged(*self, *self, pain);
    const Battlers targets = OpposingSide(*self);
    co_await FlyAndWait(self, targets, TrailEffect::Debuff, Timing::AfterFlight);
    for (const BattlerPtr& target : targets) {
        if (GetCCHitSuccess(*self, *target, false)) {
            SetDamaged(*self, *target, pain);
            View().DebuffEffect(*target);
        }
    }
    View().PlaySound(Clip::Modifier);
}

Routine Rush(BattlerPtr self) {
    // Counted before the flight, so buffs gained or lost on the way do not matter. Three buffs
    // give 3 * 50 + 200 = 350.
    const int coefficient = (CheckCcCount(*self, CcType::Buff) * 50) + 200;
    co_await FlyAndWait(self, SetTarget(*self, Aim::Targetted), TrailEffect::Normal, Timing::AfterFlight);
    // The target is chosen afresh after the flight, so the blow can fall on another battler than
    // the one the trail flew to.
    DamageEach(*self, coefficient, 0, SetTarget(*self, Aim::Targetted));
}

/// Heals by all that it deals, the victims' pain included.
Routine DrainAll(BattlerPtr self) {
    const Battlers targets = OpposingSide(*self);
    co_await FlyAndWait(self, targets, TrailEffect::Normal);
    int drained = 0;
    for (const BattlerPtr& target : targets) {
        Damage(*self, 60, 0, *target);
        // Read before the next `Damage` call, which works with the same shared field.
        drained = Sum(drained, state.dealResult);
    }
    // One recovery for the whole sum, after the last victim, rather than one for each hit.
    RecoveryConstant(drained, *self);
}

Routine Plunder(BattlerPtr self) {
    const Battlers targets = OpposingSide(*self);
    co_await FlyAndWait(self, targets, TrailEffect::Dark);
    int drained = 0;
    for (const BattlerPtr& target : targets) {
        // Unlike `DrainAll`, this leaves pain out of the sum, and a miss adds 0.
        drained = Sum(drained, DrainableDeal(*self, 0, 50, *target));
    }
    RecoveryConstant(drained, *self);
}

Routine Revive(BattlerPtr self) {
    // A reference to the live list. `Resurrection` takes its own copy of the pointer, which
    // matters because it erases that entry from this same list.
    if (const Battlers& dead = DeadOfOwnSide(*self); !dead.empty()) {
        co_await Resurrection(self, dead.front());
    }
}

Routine CallArchers(BattlerPtr self) {
    for (int archer = 0; archer < 3; ++archer) {
        // Awaited one at a time, so the archers arrive one summoning pause apart.
        co_await SummonMonster(self, "궁병", AtBack);
    }
}

Routine InstantDeath(BattlerPtr self) {
    for (const BattlerPtr& target : SetTarget(*self, Aim::Targetted)) {
        // Only a target at or below the limit can be killed: a boss at 3 percent, others at 10.
        // Exactly 10 still qualifies. The limit is tested before the flight and not again after
        // it.
        const float threshold = target->monsterGrade == Character::MonsterGrade::Boss ? 3 : 10;
        if (target->GetHpPercent() > threshold) {
            continue;
        }
        co_await FlyAndWait(self, {target}, TrailEffect::Frost);
        if (GetCCHitSuccess(*self, *target, false)) {
            // Saved before the HP is wiped, because the disappearance needs the earlier value.
            const int beforeHp = target->hp;
            target->SetHp(0);
            FlagTugOfWar(true);
            DisappearBattlerEffect(*target, beforeHp);
        }
    }
}

void Freeze(const Battler& self, const Battlers& side) {
    for (const BattlerPtr& battler : side) {
        SpeedDownUnresistable(self, *battler, 4);
    }
}

/// Slows the player's side and then the enemies, whoever casts it.
Routine IceAge(BattlerPtr self) {
    // The flight gets a copy of the side, but `Freeze` reads the live list afterwards, so an ally
    // that joins in the meantime is slowed too.
    co_await FlyAndWait(self, state.ally, TrailEffect::Frost, Timing::AfterFlight);
    Freeze(*self, state.ally);
    // These trails share the wait of the next line, so both sides see frost in the second wave.
    // The last trails, after the enemies are slowed, are not awaited.
    FlyTrails(self, Enemy(), TrailEffect::Frost);
    co_await FlyAndWait(self, state.ally, TrailEffect::Frost, Timing::AfterFlight);
    Freeze(*self, Enemy());
    FlyTrails(self, Enemy(), TrailEffect::Frost);
}

/// Makes the strike on a dazed opponent. With none, the front opponent takes a plain hit.
Routine PreyOnDazed(BattlerPtr self, Strike strike) {
    // Decided before the flight and kept, so a daze that begins or ends on the way does not change
    // the kind of strike.
    const Battlers dazed = SetTarget(*self, Aim::DazeEnemy);
    const Battlers targets = dazed.empty() ? SetTarget(*self, Aim::FrontEnemy) : dazed;
    co_await FlyAndWait(self, targets, TrailEffect::Dark);
    if (dazed.empty()) {
        DamageEach(*self, 0, 200, targets);
    } else {
        // Trails fly to everyone the rule returned, but only the first is struck.
        strike(*self, *dazed.front());
    }
}

Routine FeedOnDazed(BattlerPtr self) {
    // The lambda captures nothing, so it can be kept through the flight without holding on to
    // anything from this call.
    return PreyOnDazed(std::move(self), [](Battler& caster, Battler& target) {
        // A miss recovers 0, but the gauge still rises by 100 on the next line.
        RecoveryConstant(DrainableDeal(caster, 0, 200, target), caster);
        GaugeUpSkill(caster, caster, false, 100);
    });
}

Routine CrushDazed(BattlerPtr self) {
    return PreyOnDazed(std::move(self), Hit<0, 400>);
}

/// An ally's frost pushes back the first three enemies, and its own front as well.
Routine FrostField(BattlerPtr self) {
    if (!self->isAlly) {
        co_return;
    }
    // A list of its own, so adding the allied front below does not touch the enemy side.
    Battlers targets = FrontOf(Enemy(), 3);
    // `front()` needs at least one ally, so an empty side is passed over.
    if (!state.ally.empty()) {
        targets.push_back(state.ally.front());
    }
    co_await FlyAndWait(self, targets, TrailEffect::Frost);
    for (const BattlerPtr& target : targets) {
        GaugeReduction(*self, *target, false, 40);
        View().FrostDebuffEffect(*target);
    }
}

Routine HitFrontTwo(BattlerPtr self) {
    const Battlers targets = FrontOf(OpposingSide(*self), 2);
    co_await FlyAndWait(self, targets, TrailEffect::Normal);
    DamageEach(*self, 0, 125, targets);
}

/// The hindmost comrade pays for a rain of blows on every opponent.
Routine Sacrifice(BattlerPtr self) {
    constexpr int EnemyShowers = 5;
    // Taken before the comrade is hit, and used unchanged for the trails and the final damage.
    const Battlers targets = OpposingSide(*self);
    // Without a comrade there is no price, and the rain still falls.
    if (const Battlers comrades = SetTarget(*self, Aim::AllAllyExceptSelf); !comrades.empty()) {
        Damage(*self, 4500, 4500, *comrades.back());
    }
    if (self->isAlly) {
        co_await Pause(1);
        co_await FlyAndWait(self, targets, TrailEffect::Normal);
    } else {
        // Five showers start half a flight apart and a sixth is awaited in full, so with a flight
        // of 1 second the damage comes after 3.5 seconds. The extra showers are only for show: the
        // blow is dealt once.
        for (int shower = 0; shower < EnemyShowers; ++shower) {
            FlyTrails(self, targets, TrailEffect::Normal);
            co_await WaitSeconds{state.trailDuration / 2};
        }
        co_await FlyAndWait(self, targets, TrailEffect::Normal, Timing::AfterFlight);
    }
    DamageEach(*self, 380, 0, targets);
}

Routine BloodRain(BattlerPtr self) {
    const Battlers opponents = OpposingSide(*self);
    Battlers drenched = opponents;
    // The caster is added to the copy only, so it sees the trail but is not among those hit for
    // 200; its own hit of 400 follows separately. Over both volleys that makes two hits for each
    // opponent and two for the caster.
    drenched.push_back(self);
    for (int volley = 0; volley < 2; ++volley) {
        co_await FlyAndWait(self, drenched, TrailEffect::Dark);
        DamageEach(*self, 0, 200, opponents);
        Damage(*self, 0, 400, *self);
    }
}

/// The caster dies to set its true form free, whose roar stuns every opponent.
Routine Liberation(BattlerPtr self) {
    // Done before the summoning, so the caster is already at 0 HP when its true form joins.
    self->SetHp(0);
    DisappearBattlerEffect(*self, self->maxHp);
    co_await SummonMonster(self, "해방된 파프니르[", AtBack);
    // Chosen after the summoning pause, so the roar reaches the opponents who stand there by then.
    const Battlers targets = OpposingSide(*self);
    co_await FlyAndWait(self, targets, TrailEffect::Debuff, Timing::AfterFlight);
    for (const BattlerPtr& target : targets) {
        Stun(*self, *target, false, 1);
    }
    for (const BattlerPtr& enemy : Enemy()) {
        // Leaves out the fallen, among them the caster itself if it fought on the enemy side.
        if (enemy->hp > 0) {
            View().RememberPosition(*enemy);
        }
    }
}

// `SummonCopy` and `SummonFriend` are used directly, since they already have the shape that
// `Script::run` asks for.
constexpr auto Table = std::to_array<Script>({
    {"suugeki", Assault},      {"shred", Shred},    {"cayne", SharePain},           {"rush", Rush},
    {"drainAll", DrainAll},    {"gantal", Plunder}, {"instantdeath", InstantDeath}, {"iA", IceAge},
    {"jhd", FeedOnDazed},      {"jp", CrushDazed},  {"surybar", FrostField},        {"sasl", HitFrontTwo},
    {"curses", Sacrifice},     {"pibi", BloodRain}, {"division", SummonCopy},       {"callF", SummonFriend},
    {"callbell", CallArchers}, {"ressr", Revive},   {"liberation", Liberation},
});

}  // namespace

std::span<const Script> Scripts() {
    return Table;
}

}  // namespace quorvane::Battle
