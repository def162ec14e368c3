/*
 * Rolls for status effects, applies them to battlers, counts them down, clears them and lists them
 * for display. An effect is usually rolled with GetCCHitSuccess and then stored by SetCc as a
 * number of turns in a field of the battler, which ReduceCcCount later lowers. One table of those
 * fields drives the countdown, clearing, counting and listing, while effects kept in other forms,
 * such as energy, damage over time, pain and the mark, are handled by hand beside it.
 */
#include "battle/status.hpp"

#include <array>
#include <optional>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/state.hpp"
#include "data/chance.hpp"

namespace quorvane::Battle {
namespace {

constexpr double BaseEffectChance = 95;
/// What the status panel shows for an effect that never runs out.
constexpr int Endless = 999;

// Ties a turn counter of Battler to its group and panel label. A counter missing from the table
// below would still be set by SetCc, but would never run down, be cleared or be shown.
struct Counter {
    int Battler::* turns;
    // Empty for an effect that is neither buff nor debuff, so that clearing or counting one of
    // those groups passes it by.
    std::optional<CcType> group;
    std::string_view label;
};

/// Every effect that lasts a number of turns, in the order of the status panel.
constexpr std::array Counters{
    Counter{&Battler::immune, CcType::Buff, "면역"},
    Counter{&Battler::invincible, CcType::Buff, "무적"},
    Counter{&Battler::silence, CcType::Debuff, "침묵"},
    Counter{&Battler::stun, CcType::Debuff, "기절"},
    Counter{&Battler::daze, CcType::Debuff, "현혹"},
    Counter{&Battler::taunt, CcType::Debuff, "도발"},
    Counter{&Battler::confuse, CcType::Debuff, "혼란"},
    Counter{&Battler::healReduction, CcType::Debuff, "치유량감소"},
    Counter{&Battler::hide, std::nullopt, "은신"},
    Counter{&Battler::attackDown, CcType::Debuff, "공격력감소"},
    Counter{&Battler::magicAttackDown, CcType::Debuff, "마공감소"},
    Counter{&Battler::attackUp, CcType::Buff, "공격력증가"},
    Counter{&Battler::magicAttackUp, CcType::Buff, "마공증가"},
    Counter{&Battler::speedUp, CcType::Buff, "속도증가"},
    Counter{&Battler::speedDown, CcType::Debuff, "속도감소"},
    Counter{&Battler::evadeUp, CcType::Buff, "회피증가"},
    Counter{&Battler::evadeDown, CcType::Debuff, "회피감소"},
    Counter{&Battler::evadeHyperUp, CcType::Buff, "회피증가++"},
    Counter{&Battler::accuracyUp, CcType::Buff, "명중증가"},
    Counter{&Battler::accuracyDown, CcType::Debuff, "명중감소"},
    Counter{&Battler::hangi, CcType::Buff, "한기"},
    Counter{&Battler::resistUp, CcType::Buff, "효과저항증가"},
    Counter{&Battler::resistDown, CcType::Debuff, "효과저항감소"},
    Counter{&Battler::effectHitUp, CcType::Buff, "효과적중증가"},
    Counter{&Battler::effectHitDown, CcType::Debuff, "효과적중감소"},
    Counter{&Battler::defenseUp, CcType::Buff, "방어력증가"},
    Counter{&Battler::magicDefenseUp, CcType::Buff, "마방증가"},
    Counter{&Battler::defenseDown, CcType::Debuff, "방어력감소"},
    Counter{&Battler::magicDefenseDown, CcType::Debuff, "마방감소"},
    Counter{&Battler::anjung, CcType::Buff, "안정"},
    Counter{&Battler::flame, CcType::Buff, "화염부여"},
    Counter{&Battler::criticalUp, CcType::Buff, "치확증가"},
    Counter{&Battler::criticalDown, CcType::Debuff, "치확감소"},
};

// An empty group never equals a CcType, so an effect without one is matched by `All` alone.
bool Includes(CcType asked, std::optional<CcType> group) {
    return asked == CcType::All || asked == group;
}

int ToleranceAgainst(const Battler& target, GreatCC kind) {
    switch (kind) {
        case GreatCC::Stun:
            return target.stunTolerance.points;
        case GreatCC::Silence:
            return target.silenceTolerance.points;
        case GreatCC::Taunt:
            return target.tauntTolerance.points;
        case GreatCC::SetCooldown:
            return target.setCooldownTolerance.points;
        default:
            return 0;
    }
}

// The order of the tests matters: an effect on one's own side, or in a test battle without
// resistance, succeeds before GetRandom is called and so uses up no draw. Otherwise a chance of 55
// succeeds on rolls up to 55, one below 1 cannot succeed, and one of 100 or more cannot fail.
bool GetEffectSuccess(const Battler& self, const Battler& target, GreatCC kind) {
    return self.isAlly == target.isAlly || (state.testBattle && state.doNotResist) ||
           GetEffectSuccessProbability(self, target, kind) >= Calculator::GetRandom(1, 100);
}

void Resist(Battler& target) {
    View().PlaySound(Clip::Resist);
    View().ResistText(target, "저항");
}

/// Shows a debuff landing, or the target's immunity to it.
bool AcceptsDebuff(Battler& target) {
    // Immunity is itself a counter, so it refuses debuffs for as long as turns are left on it. The
    // caller must not apply the debuff when this returns false.
    if (target.immune > 0) {
        View().ImmuneAlert(target, "면역!");
        return false;
    }
    View().DebuffEffect(target);
    return true;
}

}  // namespace

double GetEffectSuccessProbability(const Battler& self, const Battler& target, GreatCC kind) {
    // With 30 resistance, 20 tolerance against this kind and 10 effect hit, the chance is 95 - (30
    // + 20) + 10 = 55. Strong resistance can push it below 0 and strong effect hit above 100.
    return BaseEffectChance - (target.GetCcResist() + ToleranceAgainst(target, kind)) + self.GetCcHit();
}

bool GetCCHitSuccess(const Battler& self, Battler& target, bool miss, GreatCC kind) {
    // A missed hit leaves before the roll, so it neither takes a draw nor shows a resistance.
    if (miss) {
        return false;
    }
    const bool lands = GetEffectSuccess(self, target, kind);
    if (!lands) {
        Resist(target);
    }
    return lands;
}

void SetCc(const Battler& self, Battler& target, int Battler::* counter, int turns, CcType group) {
    // The length is compared first, so a debuff too short to matter shows neither its effect nor
    // an immunity alert. With 3 turns left, a new 2 is dropped, while a new 3 goes through and is
    // shown again.
    if (turns < target.*counter || (group == CcType::Debuff && !AcceptsDebuff(target))) {
        return;
    }
    if (group == CcType::Buff) {
        View().BuffEffect(target);
    }
    // Two turns on oneself are stored as 3, and ReduceCcCount at the end of the same action brings
    // them back to 2.
    target.*counter = Sum(turns, &self == &target ? 1 : 0);
}

void Mark(Battler& target) {
    // A target already marked skips AcceptsDebuff, so nothing is shown a second time.
    target.marked = target.marked || AcceptsDebuff(target);
}

void ReduceCcCount(Battler& battler) {
    // Tested before the loop, because a counter at 1 is about to reach 0, and afterwards an ended
    // hide would look like one that never was.
    if (battler.hide == 1) {
        View().OffHideEffect(battler);
    }
    for (const Counter& counter : Counters) {
        // Keeps a finished counter at 0 instead of letting it go negative.
        if (battler.*counter.turns > 0) {
            --(battler.*counter.turns);
        }
    }
    View().SetCcIconDelay(battler);
}

void ClearCC(Battler& battler, CcType group) {
    for (const Counter& counter : Counters) {
        if (Includes(group, counter.group)) {
            battler.*counter.turns = 0;
        }
    }
    // Energy is a list with an entry for each stack, not a counter in the table, so it needs its
    // own clearing. The same holds for the debuff fields below.
    if (Includes(group, CcType::Buff)) {
        battler.energy.clear();
    }
    if (Includes(group, CcType::Debuff)) {
        battler.turnDamage.clear();
        battler.turnMagicDamage.clear();
        battler.damaged = 0;
        battler.marked = false;
    }
    // The loop has already zeroed `hide` here, since `All` includes effects without a group, so
    // the view must drop the hiding effect too.
    if (group == CcType::All) {
        battler.turn = 0;
        View().OffHideEffect(battler);
    }
    View().SetCcIconDelay(battler);
}

// Kept apart from ClearCC, which leaves the tolerances as they are.
void ClearTolerance(Battler& battler) {
    battler.silenceTolerance = battler.stunTolerance = battler.tauntTolerance = battler.setCooldownTolerance = {};
}

int CheckCcCount(const Battler& battler, CcType group) {
    std::size_t count = 0;
    for (const Counter& counter : Counters) {
        // The test for a group comes first because Includes() would accept hiding when asked for
        // `All`.
        count += counter.group && Includes(group, counter.group) && battler.*counter.turns > 0 ? 1U : 0U;
    }
    if (Includes(group, CcType::Buff)) {
        count += battler.energy.size();
    }
    // Each list of ticks counts as one effect, however many ticks it holds. A stunned, marked
    // battler with two entries in `turnDamage` has 1 + 2 + 1 = 4 debuffs.
    if (Includes(group, CcType::Debuff)) {
        count += battler.turnDamage.size() + battler.turnMagicDamage.size();
        for (const bool active : {battler.damaged > 0, battler.deadlyCurse > 0, battler.marked}) {
            count += active ? 1U : 0U;
        }
    }
    return static_cast<int>(count);
}

std::vector<StatusLine> StatusLines(const Battler& battler) {
    std::vector<StatusLine> lines;
    // Drops values of 0 or less, so the calls below can pass every effect without checking whether
    // it is active.
    const auto add = [&lines](std::string_view label, int value, bool beneficial = false) {
        if (value > 0) {
            lines.push_back({label, value, beneficial});
        }
    };
    for (const auto& [turns, group, label] : Counters) {
        // `evadeHyperUp` is a buff for clearing and counting, yet is listed as not beneficial.
        // Hiding, having no group, is not beneficial either.
        add(label, battler.*turns, group == CcType::Buff && turns != &Battler::evadeHyperUp);
    }
    // The curse shows as 1 whatever its own value is.
    add("파멸의저주", battler.deadlyCurse > 0 ? 1 : 0);
    add("표식", battler.marked ? Endless : 0);
    for (const int turns : battler.energy) {
        add("활기", turns, true);
    }
    // The number of ticks still in the list is the number shown: a list of 30, 30 and 20 gives a
    // line with 3.
    for (const std::vector<int>& ticks : battler.turnDamage) {
        add("지속데미지", static_cast<int>(ticks.size()));
    }
    for (const std::vector<int>& ticks : battler.turnMagicDamage) {
        add("지속마법데미지", static_cast<int>(ticks.size()));
    }
    add("고통", battler.damaged);
    return lines;
}

}  // namespace quorvane::Battle
