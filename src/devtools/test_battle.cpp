/*
 * Builds a test battle from the developer settings and starts it, and steps through the skill
 * table for the skill test. StartTestBattle stops what is running; TestProcess then readies the
 * shared battle state, has TestSet fill both sides and their records, and starts the fight after a
 * pause. Its end handler hands over to ReBattleToTestBattle, which works on the same global
 * `test`. Entry i of a side's skills texts describes entry i of its record, so the texts are
 * written once the records are final.
 */
#include "devtools/test_battle.hpp"

#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/gauges.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/helper_character.hpp"
#include "data/enemy_db.hpp"
#include "data/game.hpp"
#include "data/skill_list.hpp"
#include "devtools/simulation.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Battle {

TestBattle test;

namespace {

const ResetAtShutdown Reset{test};

constexpr float FirstFightDelay = 1.5F;

void SetThisEnemy(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Log::Developer("{}", name);
    }
    for (const std::string& name : names) {
        try {
            const BattlerPtr enemy = MakeBattler(*EnemyDB::GetData(name));
            enemy->useSkillEfficient = Character::UseSkillEfficient::Efficient;
            state.enemy->push_back(enemy);
        } catch (const std::exception& error) {
            Log::Warning("The test battle leaves out the enemy {}: {}", name, error.what());
        }
    }
    test.enemyRecord = *state.enemy;
}

// Makes two battlers of each character, one for the side and one for the record, in the same
// order.
void SetSide(Battlers& side, Battlers& record, const std::vector<CharacterPtr>& characters,
             const DeveloperSettings& settings) {
    for (const CharacterPtr& character : characters) {
        side.push_back(MakeTestBattler(*character, settings));
        record.push_back(MakeTestBattler(*character, settings));
    }
}

void SetMyCharacters(const DeveloperSettings& settings) {
    const std::vector<PartyMember> party =
        GetMySortieCharacters(EnterBattle::sortiePartyCharactersId, HelperCharacter::GetCharacter);
    // A helper is no character of the player's, so its record is made from the helper itself.
    for (const PartyMember& member : party) {
        state.ally.push_back(MakeTestBattler(*member.character, settings));
        test.allyRecord.push_back(MakeTestBattler(*member.character, settings));
    }
}

// Skills "a" and "b" give "a/b/". The CSV code splits at the same "/", so the separator must
// change in both places.
std::string SkillsText(const Battler& battler) {
    std::string text;
    for (const std::string& code : battler.skills) {
        text += code + "/";
    }
    return text;
}

}  // namespace

BattlerPtr MakeTestBattler(const Character& character, const DeveloperSettings& settings) {
    if (settings.getSkillDebug) {
        for (const std::string& code : character.skills) {
            Log::Developer("{} 받아오는중", code);
        }
    }
    return MakeBattler(character);
}

void TestSet(const DeveloperSettings& settings) {
    state.ally.clear();
    state.enemy.emplace();
    test.allyRecord.clear();
    test.enemyRecord.clear();
    if (settings.useMyCharacters) {
        SetMyCharacters(settings);
    } else {
        SetSide(state.ally, test.allyRecord, settings.testAlly, settings);
    }
    // Names take precedence over testEnemy even if none of them can be loaded; the enemy side is
    // then empty, not filled from testEnemy.
    if (!settings.specificEnemy.empty()) {
        SetThisEnemy(settings.specificEnemy);
    } else {
        SetSide(*state.enemy, test.enemyRecord, settings.testEnemy, settings);
    }
}

void WriteSkillsDataStrings() {
    const auto texts = [](const Battlers& record) {
        std::vector<std::string> written;
        for (const BattlerPtr& battler : record) {
            written.push_back(SkillsText(*battler));
        }
        return written;
    };
    test.enemySkillsDataString = texts(test.enemyRecord);
    test.allySkillsDataString = texts(test.allyRecord);
}

int LeadingStreak() {
    return std::max(test.allyWin, test.enemyWin);
}

Routine TestProcess() {
    const DeveloperSettings& settings = DevTools::Settings();
    View().SetBattleUI();
    InitializeAverageDeal();
    state.testBattle = true;
    // Whatever was fought last, a test battle is no mode's: no tower clock, no waves, no rewards.
    state.battleType = BattleType::None;
    state.enemyCharacters.clear();
    state.doNotResist = settings.doNotResist;
    // The outcome is ignored: the rematch tells the winner by which side is empty.
    state.onEnd = [](Outcome /*outcome*/) { Start(ReBattleToTestBattle()); };
    ClearCharacterList();
    TestSet(settings);
    // The simulation regenerates its sides anyway, so it may as well begin with generated ones.
    if (settings.rebattleRandomGame && state.ally.empty()) {
        AllyReset(settings);
    }
    if (settings.rebattleRandomGame && Enemy().empty()) {
        EnemyReset(settings);
    }
    if (state.ally.empty() || Enemy().empty()) {
        Log::Warning(
            "A test battle needs a battler on each side; give testAlly or useMyCharacters, and testEnemy or "
            "specificEnemy");
        co_return;
    }
    SetBattlerAndBattleStart();
    SetMaxGauge();
    View().SetUI();
    SetTugOfWarMaxHp();
    co_await WaitSeconds{FirstFightDelay};
    WriteSkillsDataStrings();
    BattleStart();
}

void StartTestBattle() {
    // Comes before Start, so that a rematch still waiting does not go on beside the new battle.
    StopRoutines();
    state.battling = false;
    state.isAct = false;
    state.timer = 0;
    if (DevTools::Settings().doNotResist) {
        Log::Developer("테스트 배틀 저항 안뜸이 켜져있습니다.");
    }
    Start(TestProcess());
}

void SkillTestMode() {}

void SkillTestBattle() {
    const int rows = Game::skillListDB.LineSize();
    // With 10 rows, 8 goes to 9 and 9 wraps to 1, so the header row 0 is passed over.
    test.testSkillIndex = test.testSkillIndex < rows - 1 ? test.testSkillIndex + 1 : 1;
    SkillTestMode();
}

void SkillTextBattlePrev() {
    const int rows = Game::skillListDB.LineSize();
    // With 10 rows, 5 goes to 4, and both 1 and the initial 0 go to 9.
    test.testSkillIndex = test.testSkillIndex < 2 ? rows - 1 : test.testSkillIndex - 1;
    SkillTestMode();
}

void TestSkillSetting(DeveloperSettings& settings) {
    // The index begins at 0, the header, so a step must come first for it to name a skill.
    const std::string& code = Game::skillListDB.Cell(test.testSkillIndex, 0);
    for (auto* list : {&settings.testAlly, &settings.testEnemy}) {
        for (const CharacterPtr& character : *list) {
            // Overwrites the skills of the characters that the settings point to, so their
            // configured ones are gone. A later TestSet that uses these lists builds its battlers
            // from the changed characters.
            character->skills = {code};
        }
    }
    Log::Info("{}", code);
}

}  // namespace quorvane::Battle
