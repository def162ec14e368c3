#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/lifecycle.hpp"
#include "battle/state.hpp"
#include "engine/routines/routine.hpp"
#include "support/log_watch.hpp"

namespace quorvane::Battle {

inline constexpr float Frame = 1.0F / 60;

// A dummy never misses, is never critical, has no defence and lands every effect. It starts at half its HP.
inline constexpr int DummyMaxHp = 1'000'000;
inline constexpr int DummyHp = DummyMaxHp / 2;
inline constexpr int DummyMp = 1200;
inline constexpr int DummyAtk = 1000;
inline constexpr int DummyMatk = 2000;

/// Remembers what a player would have noticed.
class Spectator : public BattleView {
public:
    std::vector<std::string> words;
    std::vector<std::string> sounds;
    std::vector<std::string> skills;
    std::vector<const Battler*> deaths;
    std::vector<TrailEffect> trails;

    void Alert(Battler& /*battler*/, std::string_view key) override { words.emplace_back(key); }
    void ImmuneAlert(Battler& /*battler*/, std::string_view key) override { words.emplace_back(key); }
    void ResistText(Battler& /*battler*/, std::string_view key) override { words.emplace_back(key); }
    void PlaySound(std::string_view role) override { sounds.emplace_back(role); }
    void SkillNameMessage(Battler& /*caster*/, const Skill& skill) override { skills.push_back(skill.name); }
    void ShowDeath(Battler& battler) override { deaths.push_back(&battler); }
    void Trail(Battler& /*from*/, Battler& /*to*/, TrailEffect effect, TrailType /*path*/, float /*seconds*/) override {
        trails.push_back(effect);
    }
};

/// Small tables, a fixed seed and a spectator.
class Arena : public ::testing::Test {
protected:
    Arena();
    ~Arena() override;

    /// Stands dummies on both sides. Nobody acts until `battling` is set.
    static void Field(std::size_t allies, std::size_t enemies);
    /// Starts a battle of real characters; its outcomes go to `outcomes`.
    void Begin(BattleType type, const Wave& party, std::vector<Wave> waves,
               std::optional<std::uint64_t> seed = std::nullopt);

    LogWatch log;
    Spectator seen;
    std::vector<Outcome> outcomes;
};

inline Battler& Ally(std::size_t position = 0) {
    return *state.ally.at(position);
}
inline Battler& Foe(std::size_t position = 0) {
    return *Enemy().at(position);
}

/// A level-1 character of no race whose base stats are all `stats`.
CharacterPtr Plain(int stats = 0, std::string name = {});
/// A skill whose name is its effect text.
SkillPtr MakeSkill(std::string_view effects, Skill::SkillTarget target = Skill::SkillTarget::Targetted);
/// Replaces the skill table. A row is: code, mana, cooldown, tier, target, trail, effect text.
void SetSkillTable(const std::vector<std::string>& rows);

void Wait(float seconds);
/// Returns the seconds that it took; fails the test if the condition never holds.
float WaitFor(const std::function<bool()>& condition);
/// Runs a routine to its end, and returns how long that took.
float Finish(Routine routine);
/// Plays one whole turn of the battler, and returns how long it took.
float TakeTurn(Battler& actor);
/// Runs the skill and lets its trails land. Returns how long the run itself took.
float Use(Battler& caster, const SkillPtr& skill);

}  // namespace quorvane::Battle
