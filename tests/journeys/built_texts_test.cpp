/*
 * Brings up notices, quest titles, prizes, rankings, crafting and shop windows, and compares their
 * text with strings put together here from a small word list. Each test runs through the same
 * steps in Korean and then in English within one started game, so texts also have to follow a
 * change of language. Between the screens the tests go back to the main panel, where the next
 * round starts. The language is a global and is put back when a test ends.
 */
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/state.hpp"
#include "battleflow/results/rewards.hpp"
#include "data/numbers.hpp"
#include "data/strings.hpp"
#include "data/table_files.hpp"
#include "engine/text/rich_text.hpp"
#include "modes/tower/ranking.hpp"
#include "support/game/shop_journey.hpp"
#include "ui/gain_notices.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;

/// The words of the language table that the texts below are built of, as Korean and English have them.
struct Words {
    GameLanguage language;
    std::string_view gold;
    std::string_view crystals;
    std::string_view acquired;
    std::string_view labyrinthKey;
    std::string_view buy;
    std::string_view floor;
    std::string_view floorsCleared;
    std::string_view cleared;
    std::string_view clearTime;
    std::string_view complete;
    std::string_view clearStage;
    std::string_view defeatBoss;
    std::string_view weeksRecord;
    std::string_view arenaKey;
    std::string_view creationStone;
    std::string_view sagesScroll;
    std::string_view draughtOfInsight;
    std::string_view secondDay;
    std::string_view ironOre;
    std::string_view roughWhetstone;
    std::string_view saber;
};

// The initializers have to keep the order of the fields in the struct. A word left out still
// compiles and is simply empty, so a new field needs its word in both tables.
constexpr Words Korean{.language = GameLanguage::Korean,
                       .gold = "골드",
                       .crystals = "크리스탈",
                       .acquired = "획득",
                       .labyrinthKey = "미궁 열쇠",
                       .buy = "구매",
                       .floor = "층",
                       .floorsCleared = "층 돌파",
                       .cleared = "클리어",
                       .clearTime = "클리어 시간",
                       .complete = "완료",
                       .clearStage = "스테이지 클리어",
                       .defeatBoss = "보스 처치",
                       .weeksRecord = "이번 주 기록",
                       .arenaKey = "투기장 열쇠",
                       .creationStone = "창조석",
                       .sagesScroll = "현자의 경험의 두루마리",
                       .draughtOfInsight = "통찰의 물약",
                       .secondDay = "2일째",
                       .ironOre = "철광석",
                       .roughWhetstone = "거친 무기 강화석",
                       .saber = "세이버"};

constexpr Words English{.language = GameLanguage::English,
                        .gold = "Gold",
                        .crystals = "Crystals",
                        .acquired = "received",
                        .labyrinthKey = "Labyrinth Key",
                        .buy = "Buy",
                        .floor = "F",
                        .floorsCleared = "floors cleared",
                        .cleared = "Cleared",
                        .clearTime = "Clear time",
                        .complete = "Complete",
                        .clearStage = "Clear stage",
                        .defeatBoss = "Defeat the boss",
                        .weeksRecord = "This week's record",
                        .arenaKey = "Arena Key",
                        .creationStone = "Creation Stone",
                        .sagesScroll = "Sage's Scroll",
                        .draughtOfInsight = "Draught of Insight",
                        .secondDay = "Day 2",
                        .ironOre = "Iron Ore",
                        .roughWhetstone = "Rough Whetstone",
                        .saber = "Saber"};

// The order in which each test speaks the languages, one after the other in the same game.
constexpr std::array Both{Korean, English};

/// Each text is compared with the pieces, blanks and number form that its screen joins, word for word,
/// in Korean and in English; the other languages fill the same pieces with their own words.
class BuiltTexts : public ShopJourney {
protected:
    // The language is restored first, while the game still exists, so that neither the teardown
    // nor the next test runs in the language of the last round.
    void TearDown() override {
        Game::gameLanguage = language_;
        ShopJourney::TearDown();
    }

    /// Speaks that language from here on; the texts that code writes are looked up as they are shown.
    void Speak(const Words& words) {
        Game::gameLanguage = words.language;
        Advance(5);
    }

    static std::string TextOf(std::string_view path) { return Named(path).GetText(); }

    // Goes back until the first button of the main panel can be tapped. The limit of eight keeps a
    // stuck window from looping for ever; the next tap of the test then fails instead.
    void ReturnHome() {
        for (int presses = 0; presses < 8 && !CanTap("PartButton1"); ++presses) {
            Back();
            Advance(0.5F);
        }
    }

    // Reads the pop-ups in the order of the panel's children and skips the hidden ones, which may
    // still hold an old text.
    static std::vector<std::string> LootTexts() {
        std::vector<std::string> texts;
        for (const Node popUp : Objects::spoilAlertPanel.Children()) {
            if (popUp.IsShown()) {
                texts.push_back(popUp.GetText());
            }
        }
        return texts;
    }

private:
    // Read when the fixture is built, before a test has spoken any language.
    GameLanguage language_ = Game::gameLanguage;
};

TEST_F(BuiltTexts, GainNoticesCountWithAnAsteriskAndTheLootNamesGoldInEnglish) {
    StartAs(saves::Level12);
    for (const Words& words : Both) {
        SCOPED_TRACE(words.gold);
        Speak(words);
        // Seven digits, so that both separators show: 1,234,567.
        Calculator::NotifyGetGold(1234567);
        EXPECT_EQ(Notice(), fmt::format("1,234,567 {} {}", words.gold, words.acquired));
        Calculator::NotifyGetCrystal(50);
        EXPECT_EQ(Notice(), fmt::format("50 {} {}", words.crystals, words.acquired));
        Calculator::NotifyItemAndItemCount("createStone", 12);
        EXPECT_EQ(Notice(), fmt::format("{} * 12 {}", words.creationStone, words.acquired));
        // A count of 1 is left out altogether, while 12 is written as " * 12".
        Calculator::NotifyItemAndItemCount("createStone", 1);
        EXPECT_EQ(Notice(), fmt::format("{} {}", words.creationStone, words.acquired));

        // The same gold comes in two ways: as a number it is grouped to 1,500, as a spoil text it
        // stays 1500. Both say "Gold" in either language. A spoil such as "createStone:3" becomes
        // the name and "-3", followed by the last word without a blank.
        StartRoutine(Calculator::RenderSpoilList(std::vector<int>{1500}));
        StartRoutine(Calculator::RenderSpoilList(
            std::vector<std::string>{Calculator::GoldSpoil("1500"), "labyrinthKey2", "createStone:3", "createStone"}));
        Advance(1);
        // Two lists run side by side, so the order in which their pop-ups stand is left open.
        EXPECT_THAT(LootTexts(),
                    testing::UnorderedElementsAre(fmt::format("1,500 Gold {}", words.acquired),
                                                  fmt::format("1500 Gold {}", words.acquired),
                                                  fmt::format("{} {}", words.labyrinthKey, words.acquired),
                                                  fmt::format("{}-3{}", words.creationStone, words.acquired),
                                                  fmt::format("{} {}", words.creationStone, words.acquired)));
    }
}

TEST_F(BuiltTexts, TheTowerAndARaidEndWithTheirCountsBeforeTheirWords) {
    StartAs(saves::Level30);
    for (const Words& words : Both) {
        SCOPED_TRACE(words.gold);
        Speak(words);
        // The level is the floor being fought, so at 12 only 11 floors are cleared.
        Battle::state.towerLevel = 12;
        Battle::ClaimTowerRecord();
        EXPECT_EQ(Notice(), fmt::format("11 {}", words.floorsCleared));
        Advance(5);

        Battle::state.battleType = BattleType::RaidBattle;
        Battle::state.stageCode = "1";
        // The time is cut to whole seconds: 75.5 becomes 1:15.
        Battle::state.timer = 75.5F;
        Battle::ClaimReward();
        EXPECT_EQ(Notice(), fmt::format("{} {}!\n{} 1:15", Game::raidStageDB.GetStageNameLanguage(1), words.cleared,
                                        words.clearTime));
        Battle::state.stageCode = "";
        Settle();
    }
}

TEST_F(BuiltTexts, QuestTitlesKeepTheirBlanksAndTheBossGoesAfterAColon) {
    StartAs(saves::Level12);
    for (const Words& words : Both) {
        SCOPED_TRACE(words.gold);
        Speak(words);
        // Sets the number of finished quests on the server, opens the first group and reads the
        // title. The text is read before going back, and the lambda ends on the main panel so that
        // it can be called again at once.
        const auto title = [this](int clearedQuest) {
            ChangeStored([&](server::Player& player) { player.Data().clearedQuest = clearedQuest; });
            Tap("PartButton1");
            Tap("QuestButton");
            Tap("questGroup1");
            const std::string text = TextOf("questTitleText");
            ReturnHome();
            return text;
        };
        // Quest 3 is "stg:2", quest 23 "boss:1"; both are done, and the mark follows without a blank.
        const std::string done = fmt::format("<color=green>({})</color>", words.complete);
        // Stage 2 is written as 1-2, and its blank stands inside the coloured part.
        EXPECT_EQ(title(2), fmt::format("<color=yellow>{} 1-2 </color>{}", words.clearStage, done));
        // Two blanks stand before the colon and one after it, as the joined pieces bring them
        // along.
        EXPECT_EQ(title(22), fmt::format("<color=yellow>{}  : {} </color>{}", words.defeatBoss,
                                         Game::bossStageDB.GetStageNameLanguage(1), done));
    }
}

TEST_F(BuiltTexts, DailyPrizesAreWrittenInPlainDecimalAndFixedEnglishGold) {
    StartAs(saves::Level30);
    for (const Words& words : Both) {
        SCOPED_TRACE(words.gold);
        Speak(words);
        // Stores the day count and whether today's prize was taken, opens the panel anew and reads
        // its third prize text. Opening it again is what makes the new values show.
        const auto prize = [this](int count, bool claimed) {
            ChangeStored([&](server::Player& player) {
                player.Data().dailyRewardCount = count;
                player.Data().dailyReward = claimed;
            });
            Tap("PartButton1");
            Tap("DailyQuestButton");
            WaitFor("DailyQuestPanel");
            const std::string text = TextOf("DailyQuestPanel/dailyRewardText3");
            ReturnHome();
            return text;
        };
        EXPECT_EQ(prize(12, false), fmt::format("{} x 3", words.sagesScroll));
        // One text for both languages: the word for gold is fixed, and the number has no comma.
        EXPECT_EQ(prize(21, false), "2000 Gold");
        // A prize already taken keeps its text and gets the word for done in brackets on a line of
        // its own.
        EXPECT_EQ(prize(1, true), fmt::format("1500 Gold\n({})", words.complete));

        ChangeStored([](server::Player& player) { player.Data().dailyRewardCount = 1; });
        Tap("PartButton1");
        Tap("DailyQuestButton");
        Tap("dailyRewardListButton");
        // With a count of 1 the list has to begin at the second day. Only its beginning is
        // compared, up to the empty line after the first entry.
        EXPECT_THAT(WaitFor("BigPanel").Descendant("contentText").GetText(),
                    testing::StartsWith(fmt::format("{} : {} x 25\n\n", words.secondDay, words.draughtOfInsight)));
        ReturnHome();
    }
}

TEST_F(BuiltTexts, TheTowerPanelWritesTheFloorWithItsWordAndNoBlank) {
    // A record holds the floor in thousands and the seconds left of the floor's 300 below them.
    // 37250 is floor 37 with 250 seconds left, so it took 50 seconds, shown as 0:50.
    StartAs(saves::Level30, [](server::Player& player) { player.Data().getTowerReward = 37250; });
    for (const Words& words : Both) {
        SCOPED_TRACE(words.gold);
        Speak(words);
        Tap("PartButton5");
        Tap("TowerButton");
        WaitFor("TowerPanel");
        EXPECT_EQ(TextOf("TowerPanel/recordText"),
                  fmt::format("{}\n<color=yellow>37{}</color>  0:50", words.weeksRecord, words.floor));
        // Nothing is left below the thousands here, so floor 110 took the full 300 seconds, shown
        // as 5:00.
        EXPECT_EQ(Ranking::TowerRecordText(110000), fmt::format("<color=yellow>110{}</color>  5:00", words.floor));
        ReturnHome();
    }
}

TEST_F(BuiltTexts, CraftingCountsAreHeldSlashNeededInPlainDecimal) {
    StartAs(saves::Level12, [](server::Player& player) {
        // More ore than the hundred pieces need, so the held count differs from the needed one.
        player.Data().itemList.ironOre = 250;
        player.Data().money = 1234567;
    });
    for (const Words& words : Both) {
        SCOPED_TRACE(words.gold);
        Speak(words);
        Tap("PartButton3");
        Tap("CraftingButton");
        Tap("CraftingPanel/Tab 0");
        // Another recipe is chosen first, so the board must replace what it shows and not only
        // fill an empty place.
        Tap("upArmorStone-10");
        Tap("upgradeStone-5");
        for (int step = 0; step < 4; ++step) {  // 1, 2, 3, 10, 100
            Tap("increaseButton");
        }
        const Node board = Named("CraftingPanel/board");
        // The banner names what one crafting yields and stays at 5 although a hundred are ordered.
        EXPECT_EQ(board.Child("gradeBanner").GetText(), fmt::format("{} x 5", words.roughWhetstone));
        EXPECT_EQ(Named("upgradeStone-5").Child("itemName").GetText(), fmt::format("{} x 5", words.roughWhetstone));
        // One ore per piece makes 100 for a hundred. The gold below works the same way, 10 x 100 =
        // 1000, and the held 1234567 stays without commas.
        EXPECT_EQ(board.Descendant("ingredientList").Child("ironOre/itemCount").GetText(), "250 / 100");
        EXPECT_EQ(board.Descendant("ingredientList").Child("ironOre/itemName").GetText(), words.ironOre);
        EXPECT_EQ(board.Descendant("ingredientList").Child("gold/itemCount").GetText(), "1234567 / 1000");
        EXPECT_EQ(board.Descendant("ingredientList").Child("gold/itemName").GetText(), words.gold);
        ReturnHome();
    }
}

TEST_F(BuiltTexts, TheGoldShopNamesTheCountAfterABlankAndTheSpecialShopCountsWithAnX) {
    StartAs(saves::Level12, [](server::Player& player) { player.Data().money = 5000000; });
    // The table is replaced by one special offer. Its item column feeds the line on the card and
    // its package column the window, and they differ on purpose, so reading the wrong one would
    // show. In the first an asterisk gives the count and in the second a hyphen, while gold uses a
    // hyphen in both.
    Game::shopUICodeDB.GetDBProcess(
        TsvToTableText("key\titem\tcost\tlockCode\thideCode\tiap\tpackage\n"
                       "ShopLineIndicate-[초심자팩]\t\t\t\t\t\t\n"
                       "goods\t골드-5000/i-창조석*3/i-창조석*1/eq-세이버*2/아레나 열쇠*5\tcry-1200\t\t\tdp-StatFruit\t"
                       "크리스탈-1200/골드-5000/i-창조석-1000/eq-세이버\n"));
    for (const Words& words : Both) {
        SCOPED_TRACE(words.gold);
        Speak(words);
        Tap("PartButton3");
        Tap("ShopButton");
        // The rows are named in the language of the start, the window in the language that it is opened in.
        const Node row = Named("ItemShopContents").ChildAt(1);
        const std::string_view name = words.roughWhetstone;
        // The price is shown with commas, which have to go before it can be read as a number:
        // 1,000 becomes 1000.
        const int price = ParseInt(ReplaceAll(row.Child("itemCost").GetText(), ",", ""));
        Tap(row.Child("PurchaseButton"));
        Tap("itemCount100");
        EXPECT_EQ(Objects::shopPurchaseConfirmItemNameText.GetText(), fmt::format("{} - {} 100", words.buy, name));
        // The cost is that of the whole purchase, the row's price times 100, with commas and a
        // blank before the word for gold.
        EXPECT_EQ(Objects::shopPurchaseConfirmItemCostText.GetText(),
                  fmt::format("{} {}", Calculator::PointWrite(price * 100), words.gold));
        // Back at a single piece, the count and its blank must vanish from the name again.
        Tap("itemCount1");
        EXPECT_EQ(Objects::shopPurchaseConfirmItemNameText.GetText(), fmt::format("{} - {}", words.buy, name));
        ReturnHome();

        OpenTab("StarterPacks");
        // On the card the gold is neither grouped nor set apart from its word, and a count of 1 is
        // not written.
        EXPECT_EQ(Card("goods").Child("toptext").GetText(),
                  fmt::format("5000{}, {} x3, {}, {} x2, {} x5", words.gold, words.creationStone, words.creationStone,
                              words.saber, words.arenaKey));
        Tap(Card("goods").Child("box/pack"));
        WaitFor("PackInfoPanel");
        std::vector<std::string> entries;
        for (const Node entry : Named("PackInfoPanel/horizontal").Children()) {
            // Hidden entries are passed over, as only those on the screen belong to the pack.
            if (entry.IsShown()) {
                entries.push_back(entry.Child("text").GetText());
            }
        }
        // The order is that of the package column. Here the numbers are grouped, currencies have
        // no x before their count, and a piece without a count is its bare name.
        EXPECT_THAT(entries, ElementsAre(fmt::format("{} 1,200", words.crystals), fmt::format("{} 5,000", words.gold),
                                         fmt::format("{} x 1,000", words.creationStone), words.saber));
        ReturnHome();
    }
}

}  // namespace
}  // namespace quorvane
