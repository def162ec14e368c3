/*
 * Finds a skill's special effect by its code and runs it, as a volley of trails with strikes, as a
 * script awaited to its end, or as a plain call. The tables are searched in that order, so a code
 * found in an earlier one never reaches the next.
 */
#include "battle/skills/special_effects.hpp"

#include <algorithm>

#include "battle/battler.hpp"
#include "battle/damage.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "battle/targeting.hpp"

namespace quorvane::Battle {
namespace {

template <typename Entry>
const Entry* Find(std::span<const Entry> table, std::string_view code) {
    const auto found = std::ranges::find(table, code, &Entry::code);
    return found == table.end() ? nullptr : &*found;
}

Routine RunVolley(Cast cast, Volley volley) {
    Battler& self = *cast.self;
    // Chosen before `before` runs, so what that does to the caster's side cannot change the aim.
    const Battlers targets = volley.aim == Skill::SkillTarget::None ? cast.targets : SetTarget(self, volley.aim);
    if (volley.before != nullptr) {
        volley.before(self);
    }
    if (volley.timing == Timing::OnLanding) {
        // The strike travels with the trails and nothing is awaited, so an `after` would run
        // before they land.
        FlyTrails(cast.self, targets, volley.trail, volley.strike);
    } else {
        co_await FlyAndWait(cast.self, targets, volley.trail, volley.timing);
        for (const BattlerPtr& target : targets) {
            volley.strike(self, *target);
        }
    }
    if (volley.after != nullptr) {
        volley.after(self);
    }
}

}  // namespace

Routine RunSpecialEffect(Cast cast) {
    const std::string_view code = cast.skill->specialEffect;
    if (const Volley* volley = Find(Volleys(), code)) {
        co_await RunVolley(cast, *volley);
    } else if (const Script* script = Find(Scripts(), code)) {
        co_await script->run(cast.self);
    } else if (const Instant* instant = Find(Instants(), code)) {
        instant->deed(*cast.self);
    }
}

Routine FlyAndWait(BattlerPtr self, Battlers targets, TrailEffect trail, Timing timing) {
    FlyTrails(self, targets, trail);
    co_await (timing == Timing::AfterFlight ? WaitSeconds{state.trailDuration} : Pause(state.trailDuration));
}

int DrainableDeal(Battler& self, int skillCoef, int magicSkillCoef, Battler& target) {
    // The deal is passed through shared state, so it is read at once, before another hit can
    // replace it. The check on a miss keeps out the figure of an earlier hit.
    return Damage(self, skillCoef, magicSkillCoef, target) ? state.onlyDealNotIncludePainResult : 0;
}

}  // namespace quorvane::Battle
