/*
 * Plays through the character panel the way a user would, with taps, typing and key presses, then
 * compares the widgets with the player data behind them. A test begins with StartAs, often with a
 * callback that adjusts the chosen save, opens the panel, acts, and in most cases calls Restart to
 * see what was really stored. Edits to stats, behaviour, names and portraits are marked by
 * changedStatPointOrSkillPoint and go out when the panel closes or ConfirmStatButton is tapped.
 * Network() counts requests, takes the connection away or injects a fault into a named request, so
 * that a save, a refusal and a lost answer can be told apart.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using server::Player;

// Adds the steps that the tests below share. The helpers wait for a window to come or go before
// they return, so the next tap does not land on a window that is still closing.
class Characters : public Journey {
protected:
    void Open() {
        Tap("PartButton2");
        Tap("CharactersButton");
        WaitFor("CharactersPanel");
    }
    // Leaving the panel is also what saves pending edits, so Settle comes last to let that work
    // finish before a test looks at the result.
    void Close() {
        Tap("CloseButton-CharactersPanel");
        WaitUntilGone("CharactersPanel");
        Settle();
    }
    // Suits only entries that close the mini menu themselves. An entry that is refused leaves the
    // menu open and this would wait in vain, which is why the deletion test taps through its first
    // attempt by hand.
    void Menu(const char* entry) {
        Tap("MiniMenuButton");
        Tap(entry);
        WaitUntilGone("MiniMenuPanel");
    }
    // Waits for the window first, because Back pressed too early would act on whatever lies
    // beneath it.
    void Dismiss(const char* window) {
        WaitFor(window);
        Back();
        WaitUntilGone(window);
    }
    void Picture(const char* window, const std::string& name) {
        WaitFor(window);
        Shot(name);
    }
    // Closes before restarting so that the edits are sent. What Hero() returns afterwards comes
    // from the reload and not from the edited objects.
    void CloseAndRestart() {
        Close();
        Restart();
    }

    // Child 0 of the list is not a character, so character 0 is child 1 and character 149 is child
    // 150.
    static Node Entry(int index) { return Named("CharactersViewContent").ChildAt(index + 1); }
    // Reads one row of the stat sheet. The key is the name of the row's node, and the text comes
    // from the row's Value child.
    static std::string Sheet(std::string_view key) {
        return Named("CDataScroll").Descendant(key).Child("Value").GetText();
    }
    static std::string TextOf(std::string_view window, std::string_view part) {
        return Named(window).Descendant(part).GetText();
    }
    // Takes just the six base stats of a character, by value, so that two sets can be compared in
    // one expectation.
    static BaseStats Stats(std::size_t index = 0) { return Hero(index); }
    // Fits StartAs as its callback. It puts the characters back to their initial stats, which
    // gives the stat test a known start whatever the save holds.
    static void ResetStats(Player& player) {
        for (const CharacterPtr& character : player.Data().characters) {
            character->InitStat();
        }
    }
};

// The stats of a character after a reset, with 1 in each of the six.
constexpr BaseStats AllOne{1, 1, 1, 1, 1, 1};

// Looks at the panel without editing anything, so closing it must send no ChangeStat, and opening
// it again must still show the character chosen last.
TEST_F(Characters, ThePanelShowsTheChosenCharacter) {
    StartAs(saves::Level50, [](Player& player) {
        Character& third = player.CharacterAt(2);
        third.level = 36;
        // Three twentieths of the maximum is 15%. The extra 1 makes up for the integer division,
        // which could otherwise leave the value just under 15% and show 14.
        third.exp = Character::GetMaxExp(36) * 3 / 20 + 1;
        third.InitStat();
        // Set after InitStat, which would put it back to 1. The level 36 character keeps points to
        // spend, and its entry shows the statPoint picture.
        third.intelligence = 26;
        third.isCreateStone = false;
        // Only this one of the two fruit bonuses is set, so the sheet must show its row and leave
        // out the row for added stat points.
        third.addSkillCount = 1;
        third.face = third.faceReal = "5 (6)";
        // A character without skills has skill points to spend, which gives entry 4 the skillPoint
        // picture.
        player.CharacterAt(4).skills.clear();
    });
    Open();
    EXPECT_EQ(Sheet("레벨"), "50");
    Tap(Entry(2));
    EXPECT_EQ(Sheet("레벨"), "36 (15%)");
    EXPECT_EQ(Entry(2).Get<Image>().GetSprite().Path(), "button2/statPoint");
    EXPECT_EQ(Entry(4).Get<Image>().GetSprite().Path(), "button2/skillPoint");
    ShotInEveryShape("characters");
    ScrollTo("FruitField");
    EXPECT_TRUE(Sees("FruitField/추가스킬개수"));
    EXPECT_FALSE(Sees("FruitField/추가스탯포인트"));
    Shot("characters-sheet");

    Tap("MyRaceButton");
    Picture("ViewRaceAbilityPanel", "characters-race-trait");
    Tap("ViewRaceAbilityPanel/AllRaceButton");
    Picture("BigPanel", "characters-all-traits");
    // BigPanel was opened from the race window and lies above it, so it has to go first.
    Dismiss("BigPanel");
    Dismiss("ViewRaceAbilityPanel");
    // Only the first element spells out std::pair. It fixes the element type of the list, and the
    // braces after it convert to that type.
    for (const auto& [opener, window] : {std::pair{"CharacterSkillButton", "SkillPanel"},
                                         {"CharacterEquipButton", "EquipPanel"},
                                         {"CharacterJewelButton", "JewelPanel"}}) {
        Tap(fmt::format("CharactersPanel/{}", opener));
        Dismiss(window);
    }
    Close();
    EXPECT_EQ(Network().CountSent("ChangeStat"), 0);
    Open();
    EXPECT_EQ(SetCharacterData::nowRenderIndex, 2);
}

// Edits two characters in one visit to the panel. Nothing may be sent while it is open, and
// closing it must send one ChangeStat for each of them.
TEST_F(Characters, StatsAreSpentUndoneAndResetAndEveryEditedCharacterIsSaved) {
    StartAs(saves::Level12, ResetStats);
    Open();
    Tap("DEXButtonObject/UpButton");
    Tap("ReturnStatButton");
    EXPECT_EQ(Stats(), AllOne);
    // Undoing the only edit also clears the mark, so a character that ends up as it began is not
    // saved.
    EXPECT_FALSE(Hero().changedStatPointOrSkillPoint);

    // Undoing the stats must not drop the other edit.
    Tap("Behaviour/haste");
    Tap("AutoInvestButton");
    EXPECT_EQ(Calculator::GetRemainStatPoint(Hero()), 0);
    Tap("ReturnStatButton");

    Tap(Entry(1));
    Tap("AutoInvestButton");
    Tap("InitStatButton");
    ExpectNotice("스탯초기화비용안내레벨20미만일때");
    EXPECT_FALSE(Sees("LUKButtonObject/UpButton/Step")) << "one point a press needs no mark";
    // The step starts at one point a press, and three taps bring it to ten.
    for (int step = 0; step < 3; ++step) {
        Tap("AddStatButton");
    }
    EXPECT_EQ(Named("LUKButtonObject/UpButton/Step").GetText(), "+10") << "each plus button shows what a press spends";
    Shot("characters-step");
    Tap("LUKButtonObject/UpButton");
    // LUK goes from 1 to 1 + 10 = 11, but CON only from 1 to 5 with the same step. A press can
    // therefore add less than the step it shows.
    Tap("CONButtonObject/UpButton");
    EXPECT_EQ(Network().CountSent("ChangeStat"), 0);

    Back();
    Settle();
    EXPECT_EQ(Network().CountSent("ChangeStat"), 2);
    Restart();
    EXPECT_EQ(Stats(0), AllOne);
    EXPECT_EQ(Hero(0).tendency, Character::Tendency::Haste);
    // CON is the fourth value and LUK the sixth.
    EXPECT_EQ(Stats(1), (BaseStats{1, 1, 1, 5, 1, 11}));
}

// The reset and the promotion take effect without ConfirmStatButton, so the panel is left open
// when the game restarts.
TEST_F(Characters, APaidResetIsSavedAtOnceAndAPromotionAddsPoints) {
    // Starts the character unpromoted, otherwise CreateStoneButton would not be offered.
    StartAs(saves::Level30, [](Player& player) { player.CharacterAt(0).isCreateStone = false; });
    // Read before the first tap, as the baseline for the price checked at the end.
    const int gold = Game::player->money;
    Open();
    Tap("InitStatButton");
    Picture("InitStatPointPanel", "characters-reset");
    Tap("InitStatPointPanel/GoldButton");
    WaitUntilGone("InitStatPointPanel");
    Settle();
    // Once the paid reset is saved, undo must lead back to the reset stats and not to those from
    // before the payment.
    Tap("ReturnStatButton");

    Tap("CreateStoneButton");
    Picture("CreateStoneConfirmPanel", "characters-promotion");
    Tap("CreateStoneConfirmPanel/Confirm");
    WaitUntilGone("CreateStoneButton");
    Restart();
    EXPECT_EQ(Stats(), AllOne);
    EXPECT_EQ(Game::player->money, gold - 200);
    // For level 30 this is 60 + 14 - 6 = 68, plus whatever addStatPoint holds.
    EXPECT_EQ(Calculator::GetRemainStatPoint(Hero()), 2 * 30 + 14 - 6 + Hero().addStatPoint);
}

// Sets the behaviour first on the panel itself and then through the separate windows, and reads
// the result from the parameter that a ChangeStat would carry.
TEST_F(Characters, BattleSettingsAreChosenOnThePanelOrInTheirWindows) {
    StartAs(saves::Level12);
    Open();
    Tap("Behaviour/heal");
    ExpectNotice("신성클래스투자필요");
    // A refused choice must not mark the character as changed.
    EXPECT_FALSE(Hero().changedStatPointOrSkillPoint);
    // Read before the change to the back row, since the expected value is worked out from it.
    const int speed = ParseInt(Sheet("speed"));
    Tap("Behaviour/back");
    // The division drops the fraction: a speed of 105 gives 7350 / 100 = 73.
    EXPECT_EQ(Sheet("speed"), std::to_string(speed * 70 / 100));
    EXPECT_EQ(Hero().temporaryTargeting, Character::Targeting::Back);
    Tap("Behaviour/InOrder");

    // Closing the panel in mid-movement must not jam the button.
    Tap("CalibrateButton");
    Back();
    WaitUntilGone("CharactersPanel");
    Open();
    Shot("characters-tactics");
    // The buttons that open these windows are tapped without another tap on CalibrateButton, so
    // the area must have come out open after the interrupted movement.
    for (const auto& [opener, window, choice] : {std::tuple{"ModifyAttackTypeButton", "ModifyAttackTypePanel", "shove"},
                                                 {"ModifyTendencyButton", "ModifyTendencyPanel", "composure"},
                                                 {"ModifyTargetButton", "ModifyTargetPanel", "second"},
                                                 {"SkillOrderHelp", "ModifySkillOrderPanel", "InOrder"},
                                                 {"SkillUseHelp", "ModifySkillEfficientPanel", "Careless"}}) {
        Tap(opener);
        Tap(fmt::format("{}/{}", window, choice));
        Shot(fmt::format("characters-{}", choice));
        Dismiss(window);
    }
    Tap("ModifySpeedButton");
    // A pull of 1000 to the left is meant to carry the handle to the end of its track, so the
    // exact distance does not matter.
    Drag("ModifySpeedPanel/Handle", {-1000, 0});
    Shot("characters-speed");
    Dismiss("ModifySpeedPanel");
    Tap("CalibrateButton");
    WaitUntilGone("ModifySpeedButton");

    Tap("ConfirmStatButton");
    Settle();
    // With everything saved there is nothing left to confirm, and the button no longer takes a
    // tap.
    EXPECT_FALSE(CanTap("ConfirmStatButton"));
    Restart();
    const std::string saved = CharacterRules::ChangeStatParameter(Hero(), 0);
    // Second, Composure, Shove, InOrder and Careless are the five choices of the loop, now read
    // back from the reloaded character. The whole parameter is printed on failure.
    EXPECT_TRUE(Contains(saved, "/Second/Composure/Ninth/Shove/") && Contains(saved, "/InOrder/Careless/")) << saved;
}

// RenameButton opens the field on the first tap and submits it on the second. Enter submits too.
TEST_F(Characters, ANewNameIsCheckedAndAFailedSaveIsKeptForLater) {
    StartAs(saves::Level12);
    Open();
    Tap(Entry(2));
    Tap("RenameButton");
    Type("CharacterNameField", "Two words");
    Tap("RenameButton");
    ExpectNotice("특수문자공백사용불가");
    // The name with a space is thrown away, and the field returns to the name the character
    // already has.
    EXPECT_EQ(Objects::characterNameField.GetText(), Hero(2).name);

    Tap("RenameButton");
    Type("CharacterNameField", "가나다라마바사아");
    PressKey(Key::Enter);
    EXPECT_TRUE(Contains(Entry(2).GetText(), "가나다라마바사아"));
    // Renaming must not move the selection to another character.
    EXPECT_EQ(SetCharacterData::nowRenderIndex, 2);
    Shot("characters-long-name");

    Network().SetOffline(true);
    Tap("ConfirmStatButton");
    // The mark has to be there after the failed attempt, because closing the panel sends again
    // only what is still marked.
    WaitUntil([] { return Hero(2).changedStatPointOrSkillPoint; }, 30);
    // The connection must be back before the panel closes, or the second attempt would fail as
    // well.
    Network().SetOffline(false);
    CloseAndRestart();
    EXPECT_EQ(Hero(2).name, "가나다라마바사아");
}

// Each character ends up with the portrait the other one had, so the save must accept both changes
// together and not object that a portrait is in use.
TEST_F(Characters, TwoCharactersCanTradePortraitsInOneSave) {
    StartAs(saves::Level12, [](Player& player) {
        player.AddFace("d7");
        player.AddFace("e1");
        player.CharacterAt(0).faceReal = "4 (7)";
        player.CharacterAt(1).faceReal = "5 (1)";
    });
    Open();
    std::swap(Hero(0).faceReal, Hero(1).faceReal);
    // The swap is made directly on the data, past the panel, so both marks have to be set by hand
    // or closing would send nothing.
    Hero(0).changedStatPointOrSkillPoint = Hero(1).changedStatPointOrSkillPoint = true;
    CloseAndRestart();
    // Joining the two names checks both characters at once: \"5 (1)\" from the first, then \"4
    // (7)\" from the second.
    EXPECT_EQ(Hero(0).faceReal + Hero(1).faceReal, "5 (1)4 (7)");
}

// Goes through race and class with a refusal at each page, and steps back once to change the race
// from Orc to Elf.
TEST_F(Characters, ACharacterIsCreatedStepByStep) {
    StartAs(saves::Fresh, [](Player& player) { player.Grant("createStone", 1); });
    Open();
    Shot("characters-fresh");
    Tap("CreateCharacterButton");
    Tap("DecideButton");
    ExpectNotice("종족선택하셈");
    Tap("NewCharacterPanel/Select_Orc");
    Advance(5);
    Shot("characters-new-race");
    Tap("DecideButton");
    // The first DecideButton accepts the race and moves on to the classes. This second one has no
    // class chosen yet and is refused.
    Tap("DecideButton");
    ExpectNotice("클래스선택하셈");
    Tap("NewCharacterPanel/Select_Hunter");
    ExpectNotice("클래스선택비밀");
    Tap("CancelButton");
    Tap("NewCharacterPanel/Select_Elf");
    Tap("DecideButton");
    Tap("NewCharacterPanel/Select_Rogue");
    Tap("NewCharacterPanel/createStone");
    Advance(5);
    Shot("characters-new-class");

    // Set just before the final tap so that it hits the request that creates the character. The
    // panel has to recover and show the newcomer although no answer arrives.
    Network().Inject("NewUserData", Fault::LoseAnswer);
    Tap("DecideButton");
    WaitUntilGone("NewCharacterPanel");
    Settle();
    EXPECT_TRUE(Sees(Entry(1)));
    EXPECT_EQ(SetCharacterData::nowRenderIndex, 1) << "the newcomer is shown at once";
    Restart();
    // Exactly two characters, so the lost answer has not led to a second newcomer. It is an ASSERT
    // because Hero(1) is read next.
    ASSERT_EQ(Game::player->characters.size(), 2);
    EXPECT_EQ(std::tie(Hero(1).race, Hero(1).mainClass, Hero(1).isCreateStone),
              std::tuple(Character::Race::Elf, Skill::Class::Rogue, true));
}

// The save has three characters, so the two added here get index 3 and 4. Once the first of them
// is deleted, Next moves down to index 3, and a deletion repeated by index alone would take it
// too.
TEST_F(Characters, ALostAnswerDeletesOnlyTheNamedCharacter) {
    StartAs(saves::Level12, [](Player& player) {
        player.AddCharacter("Саша", Character::Race::Orc, Skill::Class::Rogue).isCreateStone = true;
        player.AddCharacter("Next", Character::Race::Orc, Skill::Class::Rogue);
    });
    Open();
    Tap("MiniMenuButton");
    Picture("MiniMenuPanel", "characters-menu");
    // Tried on the character selected at the start, which cannot be deleted. The menu stays open
    // and is dismissed by hand.
    Tap("DeleteCharacterButton");
    ExpectNotice("장착중");
    Dismiss("MiniMenuPanel");

    Tap(Entry(3));
    Menu("DeleteCharacterButton");
    // Differs from the real name only in its first letter's case, and that is enough to be
    // refused.
    Type("DeleteCharacterInputField", "саша");
    Tap("DeleteCharacterWindow/Confirm");
    ExpectNotice("이름잘못됨");
    Type("DeleteCharacterInputField", "Саша");
    Shot("characters-delete");
    Network().Inject("DeleteCharacter", Fault::LoseAnswer);
    Tap("DeleteCharacterWindow/Confirm");
    ExpectNotice("캐삭완료");
    Settle();
    // The selected character is gone, so the selection falls back to the first one.
    EXPECT_EQ(SetCharacterData::nowRenderIndex, 0);
    // Four characters fill entries 0 to 3, so the fifth entry must be hidden.
    EXPECT_FALSE(Entry(4).IsShown());
    Restart();
    ASSERT_EQ(Game::player->characters.size(), 4);
    EXPECT_EQ(Hero(3).name, "Next");
}

TEST_F(Characters, ClassAndRaceChangeWhileTheCrystalsLast) {
    // Enough for the class change and one race change, but not for a second race change.
    StartAs(saves::Level12, [](Player& player) { player.Data().crystal = 600; });
    Open();
    Menu("ChangeClassButton");
    Picture("ChangeClassWindow", "characters-change-class");
    // The character is a Warrior already, and changing to the same class is refused.
    Tap("ChangeClassWindow/Select_Warrior");
    ExpectNotice("동클불가");
    Tap("ChangeClassWindow/Select_Curse");
    ExpectNotice("변경성공");
    Menu("ChangeRaceButton");
    Tap("ChangeRaceWindow/Select_Undead");
    WaitUntilGone("ChangeRaceWindow");
    Settle();
    EXPECT_EQ(Sheet("종족"), Localize::Get("언데드"));
    Menu("ChangeRaceButton");
    Tap("ChangeRaceWindow/Select_Elf");
    ExpectNotice("크리부족");
    Shot("characters-change-race");
    Restart();
    // The race is still Undead, so the refused change to Elf left no trace.
    EXPECT_EQ(std::tie(Hero().mainClass, Hero().race), std::tuple(Skill::Class::Curse, Character::Race::Undead));
}

TEST_F(Characters, ABeginnerFindsTheLaterGrowthLocked) {
    StartAs(saves::Fresh);
    Open();
    Tap("AwakenButton");
    ExpectNotice("각성사용가능레벨안내");
    Tap("CharacterTalentButton");
    ExpectNotice("lowLevTal");
    // Each locked tab names the main quest that opens it.
    for (const auto& [tab, quest] : {std::pair{"CharacterEquipButton", 10}, std::pair{"CharacterJewelButton", 26}}) {
        Tap(tab);
        // The translated text is known only at run time, so fmt::runtime is needed to use it as a
        // format string.
        ExpectNoticeText(fmt::format(fmt::runtime(Localize::Get("홈:퀘스트조건")), quest));
    }
    // The notice keeps to the band of the window's header, in every language.
    const GameLanguage language = Game::gameLanguage;
    // The language of the start comes last in the list, so the loop ends with the setting it
    // found.
    for (const GameLanguage speaking :
         {GameLanguage::Japanese, GameLanguage::Korean, GameLanguage::English, language}) {
        Game::gameLanguage = speaking;
        Advance(4.5F);
        Tap("CharacterJewelButton");
        Frames(2);
        const Rect band = Named("CharactersPanel/NoticeSpot").CanvasRect();
        const Rect notice = Named("Notification").CanvasRect();
        // Compares top and bottom edges only. The overflow check that follows catches a text too
        // long for its box, which the edges alone would not reveal.
        EXPECT_GE(notice.y, band.y) << Notice();
        EXPECT_LE(notice.Max().y, band.Max().y) << Notice();
        EXPECT_FALSE(Named("Notification/NotificationText").Get<Text>().CurrentLayout().overflows) << Notice();
    }
    Shot("characters-locked-tab");
    EXPECT_FALSE(Sees("CharacterEquipPanel") || Sees("CharacterJewelPanel"));
    EXPECT_FALSE(Sees("FruitsButton") || Sees("CreateStoneButton") || Named("TalentField").IsShown());
    Menu("ExpScrollButton");
    Picture("NoScrollText", "characters-no-scrolls");
}

// The first awakening succeeds without any awkSton2, and the second one needs it. Character 1 is
// already at 4, where the window offers no button at all.
TEST_F(Characters, AwakeningGoesOnWhileThereAreStones) {
    StartAs(saves::Level30, [](Player& player) {
        player.CharacterAt(0).awaken = 0;
        player.CharacterAt(1).awaken = 4;
        player.Data().itemList.awkSton2 = 0;
    });
    Open();
    // Made before the awakening and not yet confirmed, so it is still pending when the awakening
    // reloads the player.
    Tap("Behaviour/lifesteal");
    Tap("AwakenButton");
    Picture("AwakenPanel", "characters-awaken");
    Tap("AwakenPanel/Button");
    ExpectNotice("각완");
    Tap("AwakenButton");
    Tap("AwakenPanel/Button");
    ExpectNotice("각2안내");
    Shot("characters-awaken-no-stone");
    Dismiss("AwakenPanel");
    Tap(Entry(1));
    Tap("AwakenButton");
    Picture("AwakenPanel", "characters-awakened");
    EXPECT_FALSE(Sees("AwakenPanel/Button"));
    Restart();
    EXPECT_EQ(Hero().awaken, 1);
    EXPECT_EQ(Hero().basicAttack, Character::BasicAttackType::LifeSteal) << "the reload must not drop the edit";
}

// Leaves the window in the middle of a roll, after a refusal, and checks that the next roll still
// works and is stored.
TEST_F(Characters, TheTalentRollSurvivesARefusalAndAnInterruption) {
    StartAs(saves::Level30);
    Open();
    Tap("CharacterTalentButton");
    Network().Inject("RollTalents", Fault::AnswerFalse);
    Tap("RollButton");
    Tap("RollButton");
    Advance(0.6F);
    Dismiss("TalentPanel");
    Tap("CharacterTalentButton");
    WaitFor("TalentPanel");
    // The texts fade during a roll. One that was interrupted must be fully opaque when the window
    // opens again.
    EXPECT_EQ(Named("talent1Text").GetColor().a, 1);

    Tap("RollButton");
    WaitUntil([] { return CanTap("RollButton"); });
    const std::vector<Talent> talents = Hero().talentList;
    // At level 30 there are two talents, and the third line names the level it needs. The size is
    // asserted because talents[1] is read next.
    ASSERT_EQ(talents.size(), 2);
    EXPECT_EQ(Named("talent2Text").GetText(), Calculator::RenderStringTalent(talents[1]));
    EXPECT_EQ(Named("talent3Text").GetText(), Localize::Get("재능3필요렙"));
    Advance(2);
    Shot("characters-talents");
    Restart();
    EXPECT_EQ(Hero().talentList, talents);
    // RollButton was tapped three times, but only two fruits are gone.
    EXPECT_EQ(Game::player->itemList.talentFruit, saves::Level30.items - 2);
}

TEST_F(Characters, ScrollsRaiseTheLevelAsPredicted) {
    StartAs(saves::Level12, [](Player& player) {
        player.CharacterAt(0).talentList = {Talent::Exp15};
        player.Data().itemList.expScroll1 = 40;
        player.Data().itemList.expScroll2 = 6;
    });
    Open();
    Menu("ExpScrollButton");
    Tap("scroll1");
    LongPress("ExpScrollPanel/UpButton", 2.55F);
    EXPECT_EQ(TextOf("ExpScrollPanel", "useCountText"), "8");
    Tap("scroll2");
    // There are 6 of scroll2, fewer than the 8 chosen for scroll1, and one press down from there
    // leaves 5.
    Tap("DownButton");
    EXPECT_EQ(TextOf("ExpScrollPanel", "useCountText"), "5");
    // Five scrolls of 200 with the 15% talent give 5 * 200 * 115 / 100 = 1150. This has to be
    // worked out before the scrolls are used, while Hero() still has its old level and experience.
    const CharacterRules::Progress goal = CharacterRules::AfterGaining(Hero(), 5 * 200 * 115 / 100);
    EXPECT_TRUE(Contains(TextOf("ExpScrollPanel", "LevelText"), fmt::format("12 -> {}", goal.level)));
    Advance(0.5F);
    Shot("characters-scrolls");

    Network().Inject("UseExpScroll", Fault::AnswerFalse);
    Tap("ExpScrollPanel/Confirm");
    Settle();
    // A refusal must lift the panel that blocks input and leave the stock at 6, so the same choice
    // can be confirmed again.
    EXPECT_FALSE(Objects::blockPanel.IsShown());
    EXPECT_EQ(Game::player->itemList.expScroll2, 6);

    Tap("ExpScrollPanel/Confirm");
    Settle();
    Back();
    WaitUntil([] { return !Objects::blockPanel.IsShown(); });
    // Back was pressed right after the use, and the scroll window must still be open. Of the 6
    // scrolls, 6 - 5 = 1 is left.
    EXPECT_TRUE(Sees("UseScrollArea"));
    EXPECT_EQ(TextOf("scroll2", "itemCountText"), "1");
    Restart();
    EXPECT_EQ((CharacterRules::Progress{Hero().level, Hero().exp}), goal);
}

// Covers three outcomes: no fruit in stock, a bonus already at its maximum, and a fruit that is
// eaten.
TEST_F(Characters, FruitsAreEatenAfterAQuestion) {
    StartAs(saves::Level30, [](Player& player) {
        player.Data().itemList.memoryFruit = 0;
        player.CharacterAt(0).addSkillPoint = 3;
        // One short of the 30 expected at the end, so a single stat fruit is enough to see the
        // change.
        player.CharacterAt(0).addStatPoint = 29;
    });
    Open();
    Tap("FruitsButton");
    Tap("MemoryFruitButton");
    ExpectNotice("아이템필요");
    Tap("ForceFruitButton");
    Tap("ConfirmButtonForce");
    ExpectNotice("최대치입니다");
    WaitUntilGone("FruitConfirmPanel");
    Tap("StatFruitButton");
    Picture("FruitConfirmPanel", "characters-fruit-question");
    // The fruits share one question window, so the button of the question asked before must not
    // remain.
    EXPECT_FALSE(Sees("ConfirmButtonForce"));
    Tap("ConfirmButtonStat");
    WaitUntilGone("FruitConfirmPanel");
    Settle();
    EXPECT_EQ(Named("FruitsNumberText").GetText(), "3/0/30");
    Shot("characters-fruits");
    Restart();
    EXPECT_EQ(Hero().addStatPoint, 30);
}

TEST_F(Characters, ACardLeavesThePartyOnATapAndShowsItsPreviewWhenHeld) {
    StartAs(saves::Level50);
    Tap("PartButton4");
    Tap("StageButton");
    Tap("DungeonButton(Clone)");
    // The cards are offset by one like the entries of the panel, so child 3 belongs to Hero(2).
    const Node card = WaitFor("SelectSortiePanel/CharacterViewForSortieContents").ChildAt(3);
    EXPECT_TRUE(card.Child("SelectEffectFrame").IsShown());
    // Short enough to count as a tap: the card leaves the party and no preview opens.
    LongPress(card, 0.4F);
    EXPECT_FALSE(card.Child("SelectEffectFrame").IsShown());
    EXPECT_FALSE(Objects::characterSimpleViewPanel.IsShown());

    LongPress(card, 0.6F);
    Picture("CharacterSimpleViewPanel", "characters-preview");
    // Holding the card opens the preview and must not count as a tap too, or the card would be
    // back in the party.
    EXPECT_FALSE(card.Child("SelectEffectFrame").IsShown());
    EXPECT_EQ(Named("SimpleViewCharacterName").GetText(), Hero(2).name + "   Lv 50");
    EXPECT_EQ(Named("SimpleViewSkills").ChildCount(), Hero(2).skills.size() + 1);
    // Built from the same character as in a battle, so the preview must promise the values that
    // the battle will use.
    const BattlerPtr battler = MakeBattler(Hero(2));
    EXPECT_EQ(Named("SimpleViewStats/HP/Value").GetText(), Calculator::PointWrite(battler->maxHp));
    EXPECT_EQ(Named("SimpleViewStats/matk/Value").GetText(), Calculator::PointWrite(battler->matk));
    // Only the start is compared, since the text may go on after the total.
    EXPECT_THAT(Named("SimpleViewStats/INT/Value").GetText(),
                testing::StartsWith(std::to_string(battler->intelligence + battler->itemINT)));
}

TEST_F(Characters, AFullRosterScrollsToItsEndAndTakesNoMore) {
    StartAs(saves::Level50, [](Player& player) {
        while (player.Data().characters.size() < CharacterRules::MaxCharacters) {
            // The size before the addition is the index of the newcomer, so the last one is
            // Recruit149 at index 149.
            player.AddCharacter(fmt::format("Recruit{}", player.Data().characters.size()), Character::Race::Dwarf,
                                Skill::Class::Hunter);
        }
    });
    const Node last = Entry(149);
    Open();
    ScrollTo(last);
    Tap(last);
    EXPECT_EQ(Objects::characterNameField.GetText(), "Recruit149");
    Tap("CreateCharacterButton");
    ExpectNotice("캐릭터최대수");
    // The notice keeps clear of the header's buttons and of the title, which starts at the left of its box.
    const Rect notice = WaitFor("Notification").CanvasRect();
    Rect title = Objects::charactersPanel.Child("titleText").CanvasRect();
    // The box of the title may be wider than its text, so the width is narrowed to what the text
    // really covers.
    title.width = Objects::charactersPanel.Child("titleText").Get<Text>().CurrentLayout().Size().x;
    EXPECT_FALSE(notice.Overlaps(title));
    for (const Node control : Objects::charactersPanel.Subtree()) {
        if (control.IsVisible() && (control.Find<Button>() != nullptr || control.Tag() == "MoneyBox")) {
            EXPECT_FALSE(notice.Overlaps(control.CanvasRect())) << control.Path() << " is under the notice";
        }
    }
    Shot("characters-full-roster");

    // A reload refills the entries that are there instead of building 150 anew.
    ChangeStored([](Player& player) { player.CharacterAt(149).level = 2; });
    EXPECT_EQ(Entry(149), last);
    // The selection stays on character 149 through the reload, so the label must follow its new
    // level.
    EXPECT_EQ(Objects::characterLevelText.GetText(), "Lv 2");
}

}  // namespace
}  // namespace quorvane
