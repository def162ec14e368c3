/*
 * Learns, equips, reorders and resets skills through the skill panel, then restarts the game to
 * see what the server kept. Each test shapes the hero in the callback of StartAs, because levels,
 * points and money decide which refusals can be reached. A skill passes through two lists:
 * learning adds it to usableSkills, and a further tap equips it in skills. Checks before the
 * restart read the running game, those after it what was saved.
 */
#include <gmock/gmock.h>

#include "characters/skills/skill_button.hpp"
#include "data/growth.hpp"
#include "data/skill_rules.hpp"
#include "server/player.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Class = Skill::Class;

class SkillJourney : public Journey {
protected:
    void OpenSkills() {
        Tap("PartButton2");
        Tap("CharactersButton");
        Tap("CharacterSkillButton");
        WaitFor("SkillPanel");
    }

    static Node Group(Class skillClass) { return Named(fmt::format("ClassGroup {}", EnumName(skillClass))); }

    // Finds a button by its class, its tier and its place in the tier's row, counted from 0.
    static Node ButtonOf(Class skillClass, int tier, int place = 0) {
        return Group(skillClass).Child(fmt::format("LevelSkillGroup {}/buttons", tier)).ChildAt(place);
    }

    static std::string CodeOf(Node button) { return button.Get<SkillButton>().skill->name; }

    // Child 0 of the list is not a row, so row 0 is child 1. ShownOrder leaves the same child out
    // of its count.
    static Node UsedRow(int place) { return Objects::usedSkillListViewContents.ChildAt(place + 1); }

    // Reads the order from the rows on the screen, so it can be held against the hero's own list.
    static std::vector<std::string> ShownOrder() {
        std::vector<std::string> codes;
        for (int place = 0; place < Objects::usedSkillListViewContents.ChildCount() - 1; ++place) {
            codes.push_back(CodeOf(UsedRow(place)));
        }
        return codes;
    }

    void Reach(Node node) {
        ScrollTo(node);
        Tap(node);
    }

    // Works only for a skill that is not yet learned and can be paid for, since it waits for the
    // purchase panel to close after the server's answer.
    void Learn(Node button) {
        Reach(button);
        Tap("SkillPurchaseButton");
        Settle();
        WaitUntilGone("SkillPurchasePanel");
    }
};

TEST_F(SkillJourney, ANewcomerLearnsAndEquipsAFirstSkill) {
    // The money covers two skills at 10 each: 25 becomes 15, then 5, which is too little for the
    // third.
    StartAs(saves::Fresh, [](server::Player& player) {
        player.CharacterAt(0).level = 2;
        player.Data().money = 25;
    });
    OpenSkills();
    for (int page = 1; page <= 3; ++page) {
        Shot(fmt::format("skills-introduction-{}", page));
        Tap("skillTutorial");
    }
    EXPECT_FALSE(Sees(Group(Class::Rogue)));
    Tap(ButtonOf(Class::Warrior, 2));
    // Japanese puts the level inside its sentence, where the others lead with it.
    std::string reason = Localize::Get("레벨요구");
    const std::size_t place = reason.find("{}");
    ExpectNoticeText(place == std::string::npos ? "7 " + reason : reason.replace(place, 2, "7"));
    // A locked skill is not learned, but it can be looked at.
    LongPress(ButtonOf(Class::Warrior, 2));
    WaitFor("SkillInfoPanel");
    EXPECT_EQ(Objects::skillInfoNameText.GetText(),
              ButtonOf(Class::Warrior, 2).Get<SkillButton>().skill->GetNameLanguage());
    EXPECT_FALSE(Sees("SkillPurchasePanel"));
    Shot("skill-information-locked");
    Back();
    // A tap on a class header spends a point, and this hero has none to spend.
    Tap(Group(Class::Warrior).Child("header"));
    ExpectNotice("스킬포인트부족");

    const Node first = ButtonOf(Class::Warrior, 1);
    LongPress(first);
    WaitFor("SkillInfoPanel");
    EXPECT_FALSE(Sees("SkillPurchasePanel"));
    Shot("skill-information");
    Back();

    // A double click buys once, and so does a call that is sent again because its answer was lost.
    Network().Inject("PurchaseSkill", Fault::LoseAnswer);
    Tap(first);
    WaitFor("SkillPurchasePanel");
    Shot("skill-purchase");
    Tap("SkillPurchaseButton");
    Objects::skillPurchaseButton.Click();
    WaitUntil([] { return !Hero().usableSkills.empty(); });
    // The two calls are the first one, whose answer was lost, and its repetition. A third would
    // mean that the second click had bought as well, and the money shows that the repetition was
    // not charged.
    EXPECT_EQ(Network().CountSent("PurchaseSkill"), 2);
    EXPECT_EQ(Game::player->money, 15);
    // Buying does not equip: the skill stays out of this list until its button is tapped again.
    EXPECT_THAT(Hero().skills, IsEmpty());

    Tap(first);
    const Node second = ButtonOf(Class::Warrior, 1, 1);
    Learn(second);
    // The first skill already fills the only slot, so the second is learned but cannot be
    // equipped.
    Tap(second);
    ExpectNotice("스킬슬롯부족");
    Tap(ButtonOf(Class::Warrior, 1, 2));
    Tap("SkillPurchaseButton");
    ExpectNotice("돈부족");
    Back();

    // Brings out the classes that the panel hid at first, such as the Rogue group that could not
    // be seen above.
    Tap("ViewMyClassButton");
    EXPECT_EQ(Group(Class::Rogue).Child("header/titleText").GetText(), "????");
    Tap(Group(Class::Rogue).Child("header"));
    ExpectNotice("스테이지클리어2");
    Shot("skills-locked");

    const std::string code = CodeOf(first);
    Tap("SkillPanel/CloseButton");
    Settle();
    Restart();
    EXPECT_THAT(Hero().skills, ElementsAre(code));
    EXPECT_EQ(Hero().usableSkills.size(), 2U);
    EXPECT_EQ(Game::player->money, 5);
}

TEST_F(SkillJourney, ClassPointsGoToTwoClassesAndGateTheSkills) {
    StartAs(saves::Level50, [](server::Player& player) {
        // Sets up a hero with one starting class point and one extra point, who already knows all
        // player skills. Taps on skills therefore equip them and never lead to a purchase.
        Character& hero = player.CharacterAt(0);
        hero.InitSkillPoint();
        hero.isCreateStone = true;
        hero.addSkillPoint = 1;
        hero.usableSkills = SkillRules::PlayerSkills(server::SharedContent()->tables);
    });
    OpenSkills();
    // The same button is refused here and accepted after the loop, so it is the class points that
    // open the tier.
    Tap(ButtonOf(Class::Warrior, 5));
    ExpectNotice("클래스안맞음");
    // The hero begins with one warrior point. The taps for 2 to 5 raise it, and the tap for 6
    // meets the maximum.
    for (int point = 2; point <= 6; ++point) {
        Tap(Group(Class::Warrior).Child("header"));
    }
    ExpectNotice("클래스최대임");
    Tap(ButtonOf(Class::Warrior, 5));
    Tap(ButtonOf(Class::Warrior, 5, 1));
    ExpectNotice("5단스킬중복불가");

    Tap("ViewMyClassButton");
    Reach(Group(Class::Hunter).Child("header"));
    // Warrior and Hunter are already chosen, so a third class is refused and Rogue stays at 0.
    Reach(Group(Class::Rogue).Child("header"));
    ExpectNotice("클래스세개불가");
    Tap("ViewMyClassButton");
    Tap(ButtonOf(Class::Hunter, 1));
    Tap("ConfirmUseSkillButton");
    Settle();

    Restart();
    EXPECT_THAT((std::vector{Hero().warrior, Hero().hunter, Hero().rogue}), ElementsAre(5, 1, 0));
    // The two are the first warrior skill of tier 5 and the hunter skill. The second of tier 5 was
    // refused.
    EXPECT_EQ(Hero().skills.size(), 2U);
}

TEST_F(SkillJourney, APaidResetIsSavedAtOnce) {
    StartAs(saves::Level30, [](server::Player& player) {
        // Five invested points and a healing basic attack give the reset something to undo.
        // Afterwards one point remains and the attack is the normal hit again.
        player.CharacterAt(0).warrior = 4;
        player.CharacterAt(0).holy = 1;
        player.CharacterAt(0).basicAttack = Character::BasicAttackType::Heal;
    });
    const PlayerData before = Stored();
    OpenSkills();
    Tap("InitSkillPointsButton");
    Tap("AdOrMoneyPanel/GoldButton");
    ExpectNotice("스초완료");
    Settle();

    // The panel is still open, so nothing but the reset itself can have saved the change.
    Restart();
    EXPECT_EQ(Game::player->money, before.money - Calculator::GetIntVariousData("AdGold"));
    EXPECT_EQ(Calculator::GetInvestSkillPointCount(Hero()), 1);
    EXPECT_EQ(Hero().basicAttack, Character::BasicAttackType::NormalHit);
    EXPECT_THAT(Hero().skills, IsEmpty());
    // A reset empties the equipped list but keeps what was learned.
    EXPECT_EQ(Hero().usableSkills, before.characters[0]->usableSkills);
}

TEST_F(SkillJourney, DraggingReordersAndRemovesSkills) {
    // Seven skills are learned and five of them equipped, which leaves rows enough to move two and
    // remove two.
    StartAs(saves::Level30, [](server::Player& player) {
        player.CharacterAt(0).warrior = 3;
        player.CharacterAt(0).holy = 2;
        const Tables& tables = server::SharedContent()->tables;
        std::vector<std::string> skills = SkillRules::PlayerSkills(tables);
        player.CharacterAt(0).usableSkills.assign(skills.begin(), skills.begin() + 7);
        player.CharacterAt(0).skills.assign(skills.begin(), skills.begin() + 5);
    });
    OpenSkills();
    Advance(1);
    Shot("skills");
    const std::vector<std::string> was = Hero().skills;
    ASSERT_EQ(was.size(), 5U);
    // Canvas y grows upwards, so the distance from row 1 up to row 0 is positive and a negative
    // drag moves a row down.
    const float pitch = UsedRow(0).CanvasRect().y - UsedRow(1).CanvasRect().y;

    // Six tenths of a row is too short to change places, and must not mark the hero as changed
    // either.
    Drag(UsedRow(2), {0, -0.6F * pitch});
    EXPECT_FALSE(Hero().changedStatPointOrSkillPoint);
    // One and a half rows move the skill by one place, so the order becomes 0, 1, 3, 2, 4.
    Drag(UsedRow(2), {0, -1.5F * pitch});
    EXPECT_THAT(Hero().skills, ElementsAre(was[0], was[1], was[3], was[2], was[4]));
    // Row 4 goes to the top, giving 4, 0, 1, 3, 2. Pulling row 1 out sideways then removes 0, and
    // the delete button on the new row 1 removes 1, which leaves 4, 3, 2.
    Drag(UsedRow(4), {0, 4.3F * pitch});
    Drag(UsedRow(1), {-700, 0});
    Tap(UsedRow(1).Child("DeleteButton"));
    EXPECT_THAT(ShownOrder(), ElementsAre(was[4], was[3], was[2]));
    EXPECT_FALSE(Sees("DraggedSkill"));

    Back();
    Settle();
    Restart();
    EXPECT_THAT(Hero().skills, ElementsAre(was[4], was[3], was[2]));
}

}  // namespace
}  // namespace quorvane
