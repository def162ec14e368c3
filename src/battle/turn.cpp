/*
 * Carries a battler through one turn. Each call of GaugeUp either starts a turn or fills the
 * gauges, not both. A turn runs the upkeep, then the action if the actor is still alive, then the
 * ending, with state.isAct set from the first step until the ending clears it. The steps are
 * routines with waits between them, so hits from trails still in flight can change the actor in
 * the meantime.
 */
#include "battle/turn.hpp"

#include <array>
#include <cstddef>
#include <exception>
#include <utility>

#include "battle/basic_attack.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/damage.hpp"
#include "battle/effects.hpp"
#include "battle/endings.hpp"
#include "battle/gauges.hpp"
#include "battle/healing.hpp"
#include "battle/pacing.hpp"
#include "battle/skills/skill_choice.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "battle/trails.hpp"
#include "platform/log.hpp"

namespace quorvane::Battle {
namespace {

constexpr float EnergyDelay = 0.18F;
constexpr float StunDelay = 0.5F;
constexpr float ActAfterDelay = 0.75F;
constexpr int EnergyRecoveryPercent = 5;

struct TurnRecovery {
    Talent talent;
    int mpCost;
    int hpPercent;
};

/// The first that is held and affordable applies.
constexpr std::array TurnRecoveries{
    TurnRecovery{Talent::RecoveryPerTurn2, 8, 3},
    TurnRecovery{Talent::RecoveryPerTurn1, 6, 2},
};

void RecoverByTalent(Battler& actor) {
    for (const auto& [talent, mpCost, hpPercent] : TurnRecoveries) {
        // With both talents and 7 MP, the first entry costs 8 and is passed over, so the second
        // applies for 6.
        if (actor.HasTalent(talent) && actor.mp >= mpCost) {
            Recovery(actor, hpPercent, actor);
            actor.ReductionMp(mpCost);
            return;
        }
    }
}

/// By index, because a late hit can kill the actor and empty the list during a wait.
Routine SpendEnergy(BattlerPtr actor) {
    std::vector<int>& stacks = actor->energy;
    for (std::size_t index = 0; index < stacks.size();) {
        Recovery(*actor, EnergyRecoveryPercent, *actor);
        // The index moves on only when the stack survives, since an erased one lets the next slide
        // into its place. Stacks of 2 and 1 give two recoveries and leave a single stack of 1.
        if (--stacks[index] > 0) {
            ++index;
        } else {
            stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(index));
        }
        co_await Pause(EnergyDelay);
    }
}

Routine Upkeep(BattlerPtr actor) {
    ++actor->turn;
    ReduceCooldown(*actor);
    NaturalRecoveryDamaged(*actor);
    co_await SpendEnergy(actor);
    // Immunity skips both kinds of turn damage. Without it, one list with entries is enough to run
    // the step.
    if (actor->immunePoison <= 0 && !(actor->turnDamage.empty() && actor->turnMagicDamage.empty())) {
        co_await TurnDamageAndTurnMagicDamage(actor);
    }
    actor->gauge = 0;
}

Routine TakeAction(BattlerPtr actor) {
    View().TweenGauge(*actor, false);
    // The order is a ranking: a stunned battler does nothing even if it is also confused, and
    // either state hides a taunt.
    if (actor->stun > 0) {
        CannotAct(*actor, "스턴상태");
        View().HitAndShortEffect(*actor, BattleView::ShortEffect::Stun);
        co_await Pause(StunDelay);
    } else if (actor->confuse > 0) {
        CannotAct(*actor, "혼란상태");
        // Started but not awaited, so the turn goes on after StunDelay, however long the attack
        // itself takes.
        Start(BasicAttack(actor, true));
        co_await Pause(StunDelay);
    } else {
        // A taunt only shows its notice here. The battler still recovers and goes on to
        // CheckSkill.
        if (actor->taunt > 0) {
            View().HitAndShortEffect(*actor, BattleView::ShortEffect::Taunt);
            CannotAct(*actor, "도발상태");
        }
        RecoverByTalent(*actor);
        co_await CheckSkill(actor);
        co_await Pause(ActAfterDelay);
    }
}

void EndTurn(Battler& actor) {
    state.isAct = false;
    View().SetActing(actor, false);
    // A target rule stored in nextTargeting during the turn takes over here, after the action has
    // used the old one.
    actor.targeting = actor.nextTargeting;
    View().AllSetCcIcon();
    ReduceCcCount(actor);
    CheckDead();
}

}  // namespace

void GaugeUp(float seconds) {
    if (BattlerPtr actor = ChooseActor()) {
        Start(Act(std::move(actor)));
    } else {
        FillGauges(seconds);
    }
}

// The pointer is taken by value, so the actor stays alive until EndTurn even if it is removed from
// its side during a wait.
Routine Act(BattlerPtr actor) {
    state.isAct = true;
    try {
        SetTrailType();
        View().SetActing(*actor, true);
        co_await Upkeep(actor);
        // The turn damage of the upkeep, or a late hit, may have killed the actor.
        if (actor->hp > 0) {
            co_await TakeAction(actor);
        }
    } catch (const std::exception& error) {
        Log::Error("The turn of \"{}\" failed: {}", actor->name, error.what());
    }
    // Stands after the handler so that a failed turn gets here too. Otherwise isAct would stay
    // set.
    EndTurn(*actor);
}

void CannotAct(Battler& battler, std::string_view key) {
    View().Alert(battler, key);
    View().PlaySound(Clip::CannotAct);
}

}  // namespace quorvane::Battle
