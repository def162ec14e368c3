/*
 * Calls the server functions that create, edit, promote and delete characters, and checks the
 * stored player after them. Tests usually write a starting state straight into the player,
 * bypassing the rules, then send a slash-separated parameter and read back a copy. Many place a
 * refusal just beside a success, one coin, level or item apart, so that only the rule in question
 * can decide. State carries over from call to call within a test, so the order of the lines is
 * part of what is checked.
 */
#include <set>

#include <fmt/format.h>

#include "data/character_rules.hpp"
#include "data/growth.hpp"
#include "data/naming.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Class = Skill::Class;
using Edit = std::function<void(Character&)>;

/// The codes of the skills of one class and tier.
std::vector<std::string> SkillsOf(Class skillClass, int tier) {
    const Tables& tables = SharedContent()->tables;
    std::vector<std::string> codes;
    // Row 0 is skipped, and so are codes that yield no skill. The codes keep the table's order, so
    // at(0) and at(1) are two different rows.
    for (int row = 1; row < tables.skillListDB.LineSize(); ++row) {
        const SkillPtr skill = tables.skillListDB.GetSkta(tables.skillListDB.Cell(row, 0), tables.language);
        if (skill && skill->skillClass == skillClass && skill->skillRequireClassLevel == tier) {
            codes.push_back(skill->name);
        }
    }
    return codes;
}

class CharacterFunctions : public FunctionTest {
protected:
    // Returns a copy, so changing it does not touch the stored player. ChangeFirst is the way to
    // do that.
    Character First() { return *Stored().characters.at(0); }

    void ChangeFirst(const Edit& edit) {
        Prepare([&](Player& player) { edit(player.CharacterAt(0)); });
    }
    void SetLevel(int level) {
        ChangeFirst([=](Character& character) { character.level = level; });
    }
    // Adds characters directly, with no gold or room check, and does nothing if the roster is
    // already that large.
    void GrowRosterTo(std::size_t size) {
        Prepare([=](Player& player) {
            while (player.Data().characters.size() < size) {
                player.AddCharacter("Extra", Character::Race::Elf, Class::Rogue);
            }
        });
    }
    // Applies the edit to a copy and writes it as a "ChangeStat" parameter for character 0.
    // Nothing is sent or stored until the caller does so.
    std::string Edited(const Edit& edit) {
        Character character = First();
        edit(character);
        return CharacterRules::ChangeStatParameter(character, 0);
    }
};

TEST_F(CharacterFunctions, TheTutorialsFormMakesOnlyAFirstCharacter) {
    Refuses("NewUserData", "Tester/Human/Warrior");
    // The three-part form is refused while a character exists, so the roster is emptied before it
    // is tried again.
    Prepare([](Player& player) { player.Data().characters.clear(); });
    Succeeds("NewUserData", "Саша/Human/Warrior");
    EXPECT_EQ(First().name, "Саша");
    EXPECT_EQ(Calculator::GetRemainStatPoint(First()), 3);
}

TEST_F(CharacterFunctions, CreationChecksClassStoneGoldAndRoom) {
    for (const char* refused : {"Cat/Elf/Hunter/False", "Cat/Elf/Rogue/True", "Cat/None/Rogue/False",
                                "Cat/Elf/ForMonster/False", "<b>/Elf/Rogue/False"}) {
        Refuses("NewUserData", refused);
    }
    Rejects("NewUserData", "Cat/Gnome/Rogue/False");

    Prepare([](Player& player) { player.Data().clearedStage = Value("AnotherUnlock"); });
    Hold("createStone", 1);
    // One short of the 500 taken further down for a character made without a stone, so the success
    // shows that the stone's route does not ask for that price.
    Hold(Resource::Gold, 499);
    // The space at the end of the name must be gone from the stored character.
    Succeeds("NewUserData", "Sidney /Orc/Holy/True");
    const Character made = *Stored().characters.at(1);
    EXPECT_EQ(std::tie(made.name, made.holy, made.isCreateStone), std::tuple("Sidney", 1, true));
    EXPECT_EQ(Stored().itemList.createStone, 0);

    GrowRosterTo(5);
    Refuses("NewUserData", "Cat/Elf/Rogue/False");
    Hold(Resource::Gold, 1000);
    Succeeds("NewUserData", "Cat/Elf/Rogue/False");
    EXPECT_EQ(Stored().money, 500);
    // The 500 gold left would pay for one more at the same price, so this refusal comes from the
    // full roster.
    GrowRosterTo(150);
    Refuses("NewUserData", "Cat/Elf/Rogue/False");
}

TEST_F(CharacterFunctions, EveryRandomNameIsAccepted) {
    // Repeated draws collapse, so each distinct name is checked once.
    std::set<std::string> names;
    for (int draw = 0; draw < 20'000; ++draw) {
        names.insert(Calculator::RandomName());
    }
    for (const std::string& name : names) {
        EXPECT_EQ(CharacterRules::NameRefusal(Trim(name)), "") << name;
    }
}

TEST_F(CharacterFunctions, DeletionSparesTheLastTheEquippedAndTheDefenders) {
    Refuses("DeleteCharacter", "0");
    GrowRosterTo(3);
    // Each character gets one tie: 0 wears a ring, 1 stands in the arena defence, and 2 is only in
    // a sortie preset beside 0. The first two ties block deletion, while the preset does not.
    Prepare([](Player& player) {
        player.CharacterAt(0).ring = EquipmentData::GetEquipmentData("ring1", 0, false, SharedContent()->tables);
        player.Data().arenaDefenseDeck[2] = player.CharacterAt(1).id;
        player.Data().sortiePreset = {{player.CharacterAt(2).id, player.CharacterAt(0).id}};
    });
    Refuses("DeleteCharacter", "0");
    Refuses("DeleteCharacter", "1");
    // Three characters have indices 0 to 2, so this one is past the end.
    Rejects("DeleteCharacter", "3");
    Succeeds("DeleteCharacter", "2");
    EXPECT_EQ(Stored().characters.size(), 2);
    // Deleting a character also takes its id out of the presets, leaving the other member in
    // place.
    EXPECT_THAT(Stored().sortiePreset.at(0), ElementsAre(First().id));
}

TEST_F(CharacterFunctions, ASaveStoresEveryFieldAndMayLowerThem) {
    const std::string skill = SkillsOf(Class::Warrior, 2).at(0);
    SetLevel(20);
    ChangeFirst([&](Character& character) { character.usableSkills = {skill}; });
    // Owning this face is what lets the save below use "4 (7)".
    Prepare([](Player& player) { player.AddFace("d7"); });
    const std::string fresh = Edited([](Character&) {});
    const std::string built = fmt::format(
        R"(2/3/4/5/6/8/Back/Haste/Ninth/Heal/3/0/0/0/0/0/0/1/0/Ada/1 (2)/4 (7)/InOrder/Careless/["{}"])", skill);
    // The built form goes first and the plain one second, so the second save has to lower what the
    // first raised. Writing the stored character out again must give the very text that was sent,
    // which catches a field that is dropped or misplaced.
    for (const std::string& parameter : {built, fresh}) {
        EXPECT_THAT(Succeeds("ChangeStat", parameter), ElementsAre("reload"));
        EXPECT_EQ(CharacterRules::ChangeStatParameter(First(), 0), parameter);
    }
}

TEST_F(CharacterFunctions, ASaveThatBreaksARuleIsRefused) {
    const auto low = SkillsOf(Class::Warrior, 1);
    const auto top = SkillsOf(Class::Warrior, 5);
    GrowRosterTo(2);
    Prepare([&](Player& player) {
        player.AddFace("d7");
        // Another character already wears this copy, which the last fault in the list relies on.
        player.CharacterAt(1).faceReal = "4 (7)";
        Character& character = player.CharacterAt(0);
        character.level = 22;
        character.name = "Саша";
        character.usableSkills = {low.at(0), top.at(0), top.at(1)};
    });
    const auto equip = [](int points, const std::vector<std::string>& skills) {
        // Captures by value, because the returned edit is run after the arguments of this call are
        // gone.
        return [=](Character& c) {
            c.warrior = points;
            c.skills = skills;
        };
    };
    // Each edit breaks one rule. All of them start from the same stored character, since a refused
    // save changes nothing and faults do not add up.
    const std::vector<std::pair<const char*, Edit>> faults{
        {"a stat of 0", [](Character& c) { c.luck = 0; }},
        {"a stat point too many", [](Character& c) { c.luck = 26; }},
        {"a class point too many", [](Character& c) { c.rogue = 5; }},
        {"three classes", [](Character& c) { c.rogue = c.holy = 1; }},
        {"no main class", [](Character& c) { c.warrior = 0; }},
        {"healing without the class", [](Character& c) { c.basicAttack = Character::BasicAttackType::Heal; }},
        {"no attack", [](Character& c) { c.basicAttack = Character::BasicAttackType::NotAttack; }},
        {"an unlearned skill", equip(1, {low.at(1)})},
        {"an unknown skill", equip(1, {"nothing"})},
        {"a skill twice", equip(1, {low[0], low[0]})},
        {"the top tier without a stone", equip(5, {top[0]})},
        {"a bad new name", [](Character& c) { c.name = "A B"; }},
        {"an unowned portrait", [](Character& c) { c.face = "5 (1)"; }},
        {"no portrait at all", [](Character& c) { c.face = "1 (999)"; }},
        {"a copy in use", [](Character& c) { c.faceReal = "4 (7)"; }},
    };
    for (const auto& [fault, edit] : faults) {
        SCOPED_TRACE(fault);
        Refuses("ChangeStat", Edited(edit));
    }
    // The two stats sum to 4,000,000,000, which would wrap to -294,967,296 in 32 bits and could
    // pass for a small total.
    Rejects("ChangeStat", Edited([](Character& c) { c.luck = c.wisdom = 2'000'000'000; }));
    Rejects("ChangeStat", Edited([](Character&) {}) + "x");

    // The portrait may be one that another character wears as its faceReal, for only that second
    // field claims the copy.
    Succeeds("ChangeStat", Edited([](Character& c) { c.face = "4 (7)"; }));
    ChangeFirst([](Character& c) { c.isCreateStone = true; });
    // With the stone in place, the top tier still needs a fifth class point, and two skills of
    // that tier are too many even then.
    Refuses("ChangeStat", Edited(equip(4, {top[0]})));
    Refuses("ChangeStat", Edited(equip(5, {top[0], top[1]})));
    SetLevel(1);
    Refuses("ChangeStat", Edited(equip(1, {low[0]})));
    SetLevel(22);
    // One top skill beside a low one is accepted at level 22, while the low one alone was refused
    // at level 1.
    Succeeds("ChangeStat", Edited(equip(5, {top[0], low[0]})));
}

TEST_F(CharacterFunctions, FruitsAreEatenUpToTheirCaps) {
    for (const CharacterRules::Fruit& fruit : CharacterRules::Fruits) {
        SCOPED_TRACE(fruit.function);
        EXPECT_THAT(Refuses(fruit.function, "0"), ElementsAre("no item"));
        Hold(fruit.itemCode, 2);
        // Starts one below the cap, so a single fruit reaches it. Here raises is a pointer to the
        // member that the fruit changes.
        ChangeFirst([&](Character& character) { character.*fruit.raises = fruit.cap - 1; });
        EXPECT_THAT(Succeeds(fruit.function, "0"), ElementsAre("reload"));
        EXPECT_EQ(First().*fruit.raises, fruit.cap);
        EXPECT_EQ(Stored().itemList.GetItemCount(fruit.itemCode), 1);
        // One fruit is still held, so the cap is the reason and not a lack of fruit.
        EXPECT_THAT(Refuses(fruit.function, "0"), ElementsAre("can't use more"));
    }
}

TEST_F(CharacterFunctions, APaidResetOnlyTakesTheGold) {
    // The reset costs 200: 399 leaves 199, which is one too few for a second. Its empty answer,
    // without "reload", fits a call that only takes gold.
    Hold(Resource::Gold, 399);
    EXPECT_THAT(Succeeds("InitStatPurchaseMoney"), IsEmpty());
    EXPECT_EQ(Stored().money, 199);
    Refuses("InitStatPurchaseMoney");
}

TEST_F(CharacterFunctions, PromotionNeedsItsGateAndAStoneAndHappensOnce) {
    // Two stones are held so that the first refusal can only come from the gate, and the one after
    // promotion only from its having happened already.
    Hold("createStone", 2);
    Refuses("UseCreateStone", "0");
    Prepare([](Player& player) { player.Data().clearedQuest = Value("promoteUnlock"); });
    EXPECT_THAT(Succeeds("UseCreateStone", "0"), ElementsAre("reload"));
    EXPECT_TRUE(First().isCreateStone);
    EXPECT_EQ(Stored().itemList.createStone, 1);
    Refuses("UseCreateStone", "0");
    GrowRosterTo(2);
    // The second character has not been promoted and the gate is open, so only the missing stone
    // is left to refuse it.
    Hold("createStone", 0);
    Refuses("UseCreateStone", "1");
}

TEST_F(CharacterFunctions, ClassAndRaceChangeForCrystals) {
    ChangeFirst([](Character& character) {
        character.level = 20;
        character.holy = 2;
        character.basicAttack = Character::BasicAttackType::Heal;
        character.skills = character.usableSkills = {SkillsOf(Class::Holy, 1).at(0)};
    });
    Hold(Resource::Crystal, 2 * Value("ChangeClassCrystalCost"));
    // The character already is a human warrior, so neither change would alter anything.
    Refuses("ChangeClass", "0/Warrior");
    Refuses("ChangeClass", "0/ForMonster");
    Refuses("ChangeRace", "0/Human");
    Succeeds("ChangeClass", "0/Hunter");
    Succeeds("ChangeRace", "0/DarkElf");
    Refuses("ChangeClass", "0/Rogue");
    Refuses("ChangeRace", "0/Orc");

    const Character changed = First();
    EXPECT_EQ(std::tie(changed.mainClass, changed.race), std::tuple(Class::Hunter, Character::Race::DarkElf));
    // A class change clears the points of the other classes and gives one in the new class:
    // warrior 1 and holy 2 become 0, and hunter becomes 1. Healing falls back to the normal hit
    // and the equipped skills are taken off, but the learned ones stay.
    EXPECT_EQ(std::tie(changed.warrior, changed.hunter, changed.holy), std::tuple(0, 1, 0));
    EXPECT_EQ(changed.basicAttack, Character::BasicAttackType::NormalHit);
    EXPECT_THAT(changed.skills, IsEmpty());
    EXPECT_EQ(changed.usableSkills.size(), 1);
}

TEST_F(CharacterFunctions, EachAwakeningTakesItsOwnStone) {
    // A stone is in hand, so the refusal comes from the level.
    Hold("awkSton", 1);
    Refuses("Awaken", "0");
    SetLevel(Value("awakenUnlock"));
    // The list's order is the order of awakening. One of the current stones is left after each
    // success, so the refusal that follows shows it does not serve twice.
    for (const std::string_view stone : CharacterRules::AwakenStones) {
        Hold(stone, 2);
        EXPECT_THAT(Succeeds("Awaken", "0"), ElementsAre("awkSuccess", "reload"));
        EXPECT_EQ(Stored().itemList.GetItemCount(stone), 1);
        Refuses("Awaken", "0");
    }
    EXPECT_EQ(First().awaken, 4);
}

TEST_F(CharacterFunctions, ARollFillsEveryOpenSlotAtThePriceOfTheHighest) {
    // One fruit for each of the four rolls that succeed. The refused tries in between must use
    // none.
    Hold("talentFruit", 4);
    SetLevel(Value("tal1") - 1);
    Refuses("RollTalents", "0");
    for (int slots = 1; slots <= 4; ++slots) {
        // The price is that of the highest open slot alone, not a sum over the slots. One gold
        // less is refused, and the exact price leaves 0.
        const int price = Value(fmt::format("tal{}Gold", slots));
        SetLevel(Value(fmt::format("tal{}", slots)));
        Hold(Resource::Gold, price - 1);
        Refuses("RollTalents", "0");
        Hold(Resource::Gold, price);
        Succeeds("RollTalents", "0");
        const std::vector<Talent> talents = First().talentList;
        // A set drops repeats, so its size equals the slot count only if every open slot holds a
        // different talent.
        EXPECT_EQ(std::set(talents.begin(), talents.end()).size(), slots);
        EXPECT_EQ(Stored().money, 0);
    }
    Hold(Resource::Gold, 1000);
    // The four fruits are gone by now, so gold alone does not buy another roll.
    Refuses("RollTalents", "0");
}

TEST_F(CharacterFunctions, ScrollsArePricedByTheServerAndUseTheBestTalent) {
    SetLevel(40);
    // Only the better bonus counts: 15 percent, not 8 and 15 together. If three scrolls were worth
    // 300, they would give 300 * 115 / 100 = 345.
    ChangeFirst([](Character& character) { character.talentList = {Talent::Exp8, Talent::Exp15}; });
    Hold("expScroll2", 4);
    Hold(Resource::Gold, 3 * Value("neGSc2"));
    // Four scrolls are held but gold only for three, and the 999 sent at the end does not change
    // that.
    Refuses("UseExpScroll", "0/2/4/0/999");
    // A count of the largest 32-bit value would overflow if multiplied by the price in 32 bits,
    // and must still be refused.
    Refuses("UseExpScroll", "0/5/2147483647/0/0");
    Rejects("UseExpScroll", "0/2/0/0/0");
    Rejects("UseExpScroll", "0/6/1/0/0");
    EXPECT_THAT(Succeeds("UseExpScroll", "0/2/3/0/0"), ElementsAre("reload"));
    EXPECT_EQ(First().exp, 3 * Value("scroll2") * 115 / 100);
    EXPECT_EQ(Stored().money, 0);
    EXPECT_EQ(Stored().itemList.expScroll2, 1);

    Hold("expScroll5", 100);
    Hold(Resource::Gold, 100 * Value("neGSc5"));
    Succeeds("UseExpScroll", "0/5/99/0/0");
    EXPECT_EQ(First().level, 50);
    // One scroll and the gold for it are left, so it is level 50 that stops this use.
    Refuses("UseExpScroll", "0/5/1/0/0");
}

}  // namespace
}  // namespace quorvane::server
