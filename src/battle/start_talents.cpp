/*
 * Raises the gauge and stats of a side according to the talents of one battler in it.
 * ApplyStartTalents first gives gauge to every member, then runs through the two tables of race
 * bonuses, and last adds to the holder's own speed by its place in the side. Stats are changed in
 * place with no record of it, so a second call for the same holder adds everything again.
 * Battler::SetStatus assigns these stats afresh, so it has to do its work before the bonuses are
 * given.
 */
#include "battle/start_talents.hpp"

#include <array>
#include <cstddef>

#include "battle/arithmetic.hpp"
#include "battle/battler.hpp"
#include "battle/state.hpp"

namespace quorvane::Battle {
namespace {

using Race = Character::Race;

constexpr float StartGaugeShare = 0.05F;
// Counts the races from Human onwards; None has no talent of its own.
constexpr int RaceCount = 8;

/// A talent that raises one stat of a race: by a share of the stat, or by points.
struct RaceBonus {
    Talent talent;
    int Battler::* stat;
    // Each row uses either share or points and leaves the other at zero, so the two can simply be
    // added together.
    float share;
    int points;
};

/// Each is the first of eight talents, one for every race in the order of the races.
constexpr std::array NamedRaceBonuses{
    RaceBonus{Talent::RaceHumanAttackUp6, &Battler::atk, 0.06F, 0},
    RaceBonus{Talent::RaceHumanMagicAttackUp6, &Battler::matk, 0.06F, 0},
    RaceBonus{Talent::RaceHumanDefenseUp35, &Battler::defPercent, 0, 35},
    RaceBonus{Talent::RaceHumanMagicDefenseUp35, &Battler::mdefPercent, 0, 35},
};

constexpr std::array SameRaceBonuses{
    RaceBonus{Talent::SameRaceAttackUp3, &Battler::atk, 0.03F, 0},
    RaceBonus{Talent::SameRaceMagicAttackUp3, &Battler::matk, 0.03F, 0},
    RaceBonus{Talent::SameRaceDefenseUp20, &Battler::defPercent, 0, 20},
    RaceBonus{Talent::SameRaceMagicDefenseUp20, &Battler::mdefPercent, 0, 20},
};

/// The three talents of one position, strongest first; only the strongest held counts.
using SpeedTalents = std::array<Talent, 3>;
// Runs parallel to SpeedTalents: the rank of a talent there is the index of its bonus here.
constexpr std::array SpeedBonuses{80, 50, 35};
constexpr SpeedTalents FirstPosition{Talent::SpeedUp80FirstPosition, Talent::SpeedUp50FirstPosition,
                                     Talent::SpeedUp35FirstPosition};
constexpr SpeedTalents SecondPosition{Talent::SpeedUp80SecondPosition, Talent::SpeedUp50SecondPosition,
                                      Talent::SpeedUp35SecondPosition};
constexpr SpeedTalents LastPosition{Talent::SpeedUp80LastPosition, Talent::SpeedUp50LastPosition,
                                    Talent::SpeedUp35LastPosition};

void ApplyRaceBonus(const RaceBonus& bonus, Race race, const Battlers& side) {
    for (const BattlerPtr& member : side) {
        if (member->race == race) {
            int& stat = (*member).*bonus.stat;
            // The share is taken from the stat as it stands, including earlier bonuses. A row with
            // points works alike: defPercent 50 with 35 points becomes 85.
            stat = Sum(stat, Scaled(stat, bonus.share) + bonus.points);
        }
    }
}

void ApplyRaceTalents(const Battler& holder, const Battlers& side) {
    for (const RaceBonus& bonus : NamedRaceBonuses) {
        for (int offset = 0; offset < RaceCount; ++offset) {
            // Relies on Talent and Race listing the races in the same unbroken order. Offset 2 is
            // the third talent of the group and goes to Orc.
            if (holder.HasTalent(static_cast<Talent>(static_cast<int>(bonus.talent) + offset))) {
                ApplyRaceBonus(bonus, static_cast<Race>(static_cast<int>(Race::Human) + offset), side);
            }
        }
    }
    for (const RaceBonus& bonus : SameRaceBonuses) {
        if (holder.HasTalent(bonus.talent)) {
            ApplyRaceBonus(bonus, holder.race, side);
        }
    }
}

int SpeedBonus(const Battler& holder, const SpeedTalents& talents) {
    for (std::size_t rank = 0; rank < talents.size(); ++rank) {
        if (holder.HasTalent(talents.at(rank))) {
            // Stops at the first match, so holding the talents for 80 and 35 gives 80, not 115.
            return SpeedBonuses.at(rank);
        }
    }
    return 0;
}

int PositionSpeedBonus(const Battler& holder, const Battlers& side) {
    if (!side.empty() && side.front().get() == &holder) {
        return SpeedBonus(holder, FirstPosition);
    }
    if (side.size() > 1 && side[1].get() == &holder) {
        return SpeedBonus(holder, SecondPosition);
    }
    // Earlier places take precedence: a battler alone is first, and the second of two is second.
    // Only a side of three or more has a last position.
    return side.size() > 2 && side.back().get() == &holder ? SpeedBonus(holder, LastPosition) : 0;
}

}  // namespace

void ApplyStartTalents(Battler& holder) {
    const Battlers& side = OwnSide(holder);
    if (holder.HasTalent(Talent::StartGauge10)) {
        for (const BattlerPtr& member : side) {
            member->gauge += StartGaugeShare * static_cast<float>(state.maxGauge);
        }
    }
    ApplyRaceTalents(holder, side);
    holder.speed = Sum(holder.speed, PositionSpeedBonus(holder, side));
}

}  // namespace quorvane::Battle
