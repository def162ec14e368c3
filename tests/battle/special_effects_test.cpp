#include "battle/skills/special_effects.hpp"

#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/endings.hpp"
#include "battle/status.hpp"

namespace quorvane::Battle {
namespace {

/// The HP that a dummy loses to a physical or a magic coefficient, or to a percentage of its maximum.
constexpr double P(double coefficient) {
    return coefficient * DummyAtk / 100;
}
constexpr double M(double coefficient) {
    return coefficient * DummyMatk / 100;
}
constexpr double Percent(double percent) {
    return percent * DummyMaxHp / 100;
}

using Losses = std::array<double, 3>;
constexpr Losses Everyone(double loss) {
    return {loss, loss, loss};
}

/// One use of a special effect by the first of three allies, against three enemies.
struct Case {
    std::string code;
    /// The mean HP that each ally and each enemy loses; a gain is negative.
    Losses allies = {};
    Losses foes = {};
    /// What else must hold afterwards.
    bool (*holds)() = [] { return true; };
    void (*prepare)() = [] {};
    bool castByEnemy = false;
};

bool Anything() {
    return true;
}

template <typename Value>
bool Are(const Battlers& side, Value Battler::* field, const std::vector<std::type_identity_t<Value>>& expected) {
    return std::ranges::equal(side, expected, {}, field);
}

bool FoesHave(int Battler::* counter, const std::vector<int>& turns) {
    return Are(Enemy(), counter, turns);
}
bool AlliesHave(int Battler::* counter, const std::vector<int>& turns) {
    return Are(state.ally, counter, turns);
}

int TotalOnFoes(int Battler::* counter) {
    return Foe(0).*counter + Foe(1).*counter + Foe(2).*counter;
}

void GiveSkills(Battler& battler, std::initializer_list<std::pair<const char*, int>> effectsAndCooldowns) {
    for (const auto& [effects, cooldown] : effectsAndCooldowns) {
        battler.skillsData.push_back(MakeSkill(effects));
        battler.skillsData.back()->cooldown = battler.skillsData.back()->realCooldown = cooldown;
    }
}

int Cooldown(const Battler& battler, std::size_t slot) {
    return battler.skillsData.at(slot)->realCooldown;
}

void FillAllGauges() {
    for (const BattlerPtr& battler : state.battlers) {
        battler->gauge = 300;
    }
}

void DazeSecondFoe() {
    Foe(1).daze = 1;
}
void StunFrontFoe() {
    Foe(0).stun = 1;
}

// Effects that turn on a condition have a row for each way.
// clang-format off
const std::vector<Case> Cases{
    {"suugeki", {}, {3 * P(50)}},
    {"ignite", {}, {}, [] { return std::abs(Foe().damaged - M(40)) <= M(4); }},
    {"ignite", {}, {M(200)}, Anything, [] { Foe().damaged = 1; }},
    {"break", {}, {P(110)}},
    {"break", {}, {P(210) - 1}, Anything, [] { Foe().shield = 1; }},
    {"drain", {-M(150)}, {M(150)}},
    {"drain", {}, {}, Anything, [] { Ally().accuracy = 0; }},
    {"drain2", {-P(200)}, {P(200)}},
    {"drain3", {-M(200)}, {0, 0, M(200)}},
    {"drainAttack", {-P(150)}, {P(150) + 900}, Anything, [] { Foe().damaged = 1000; }},
    {"drainAll", {-P(180) - 900}, {P(60) + 900, P(60), P(60)}, Anything, [] { Foe().damaged = 1000; }},
    {"gantal", {-M(150)}, {M(50) + 900, M(50), M(50)}, Anything, [] { Foe().damaged = 1000; }},
    {"cayne", {M(75)}, {}, [] { const int own = DummyHp - Ally().hp; return Ally().damaged == own && FoesHave(&Battler::damaged, {own, own, own}); }},
    {"suicidebomb", {Percent(100)}, {P(500)}, [] { return Ally().deathShown; }},
    {"rage", {}, Everyone(P(150) * 1.3), [] { return Ally().attackUp == 3; }},
    {"shred", {}, {6 * P(50)}},
    {"hibernation", {}, {M(100)}, [] { return Foe().stunTolerance.count == 0; }},
    {"hibernation", {}, {M(100)}, [] { return Foe().stunTolerance.count == 1; }, StunFrontFoe},
    {"rapidHeal", {}, {}, [] { return Ally(2).energy == std::vector{3, 3, 3}; }},
    {"debilitate", {}, {M(160)}, [] { return Ally().debilitate == 1; }},
    {"debilitate", {}, {M(460)}, [] { return Ally().debilitate == 15; }, [] { Ally().debilitate = 15; }},
    {"maryukgum", {}, {M(350)}, [] { return Ally().debilitate == 16; }, [] { Ally().debilitate = 15; }},
    {"bleeeeds", {}, Everyone(M(40)), [] { return Ally().healReduction == 3 && FoesHave(&Battler::healReduction, {2, 2, 2}); }},
    {"hellfire", {}, {M(140) + 90, M(140), M(140)}, [] { return FoesHave(&Battler::damaged, {180, 0, 0}); }, [] { Foe().damaged = 100; }},
    {"cure", {}, {}, [] { return AlliesHave(&Battler::stun, {0, 1, 0}); }, [] { Ally(1).stun = Ally(2).stun = Ally(2).daze = 1; }},
    {"dispel", {}, {}, [] { return FoesHave(&Battler::speedUp, {0, 1, 0}); }, [] { Foe(0).speedUp = Foe(1).speedUp = 1; }},
    {"allpel", {}, Everyone(P(70)), [] { return TotalOnFoes(&Battler::speedUp) == 0; }, [] { Foe(0).speedUp = Foe(1).speedUp = 1; }},
    {"sightsteal", {}, {}, [] { return FoesHave(&Battler::accuracyDown, {2, 2, 2}) && AlliesHave(&Battler::accuracyUp, {3, 2, 2}); }},
    {"curse", {0, Percent(10)}, {M(300)}},
    {"curses", {0, 0, P(4500) + M(4500)}, Everyone(P(380))},
    {"curses", Everyone(P(380)), {0, 0, P(4500) + M(4500)}, Anything, [] {}, true},
    {"rush", {}, {P(300)}, Anything, [] { Ally().energy = {1, 1}; }},
    {"storm", {}, Everyone(P(140)), [] { return Ally().attackUp == 0; }, [] { Foe().energy = {1, 1}; }},
    {"storm", {}, Everyone(P(140)), [] { return Ally().attackUp == 4 && Ally().defenseUp == 4 && Ally().speedUp == 0; }, [] { Foe(1).energy = Foe(2).energy = {1, 1, 1}; }},
    {"Obliteration", Everyone(DummyHp), {Percent(49)}, Anything, [] { Ally().talentList = {Talent::Endure}; }, true},
    {"jegal", {}, {}, [] { return FoesHave(&Battler::silence, {0, 10, 1}); }, [] { Foe(2).silence = 1; }},
    {"mabun", {}, {M(300)}},
    {"songil", {}, {0, M(100)}, [] { return FoesHave(&Battler::stun, {1, 1, 0}); }, StunFrontFoe},
    {"dengeki", {}, {M(200)}},
    {"dengeki", {}, {0, M(500)}, Anything, DazeSecondFoe},
    {"chumi", {}, Everyone(P(60) / 3), [] { return TotalOnFoes(&Battler::stun) == 1 && std::abs((3 * DummyHp) - TotalOnFoes(&Battler::hp) - P(60)) <= P(6); }},
    {"headshot", {}, {(0.3 * P(340)) + (0.7 * P(160))}},
    {"initSkillCoolRandom1", {}, {}, [] { return Cooldown(Ally(), 0) + Cooldown(Ally(), 1) == 4; }, [] { GiveSkills(Ally(), {{"sum-mg", 4}, {"sum-imp", 4}}); }},
    {"initSkillCoolRandom1", {}, {}, [] { return Cooldown(Ally(), 1) == 0; }, [] { GiveSkills(Ally(), {{"sum-mg", 0}, {"sum-imp", 4}}); }},
    {"initSkillCoolRandom1", {}, {}, [] { return Cooldown(Ally(), 0) == 4; }, [] { GiveSkills(Ally(), {{"sum-mg", 4}}); }},
    {"gale", {}, {P(166)}, [] { return Ally().speedUp == 3; }},
    {"gale", {}, {}, [] { return Ally().speedUp == 0; }, [] { Ally().accuracy = 0; }},
    {"holyarrow", {}, {M(200)}},
    {"holyarrow", {}, {M(280)}, Anything, [] { Foe().race = Character::Race::Undead; }},
    {"muryeok", {}, {P(200)}, [] { return Cooldown(Foe(), 0) == 7 && Cooldown(Foe(), 1) == 7; }, [] { GiveSkills(Foe(), {{"", 6}, {"", 7}}); }},
    {"desma", {}, {M(200)}, [] { return Foe().mp == DummyMp - 32; }, [] { Ally().level = 50; }},
    {"instantdeath", {}, {Percent(10)}, [] { return Foe().deathShown; }, [] { Foe().hp = 100'000; }},
    {"instantdeath", {}, {}, Anything, [] { Foe().hp = 31'000; Foe().monsterGrade = Character::MonsterGrade::Boss; }},
    {"death", {-P(340)}, {P(340)}, [] { return Ally().damaged == 400; }},
    {"endure", {-Percent(10)}, {}, [] { return Ally().endureSkillUse; }},
    {"iA", {}, {}, [] { return AlliesHave(&Battler::speedDown, {4, 4, 4}) && FoesHave(&Battler::speedDown, {5, 4, 4}); }, [] { Foe().ccHit = -1000; }, true},
    {"flames", {}, {}, [] { return AlliesHave(&Battler::flame, {2, 2, 2}) && Ally().speedDown == 0; }, [] { Ally().speedDown = 4; }, true},
    {"selfcure", {-Percent(7)}, {}, [] { return Ally().healReduction == 0; }, [] { Ally().healReduction = 2; }},
    {"sosang", {99, -169}, {}, [] { return Ally(1).hp == 170; }, [] { Ally().maxHp = Ally().hp = 1999; Ally(1).hp = 1; }},
    {"decep", {}, {}, [] { return TotalOnFoes(&Battler::daze) == 9; }},
    {"jhd", {}, {M(200)}, [] { return Ally().gauge == 0; }},
    {"jhd", {-M(200)}, {0, M(200)}, [] { return Ally().gauge == 500; }, DazeSecondFoe},
    {"jp", {}, {M(200)}},
    {"jp", {}, {0, M(400)}, Anything, DazeSecondFoe},
    {"sadf", {}, {M(200)}, [] { return Ally().evadeUp == 3; }},
    {"auraaT", {}, {P(200)}, [] { return Ally().attackUp == 3; }},
    {"ready"},
    {"dth", {}, {P(350)}},
    {"dth", {}, {P(8888) * 1.3}, Anything, [] { Ally().attackUp = 1; }},
    {"fcuse", {}, {}, [] { return FoesHave(&Battler::deadlyCurse, {1, 0, 0}); }},
    {"chill", {}, {}, [] { return CheckCcCount(Ally(1), CcType::Debuff) == 1; }, [] { Ally(1).turnDamage = Ally(1).turnMagicDamage = {{1}}; Ally(1).stun = 1; }},
    {"mebok", {}, {}, [] { return AlliesHave(&Battler::hide, {3, 1, 1}); }},
    {"surybar", {}, {}, [] { return Are(Enemy(), &Battler::gauge, {100, 100, 100}) && Are(state.ally, &Battler::gauge, {100, 300, 300}); }, FillAllGauges},
    {"surybar", {}, {}, [] { return Ally().gauge == 300 && Foe().gauge == 300; }, FillAllGauges, true},
    {"Recycle", {0, -Percent(150)}, {}, Anything, [] { Ally(1).maxHp *= 2; }},
    {"pyosik", {}, {0, M(100)}, [] { return Are(Enemy(), &Battler::marked, {true, true, false}); }, [] { Foe().marked = true; }},
    {"dajuk", {}, Everyone(M(90)), [] { return FoesHave(&Battler::stun, {0, 1, 0}); }, [] { Foe(1).marked = true; }},
    {"habu", {}, Everyone(M(300))},
    {"sasl", {}, {M(125), M(125)}},
    {"allAbsorb", {-303}, {99, 99, 99}, [] { return FoesHave(&Battler::hp, {1, 1, 1}) && Ally().speedDown == 2 && Ally().hp == DummyHp + 303; }, [] { Foe(0).hp = Foe(1).hp = Foe(2).hp = 100; }},
    {"gangrim", {}, {}, [] { return FoesHave(&Battler::stun, {1, 1, 1}) && Ally().defenseUp == 5 && Ally().magicDefenseUp == 5; }},
    {"pibi", {2 * M(400)}, Everyone(2 * M(200))},
    {"magAr", {}, {0, M(300)}, Anything, StunFrontFoe},
    {"darkflame", {}, {0, M(200)}, Anything, StunFrontFoe},
    {"jiban", {}, Everyone(M(100)), [] { return Are(Enemy(), &Battler::gauge, {200, 200, 200}); }, FillAllGauges},
    {"suhu", {-Percent(3)}, Everyone(M(30))},
    {"division", {}, {}, [] { return Ally(3).hp == 60 && Ally(3).mp == 7 && Ally(3).turn == 0 && Ally(3).skillsData == Ally().skillsData; }, [] { Ally().hp = 60; Ally().mp = Ally().turn = 7; GiveSkills(Ally(), {{"", 1}}); }},
    {"callF", {}, {}, [] { return Ally(3).name == "Pal" && Ally(3).level == 21 && Ally(3).hp == 321 && Ally(3).basicAttack == Character::BasicAttackType::MagicHit; }, [] { Ally().level = 21; Ally().intelligence = 9; }},
    {"callbell", {}, {}, [] { return state.ally.size() == 6 && Ally(5).name == "궁병"; }},
    {"ressr", {}, {}, [] { return state.deadAllies.empty() && Ally(2).hp == 30 && Ally(2).mp == 4; }, [] { Ally(1).hp = 0; Ally(1).mp = 4; Ally(1).isDontSetStatus = false; }},
    {"liberation", {}, {DummyHp}, [] { return Foe().deathShown && Foe(3).name == "해방된 파프니르[" && AlliesHave(&Battler::stun, {1, 1, 1}); }, [] {}, true},
    {"solution"},
    {"chigi"},
};
// clang-format on

/// Enough for the spread of a tenth to average out.
constexpr int Trials = 150;

class SpecialEffect : public Arena, public ::testing::WithParamInterface<Case> {
protected:
    /// Adds what each of the six battlers loses to `losses`.
    static void Try(const Case& test, std::array<double, 6>& losses) {
        Field(3, 3);
        const Battlers everyone = state.battlers;
        test.prepare();
        CheckDead();
        std::array<int, 6> before{};
        std::ranges::transform(everyone, before.begin(), &Battler::hp);
        Use(test.castByEnemy ? Foe() : Ally(), MakeSkill(test.code));
        for (std::size_t index = 0; index < everyone.size(); ++index) {
            losses.at(index) += before.at(index) - everyone[index]->hp;
        }
    }
};

TEST_P(SpecialEffect, DoesWhatItSays) {
    const Case& test = GetParam();
    const bool byChance = test.code == "headshot" || test.code == "chumi";
    const int trials = byChance ? 10 * Trials : Trials;
    std::array<double, 6> losses{};
    for (int trial = 0; trial < trials; ++trial) {
        Try(test, losses);
        ASSERT_TRUE(test.holds());
    }
    for (std::size_t index = 0; index < losses.size(); ++index) {
        const double expected = index < 3 ? test.allies.at(index) : test.foes.at(index - 3);
        const double tolerance = test.code == "chumi" ? 0.1 : 0.02;
        EXPECT_NEAR(losses.at(index) / trials, expected, std::abs(expected) * tolerance) << "battler " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(All, SpecialEffect, ::testing::ValuesIn(Cases),
                         [](const auto& row) { return row.param.code + std::to_string(row.index); });

using SpecialEffects = Arena;

TEST_F(SpecialEffects, EveryOneHasACaseAndANameThatTheSkillTableKnows) {
    std::set<std::string> performed{"solution", "chigi"};
    const auto collect = [&performed](auto table) {
        for (const auto& entry : table) {
            EXPECT_TRUE(performed.emplace(entry.code).second) << entry.code;
        }
    };
    collect(Volleys());
    collect(Instants());
    collect(Scripts());
    std::set<std::string> tested;
    for (const Case& test : Cases) {
        tested.insert(MakeSkill(test.code)->specialEffect);
    }
    EXPECT_EQ(tested, performed);
    EXPECT_EQ(performed.size(), 76U);
}

TEST_F(SpecialEffects, AssaultStrikesLessOftenFromFurtherBack) {
    Field(4, 1);
    for (const auto& [position, hits, deal] : {std::array{1, 2, 5}, std::array{2, 1, 8}, std::array{3, 1, 8}}) {
        Battler& caster = Ally(static_cast<std::size_t>(position));
        caster.atk = 8;
        state.averageAllyDeal.clear();
        Use(caster, MakeSkill("suugeki"));
        EXPECT_EQ(state.averageAllyDeal, std::vector(static_cast<std::size_t>(hits), deal));
    }
}

TEST_F(SpecialEffects, FieldsStillLandOnTheSkillsOwnTargets) {
    Field(2, 1);
    const SkillPtr skill = MakeSkill("aup-2/cayne", Skill::SkillTarget::AllAlly);
    skill->effect = Skill::SkillEffect::Holy;
    Use(Ally(), skill);
    EXPECT_TRUE(AlliesHave(&Battler::attackUp, {3, 2}));
    EXPECT_EQ(Foe().attackUp, 0);
}

}  // namespace
}  // namespace quorvane::Battle
