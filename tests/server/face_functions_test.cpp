/*
 * Drives the portrait functions of the server by name and compares each answer with the stored
 * player data. The fixture starts a test with a player whose first character has just reached the
 * unlock level and who has no gold, so a test grants exactly what it needs. Prepare changes the
 * stored player, Succeeds and Refuses call a function, and Stored reads the result back. State
 * carries over between the steps of one test, so their order matters.
 */
#include <map>
#include <span>

#include <gmock/gmock.h>

#include "data/face_draws.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FaceFunctions : public FunctionTest {
protected:
    FaceFunctions() {
        Prepare([](Player& player) {
            player.CharacterAt(0).level = Value("faceUnlock");
            player.Data().money = 0;
        });
    }

    /// Expects that the answer names exactly the portraits that have been stored, and returns their number.
    int Drawn(std::string_view function, std::string_view parameter = {}) {
        // The snapshot has to come before the call, since the expected inventory is this one plus
        // the reported portraits.
        const PlayerData before = Stored();
        const Lines lines = Succeeds(function, parameter);
        EXPECT_EQ(lines.at(0), "val-getFac");
        FaceInven expected = before.faceInven;
        // The first line is only the header, so a draw of two portraits answers with three lines.
        // A portrait reported twice adds two copies.
        for (const std::string& line : std::span{lines}.subspan(1)) {
            ++expected.Find(Split(line, "getFace:").at(1))->count;
        }
        const int count = static_cast<int>(lines.size()) - 1;
        EXPECT_TRUE(Stored().faceInven == expected);
        EXPECT_EQ(Stored().getFaceCount, before.getFaceCount + count);
        return count;
    }

    // Sets the number of copies and drops the earlier one, unlike OwnAllOf, which adds to it.
    void Own(std::string_view code, int copies) {
        Prepare([&](Player& player) { player.Data().faceInven.Find(code)->count = copies; });
    }

    // Adds one copy of each portrait of the grade and leaves other grades alone, so calls for
    // several grades build up.
    void OwnAllOf(int grade) {
        Prepare([&](Player& player) {
            for (const std::string& code : FaceInven::GetFaceList()) {
                player.Data().faceInven.Find(code)->count += FaceInven::GetGradeNumber(code) == grade ? 1 : 0;
            }
        });
    }
};

TEST_F(FaceFunctions, EachDrawTakesItsPriceAndStoresWhatItReports) {
    const FaceDraws::Draw cases[] = {{"GetFace2", "gold", 700, 2},
                                     {"GetFace20", "gold", 6'800, 20},
                                     {"GetFaceScroll1", "faceStone", 1, 1},
                                     {"GetFaceScroll10", "faceStone", 10, 10}};
    for (const auto& [function, paidWith, price, portraits] : cases) {
        SCOPED_TRACE(function);
        // One short of the price must be refused, and the single unit granted afterwards makes it
        // exact: 699 gold, then 700. This relies on both currencies being at 0, which the last
        // check of the loop confirms for the next round.
        Prepare([&](Player& player) { player.Grant(paidWith, price - 1); });
        Refuses(function);
        Prepare([&](Player& player) { player.Grant(paidWith, 1); });
        EXPECT_EQ(Drawn(function), portraits);
        EXPECT_EQ(Stored().money + Stored().itemList.faceStone, 0);
    }
    // The gold is exactly enough here, so the level, now one below the unlock, is what causes the
    // refusal.
    Prepare([](Player& player) {
        player.Data().money = 700;
        --player.CharacterAt(0).level;
    });
    Refuses("GetFace2");
}

TEST_F(FaceFunctions, RarerGradesAreDrawnMoreRarely) {
    // 50 calls of 20 portraits give 1,000, a sample large enough for the strict order of the
    // grades to show through chance.
    constexpr int Draws = 50;
    Prepare([](Player& player) { player.Data().money = Draws * 6'800; });
    for (int draw = 0; draw < Draws; ++draw) {
        Succeeds("GetFace20");
    }
    const FaceInven faces = Stored().faceInven;
    std::map<int, int> copies;
    for (const std::string& code : FaceInven::GetFaceList()) {
        copies[FaceInven::GetGradeNumber(code)] += faces.GetCount(code);
    }
    EXPECT_TRUE(copies[2] > copies[3] && copies[3] > copies[4] && copies[4] > copies[5] && copies[5] > 0);
    EXPECT_TRUE(faces.CheckAllCollect(2));
}

TEST_F(FaceFunctions, TheDailyDrawComesOnceADayAndGrowsWithTheRoster) {
    Refuses("DailyGetFace", "true");
    // Neighbouring cases differ by a single level where the number changes: a second character
    // going from 24 to 25 raises it from 2 to 3, and a fifth going from 39 to 40 from 5 to 6.
    const std::pair<std::vector<int>, int> cases[] = {{{25, 24, 1, 1, 1}, 2},
                                                      {{25, 25, 1, 1, 1}, 3},
                                                      {{30, 30, 30, 1, 1}, 4},
                                                      {{40, 40, 40, 40, 39}, 5},
                                                      {{40, 40, 40, 40, 40}, 6}};
    for (const auto& [levels, portraits] : cases) {
        Prepare([&](Player& player) {
            while (player.Data().characters.size() < levels.size()) {
                player.AddCharacter("Friend", Character::Race::Elf, Skill::Class::Rogue);
            }
            for (std::size_t index = 0; index < levels.size(); ++index) {
                player.Data().characters[index]->level = levels[index];
            }
            // The draw of the previous round used up the day, so the flag must be cleared before
            // the next one.
            player.Data().dailyGetFace = false;
        });
        EXPECT_EQ(Drawn("DailyGetFace", "false"), portraits);
        Refuses("DailyGetFace", "false");
    }
    // With "true" the draw is paid for: exactly AdGold is granted, and nothing may remain.
    Prepare([](Player& player) {
        player.Data().dailyGetFace = false;
        player.Data().money = Value("AdGold");
    });
    Drawn("DailyGetFace", "true");
    EXPECT_EQ(Stored().money, 0);
}

TEST_F(FaceFunctions, APortraitPaysAsManyRewardsAsItsCopiesAndItsGradeAllow) {
    // For the "b" portraits the copies set the limit: 4 give one reward, 99 three and 100 four.
    // The others own 200, so that their grade is what limits them.
    const std::tuple<std::string, int, int> cases[] = {{"b1", 0, 0},   {"b2", 4, 1},   {"b3", 99, 3}, {"b4", 100, 4},
                                                       {"c1", 200, 3}, {"d1", 200, 2}, {"e1", 200, 1}};
    for (const auto& [code, copies, rewards] : cases) {
        Own(code, copies);
        for (int taken = 0; taken < rewards; ++taken) {
            EXPECT_THAT(Succeeds("GetFaceCollectReward", code),
                        ElementsAre(testing::ContainsRegex("^get(Gold|Item):")));
        }
        Refuses("GetFaceCollectReward", code);
        EXPECT_EQ(Stored().faceInven.GetRewardCount(code), rewards) << code;
    }
    Refuses("GetFaceCollectReward", "a1");
}

TEST_F(FaceFunctions, ClaimingAtOnceReportsEverythingThatItGives) {
    Refuses("GetFaceCollectRewardAtOnce");
    for (const char* code : {"b1", "c1", "d1", "e1"}) {
        Own(code, 100);
    }
    // Taken after the copies are granted and before the claim, so that the difference is the claim
    // alone.
    ItemList expected = Stored().itemList;
    const Lines lines = Succeeds("GetFaceCollectRewardAtOnce");
    ASSERT_THAT(lines, ElementsAre("val-gFCRAO", testing::StartsWith("result:")));
    const std::vector<std::string> sums = Split(Split(lines[1], ":").at(1), ",");
    std::size_t place = 0;
    // The order must match the answer: place 0 holds the gold, and these items follow at places 1
    // to 5.
    for (const char* item : {"talentFruit", "awkSton", "createStone", "awkSton2", "statFruit"}) {
        *expected.Find(item) += ParseInt(sums.at(++place));
    }
    PlayerData after = Stored();
    EXPECT_EQ(after.money, ParseInt(sums.at(0)));
    EXPECT_GT(after.money, 0);
    // Goes through all item codes, so an item that was given but not reported fails too.
    for (const std::string_view item : ItemList::Codes()) {
        EXPECT_EQ(*after.itemList.Find(item), *expected.Find(item)) << item;
    }
    EXPECT_EQ(after.faceInven.GetRewardCount("b1"), 4);
    Refuses("GetFaceCollectRewardAtOnce");
}

TEST_F(FaceFunctions, CompleteGradesAreRewardedOnceAndInOrder) {
    OwnAllOf(3);
    OwnAllOf(4);
    Refuses("FaceCollectionReward", "2");
    OwnAllOf(2);
    // Grade 3 is complete by now, yet it must wait until the reward of grade 2 has been taken.
    Refuses("FaceCollectionReward", "3");
    for (const char* grade : {"2", "3", "4"}) {
        EXPECT_THAT(Succeeds("FaceCollectionReward", grade), IsEmpty());
        Refuses("FaceCollectionReward", grade);
    }
    Rejects("FaceCollectionReward", "5");
    const PlayerData after = Stored();
    const ItemList& items = after.itemList;
    // These are the sums of the three rewards together.
    EXPECT_THAT((std::vector{items.createStone, items.awkSton4, items.accessoryStone, items.awakenFruit,
                             items.memoryFruit, items.statFruit, items.talentFruit, after.money}),
                ElementsAre(4, 1, 1, 5, 5, 50, 200, 50'000));
}

}  // namespace
}  // namespace quorvane::server
