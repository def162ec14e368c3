/*
 * Checks the skill table both as raw cells and as the Skill objects that the reader makes of them.
 * Comparing the two exposes words that the reader would quietly replace by a default. Effects
 * splits a row's effect text into keys and values, which the tests use to probe the reader and to
 * look for the numbers in the descriptions. The last tests look up skills by fixed codes, so
 * renaming a row in the table can break them.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "content/content_tables.hpp"
#include "data/data_error.hpp"

namespace quorvane {
namespace {

using Target = Skill::SkillTarget;

const SkillList& Skills() {
    return Content().skillListDB;
}

SkillPtr Find(std::string_view code) {
    return Skills().GetSkta(code, GameLanguage::English);
}

/// The key and value of each part of an effect text. A special effect has no value.
std::vector<std::pair<std::string, std::string>> Effects(const std::string& text) {
    // "setcool-max/ignite" becomes {"setcool", "max"} and {"ignite", ""}. A part with a second
    // hyphen is reported, and its third piece is left out of the result.
    std::vector<std::pair<std::string, std::string>> effects;
    for (const std::string& part : Split(text, "/")) {
        const auto pieces = Split(part, "-");
        EXPECT_LE(pieces.size(), 2U) << part;
        effects.emplace_back(pieces.front(), pieces.size() > 1 ? pieces[1] : "");
    }
    return effects;
}

bool IsOneOf(Target target, std::initializer_list<Target> targets) {
    return std::ranges::find(targets, target) != targets.end();
}

TEST(SkillTable, EveryRowIsWhole) {
    std::set<std::string> codes;
    for (int row = 1; row < Skills().LineSize(); ++row) {
        const std::string& code = Skills().Cell(row, 0);
        SCOPED_TRACE(code);
        const SkillPtr skill = Find(code);
        // Fatal, because the lines below dereference the pointer.
        ASSERT_TRUE(skill);
        // The insertion reports false for a code that an earlier row already used.
        EXPECT_TRUE(codes.insert(code).second);
        // The list of named skills further down is split at commas, so a code with a comma could
        // not be listed there.
        EXPECT_EQ(code.find_first_of(",/"), std::string::npos);
        EXPECT_TRUE(skill->code == code || Contains(code, "_skill"));
        EXPECT_NE(skill->skillClass, Skill::Class::None);
        EXPECT_TRUE(HasSprite("Icon/Skill/" + skill->imageCode));
        for (const std::string_view column : TranslatedNameColumns) {
            EXPECT_NE(Skills().Cell(row, column), "") << column;
        }
        // The reader takes a word that it does not know for a single enemy, and for no trail.
        EXPECT_EQ(skill->target == Target::Targetted, Skills().Cell(row, "타겟") == "타겟");
        // A misspelt trail is read as None while its cell is not "-", so the two sides differ and
        // the row fails.
        EXPECT_EQ(skill->effect == Skill::SkillEffect::None, Skills().Cell(row, "trail") == "-");
    }
}

TEST(SkillTable, EveryClassHasAChoiceInEveryTier) {
    std::map<std::pair<Skill::Class, int>, int> counts;
    for (int row = 1; row < Skills().LineSize(); ++row) {
        // Skills reserved for monsters are not a choice for the player and must not fill up a
        // tier.
        if (!Skills().IsMonsterOnly(row)) {
            const SkillPtr skill = Find(Skills().Cell(row, 0));
            ++counts[{skill->skillClass, skill->skillRequireClassLevel}];
        }
    }
    for (const Skill::Class skillClass : PlayerClasses) {
        for (int tier = 1; tier <= 5; ++tier) {
            // A pair that never occurred is created with count 0 and fails here. The extra
            // parentheses keep the macro from splitting its argument at the comma in the braces.
            EXPECT_GE((counts[{skillClass, tier}]), 3) << ClassWord(skillClass) << tier;
        }
    }
}

TEST(SkillTable, UsesEveryEffectAndNoneThatTheReaderIgnores) {
    std::set<std::string> numeric;
    std::set<std::string> special;
    std::set<std::string> summons;
    for (const std::string& text : FilledCells(Skills(), "스킬효과")) {
        int specials = 0;
        for (const auto& [key, value] : Effects(text)) {
            // A fresh object for each part, so that no effect carries over. A part without a value
            // must come back as the special effect. A numeric key is tried with the value "x": a
            // known key throws on converting it, whereas an unknown one is ignored, does not throw
            // and so fails the test.
            Skill probe;
            if (value.empty()) {
                probe.ParseEffects(key);
                EXPECT_EQ(probe.specialEffect, key);
                special.insert(key);
                ++specials;
            } else if (key == "sum") {
                summons.insert(value);
            } else if (key == "setcool") {
                EXPECT_TRUE(value == "max" || TryParseInt(value)) << text;
            } else {
                // Only a key that the reader knows has its value converted.
                EXPECT_THROW(probe.ParseEffects(key + "-x"), DataError) << key;
                numeric.insert(key);
            }
        }
        // A skill stores its special effect in a single field, which leaves room for one per text.
        EXPECT_LE(specials, 1) << text;
    }
    // The sets count a key once, however many rows use it, and "sum" and "setcool" are counted in
    // neither. Adding the first use of an effect, or removing the last, means changing these
    // totals.
    EXPECT_EQ(numeric.size(), 60U);
    EXPECT_EQ(special.size(), 76U);
    EXPECT_THAT(summons, testing::UnorderedElementsAre("mg", "imp", "skel", "cover", "dl", "doom", "dugg", "ggok",
                                                       "wagat", "wabomb", "waFF"));
}

TEST(SkillTable, EffectsCanWorkOnTheirTargets) {
    for (const std::string& code : FilledCells(Skills(), "code")) {
        SCOPED_TRACE(code);
        const Skill skill = *Find(code);
        const bool hits = skill.damagePercent > 0 || skill.magicDamagePercent > 0;
        const bool atEnemies = IsOneOf(skill.target, {Target::Targetted, Target::AllEnemy, Target::BackEnemy,
                                                      Target::SecondEnemy, Target::AllEnemyExceptFront});
        const bool harms = hits || skill.taunt > 0 || skill.stun > 0 || skill.perTurnMagicDamage > 0 ||
                           skill.specialEffect == "ignite" || skill.specialEffect == "break";
        const bool helps = skill.shield + skill.shield2 + skill.shield3 + skill.attackUp + skill.magicAttackUp +
                               skill.speedUp + skill.defenseUp + skill.gaugeUp + skill.recoveryPercent >
                           0;
        // Read this as "if it harms, it aims at enemies". Together with the next line it also
        // rules out a skill that both harms and helps, as the two demand opposite targets.
        EXPECT_TRUE(!harms || atEnemies);
        EXPECT_TRUE(!helps || (!atEnemies && skill.target != Target::None));
        EXPECT_TRUE(skill.additionalDamageOnHit == 0 || hits);
        // Damage and duration go together: one without the other fails, in either direction.
        EXPECT_EQ(skill.perTurnDamage > 0, skill.perTurnDamageDuration > 0);
        EXPECT_EQ(skill.perTurnMagicDamage > 0, skill.perTurnMagicDamageDuration > 0);
        if (skill.healPercent > 0 || skill.energy > 0) {
            EXPECT_TRUE(IsOneOf(skill.target, {Target::Self, Target::AllAlly, Target::LowHpAlly})) << "never cast";
        }
    }
}

TEST(SkillTable, DescriptionsStateTheRowsNumbers) {
    for (int row = 1; row < Skills().LineSize(); ++row) {
        for (const char* column : {"스킬설명", "EnglishDesc", "JapaneseDesc", "ChineseDesc", "SpanishDesc"}) {
            const std::string& description = Skills().Cell(row, column);
            EXPECT_NE(description, "") << Skills().Cell(row, 0);
            EXPECT_EQ(description.find_first_of("[]{}"), std::string::npos) << description;
            for (const auto& [key, value] : Effects(Skills().Cell(row, "스킬효과"))) {
                // Special effects have no value and "max" is not a number, so neither is looked
                // for in the text.
                if (TryParseInt(value)) {
                    // The number must not touch another digit: 5 is found in "5%" but not in "15%"
                    // or "50".
                    EXPECT_THAT(description, testing::ContainsRegex("(^|[^0-9])" + value + "([^0-9]|$)")) << key;
                }
            }
        }
    }
}

TEST(SkillTable, HasTheSkillsThatTheGameNames) {
    // The adjacent literals join into one string, so the comma that closes each line but the last
    // keeps two names from merging. Names may contain spaces, which is why the comma alone
    // separates them.
    constexpr std::string_view Named =
        "자가 치유,골렘 소환,임프 소환,고양,은신,속성 부여 : 화염,페더 부스터,소용돌이,박살내기,휩쓸기,유성우,헬파이어,"
        "화염지대,피의 저주,빙정폭발,냉각지대,회피기동,화염구,화염 숨결,점화,치유의 물결,힐,얼리기,오라 볼트,가르기,"
        "방패 올리기,머리 부수기,진군,수호자의 일격,분쇄,헤드샷,꿰뚫기,화염 채찍,화염격,작열 광선,얼음 송곳,급속 냉각,"
        "빛의 수호,재활성화,절개,찢어발기기,동맥 절단,습격,암습,파열,파워샷,치유의 기도";
    for (const std::string& code : Split(Named, ",")) {
        // Checking them all first lets the lines below dereference the results without further
        // tests.
        ASSERT_TRUE(Find(code)) << code;
    }
    EXPECT_EQ(Find("치유의 기도")->specialEffect, "chigi");
    EXPECT_EQ(Find("골렘 소환")->summon, "mg");
    EXPECT_EQ(Find("임프 소환")->summon, "imp");
    EXPECT_NE(Find("작열 광선")->effect, Skill::SkillEffect::None);
    EXPECT_NE(Find("파워샷")->effect, Skill::SkillEffect::None);
}

TEST(SkillTable, EveryClassShowsThreeOfItsSkillsAtCreation) {
    // The prefixes pair with PlayerClasses by position, so the two lists must keep the same order
    // and length. Index 0 gives "w_skill1" to "w_skill3".
    const auto prefixes = Split("w r h p cr e c hl", " ");
    for (std::size_t index = 0; index < PlayerClasses.size(); ++index) {
        for (const char* suffix : {"_skill1", "_skill2", "_skill3"}) {
            const std::string code = prefixes[index] + suffix;
            const SkillPtr skill = Find(code);
            ASSERT_TRUE(skill) << code;
            EXPECT_EQ(skill->skillClass, PlayerClasses[index]) << code;
            EXPECT_TRUE(Skills().IsMonsterOnly(Skills().SearchCode(code))) << code << " would get a second button";
        }
    }
}

}  // namespace
}  // namespace quorvane
