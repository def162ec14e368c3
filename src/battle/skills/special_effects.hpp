#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "battle/damage.hpp"
#include "battle/skills/cast.hpp"
#include "battle/trails.hpp"
#include "data/skill.hpp"
#include "engine/routines/routine.hpp"

/// The special effects that a skill can name, in three tables by their shape.
namespace quorvane::Battle {

/// Something that the caster does by itself.
using Deed = void (*)(Battler& self);

/// When the trails of a volley strike.
enum class Timing : std::uint8_t {
    /// Each when it lands; the run goes on meanwhile.
    OnLanding,
    /// All together, after the run has waited one flight.
    AfterFlight,
    /// The same, but the wait is cut while the battle is skipping.
    AfterSkippableFlight,
};

/// Trails to the targets of one rule, and a strike on each.
struct Volley {
    std::string_view code;
    /// `None` stands for the skill's own targets.
    Skill::SkillTarget aim;
    TrailEffect trail;
    Timing timing;
    Strike strike;
    Deed before = nullptr;
    Deed after = nullptr;
};

/// Done at once, with no trail.
struct Instant {
    std::string_view code;
    Deed deed;
};

/// Anything else.
struct Script {
    std::string_view code;
    Routine (*run)(BattlerPtr self);
};

std::span<const Volley> Volleys();
std::span<const Instant> Instants();
std::span<const Script> Scripts();

/// Performs the special effect that the skill names. A name that no table has does nothing.
Routine RunSpecialEffect(Cast cast);

/// Starts a trail to each target and waits one flight, also when there is no target.
Routine FlyAndWait(BattlerPtr self, Battlers targets, TrailEffect trail, Timing timing = Timing::AfterSkippableFlight);

/// The HP that "sosang" gives a comrade for a twentieth of the caster's own.
float SharedLife(const Battler& self);

/// A strike that is nothing but damage.
template <int Physical, int Magic>
void Hit(Battler& self, Battler& target) {
    Damage(self, Physical, Magic, target);
}

/// Strikes, and returns the deal without pain; 0 for a miss.
int DrainableDeal(Battler& self, int skillCoef, int magicSkillCoef, Battler& target);

}  // namespace quorvane::Battle
