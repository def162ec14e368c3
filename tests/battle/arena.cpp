/*
 * Sets up a small, repeatable battle for tests and drives it frame by frame in simulated time. The
 * arena seeds the random numbers and fills the global tables; a test then places dummies with
 * Field or hands characters to Begin. The helpers at the end start a routine and step the clock
 * until it finishes, returning the simulated seconds. Tables and battle state are global, so the
 * arena resets them when it goes.
 */
#include "arena.hpp"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "battle/pacing.hpp"
#include "battle/skills/skill_run.hpp"
#include "battle/turn.hpp"
#include "data/game.hpp"
#include "data/table_files.hpp"
#include "platform/random.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Battle {
namespace {

void SetEnemyTable() {
    std::string tsv =
        "key\tcode\t이름\tEnglishName\tJapaneseName\tChineseName\tSpanishName\t이미지\t레벨\tSTR\tDEX\tINT\tCON\tWIS\tL"
        "UK\t"
        "등급\t종족\t기본공격\t타게팅\t성향\t속도조절(느리게)\t특수스탯(능력)\t스킬\n";
    for (const char* name :
         {"마력 골렘[3", "마력 임프[3", "되살아난 해골", "장애물[", "마법걸린 인형", "둠", "거대 두꺼비[", "꼭두각시[",
          "차원문[", "차원 졸개[", "차원 거대 괴수[", "궁병", "해방된 파프니르["}) {
        // The 23 cells follow the header's order, so a column added to one must be added to the
        // other. The name fills both the key and the 이름 column.
        tsv += fmt::format("{0}\tc\t{0}\tMinion[en\t\t\t\tface\t5\t5\t5\t5\t5\t5\t5\t정예몹\tN\t일반\tF\tN\t0\t\t\n",
                           name);
    }
    Game::tables.Parse("Enemy", TsvToTableText(tsv));
}

void SetTunables() {
    std::string tsv = "Key\tValue\tData\nFco\tfriendCode\nisdP\t10\nisdP2\t3\nnm1al\t99\n";
    for (int floor = 1; floor <= 110; ++floor) {
        // Floor 10, for instance, gets face10, a thp10 of 500 and a tspeed10 of 110.
        tsv += fmt::format("tf{0}\tface{0}\nthp{0}\t{1}\ntspeed{0}\t{2}\n", floor, floor * 50, 100 + floor);
    }
    Game::tables.Parse("VariousData", TsvToTableText(tsv));
}

BattlerPtr MakeDummy() {
    // The values set below replace what came from Plain's stats, so tests can rely on fixed
    // numbers.
    BattlerPtr dummy = MakeBattler(*Plain());
    dummy->isDontSetStatus = true;
    dummy->maxHp = DummyMaxHp;
    dummy->hp = DummyHp;
    dummy->mp = dummy->maxMp = DummyMp;
    dummy->atk = DummyAtk;
    dummy->matk = DummyMatk;
    dummy->speed = 1000;
    dummy->defPercent = dummy->mdefPercent = 0;
    dummy->accuracy = dummy->ccHit = 1000;
    dummy->criticalHit = dummy->healCriticalHit = -1000;
    return dummy;
}

// Shares ownership of the flag because the routine may still be running, and write to it, after
// Finish has given up waiting.
Routine RunAndReport(Routine routine, std::shared_ptr<bool> ended) {
    co_await std::move(routine);
    *ended = true;
}

}  // namespace

Arena::Arena() {
    SeedRandom(1);
    SetView(&seen);
    SetEnemyTable();
    SetTunables();
    SetSkillTable({});
    Game::tables.Parse("Language",
                       TsvToTableText("Key\tKorean\tEnglish\tJapanese\tChinese\tSpanish\n내친구\t친구\tPal\n"));
}

Arena::~Arena() {
    ResetStaticState();
}

void Arena::Field(std::size_t allies, std::size_t enemies) {
    // Old routines go first, since they may still refer to battlers that the fresh state drops.
    StopRoutines();
    state = State{};
    state.trailDuration = 0.3F;
    state.enemy.emplace();
    while (state.ally.size() < allies) {
        state.ally.push_back(MakeDummy());
    }
    while (state.enemy->size() < enemies) {
        state.enemy->push_back(MakeDummy());
    }
    AddBattlerSetting();
}

void Arena::Begin(BattleType type, const Wave& party, std::vector<Wave> waves, std::optional<std::uint64_t> seed) {
    state.battleType = type;
    state.enemyCharacters = std::move(waves);
    // The callback keeps `this`, so the arena has to outlive the battle.
    Battle::Setup setup{.party = {}, .onEnd = [this](Outcome outcome) { outcomes.push_back(outcome); }, .seed = seed};
    for (const CharacterPtr& member : party) {
        setup.party.push_back({member});
    }
    Process(std::move(setup));
}

CharacterPtr Plain(int stats, std::string name) {
    auto character = std::make_shared<Character>();
    character->name = std::move(name);
    character->level = 1;
    character->race = Character::Race::None;
    for (const BaseStatField& stat : BaseStatFields) {
        (*character).*stat.value = stats;
    }
    return character;
}

SkillPtr MakeSkill(std::string_view effects, Skill::SkillTarget target) {
    auto skill = std::make_shared<Skill>();
    skill->name = skill->code = effects;
    skill->target = target;
    skill->ParseEffects(effects);
    return skill;
}

void SetSkillTable(const std::vector<std::string>& rows) {
    std::vector<std::string> all{"자가 치유\t30\t5\t1\t자신\t-\thper-5", "치유의 기도\t7\t0\t1\t자신\t-\tchigi",
                                 "골렘 소환\t100\t5\t1\t자신\t-\tsum-mg", "임프 소환\t50\t5\t1\t자신\t-\tsum-imp"};
    all.insert(all.end(), rows.begin(), rows.end());
    std::string tsv =
        "KoreanName\tcode\t마나소모\t쿨다운\t요구레벨\t타겟\ttrail\t스킬효과\t클래스\ticon\tsound\t스킬설명\tEnglishDes"
        "c\n";
    for (const std::string& row : all) {
        // A row's first cell is used twice, as KoreanName and as code. A row needs seven cells, or
        // the class 전사 lands in the wrong column.
        tsv += fmt::format("{}\t{}\t전사\n", row.substr(0, row.find('\t')), row);
    }
    Game::tables.Parse("Skill", TsvToTableText(tsv));
}

void Wait(float seconds) {
    // Runs whole frames, rounding up, and none for zero. Multiplying the count avoids the drift of
    // adding up fractions.
    for (int frame = 0; static_cast<float>(frame) * Frame < seconds; ++frame) {
        Update(Frame);
    }
}

float WaitFor(const std::function<bool()>& condition) {
    constexpr int Patience = 60 * 600;
    int frames = 0;
    // Tested before the first update, so a condition that already holds costs 0 seconds. After
    // 36000 frames the test is marked as failed but carries on.
    for (; frames < Patience && !condition(); ++frames) {
        Update(Frame);
    }
    EXPECT_LT(frames, Patience) << "The awaited moment never came";
    return static_cast<float>(frames) * Frame;
}

float Finish(Routine routine) {
    const auto ended = std::make_shared<bool>();
    Start(RunAndReport(std::move(routine), ended));
    return WaitFor([&ended] { return *ended; });
}

float TakeTurn(Battler& actor) {
    // shared_from_this needs a battler that a shared pointer owns, such as Field's dummies.
    return Finish(Act(actor.shared_from_this()));
}

float Use(Battler& caster, const SkillPtr& skill) {
    const float seconds = Finish(RunSkill(caster.shared_from_this(), skill));
    // Lets another half second play out, which the returned time leaves out.
    Wait(0.5F);
    return seconds;
}

}  // namespace quorvane::Battle
