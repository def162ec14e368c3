/*
 * Runs AdviseOn over a table of defeats and compares the titles of its tips, then shows the real
 * panel and follows two of its tips to their characters. A table case starts from a defeat with
 * nothing to criticise, which a small function then spoils. The characters in it are copies, but
 * the player is the global Game::player, so building the next blameless defeat is also what undoes
 * the last case's changes to clearedQuest, clearedStage and itemList.
 */
#include "battleflow/advice/defeat_advice.hpp"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battleflow/advice/after_lose_panel.hpp"
#include "characters/set_character_data.hpp"
#include "data/growth.hpp"
#include "data/strings.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

class Advice : public Journey {
protected:
    // The default speed of 1 keeps attack speed out of the cases that are about something else;
    // one case passes 9999 to bring that tip up.
    static BattlerPtr Foe(int level, int speed = 1) {
        const BattlerPtr foe = MakeBattler(Character{});
        foe->level = level;
        foe->speed = speed;
        return foe;
    }

    // Joins the titles in the order AdviseOn returns them, so one string comparison checks which
    // tips came, how many and in what order.
    static std::string Titles(const Defeat& defeat) {
        std::vector<std::string> titles;
        for (const DefeatTip& tip : AdviseOn(defeat)) {
            titles.emplace_back(tip.title);
        }
        return Join(titles, " ");
    }

    /// The warrior and the cleric, with nothing left to improve, of a player who has been shown nothing yet.
    static Defeat BlamelessDefeat() {
        // These fields live in the global player and outlast a case. Without the reset, a
        // clearedQuest of 31 from the jewel case would still hold in the cases after it.
        Game::player->clearedQuest = Game::player->clearedStage = 0;
        Game::player->itemList = {};
        // maxParty equals the two characters added below, so the party counts as full; the case
        // that raises it to 3 gets the tip about a party that is not.
        Defeat defeat{.useCharacters = {}, .enemies = {Foe(30)}, .deadAllies = {}, .maxParty = 2};
        for (const std::size_t index : {0, 1}) {
            // A deep copy lets a case take off shoes or replace jewels without touching the
            // player's own characters, from which the next case is built.
            const CharacterPtr member = defeat.useCharacters.emplace_back(Calculator::DeepCopy(Hero(index)));
            member->awaken = 1;
            member->talentList.assign(2, Talent::Rage);
            // Keeps the skills the character has and fills the free places up to its maximum, so
            // no place is left empty to be advised on.
            member->skills.resize(Calculator::MaxSkillCount(*member), "힐");
            member->weapon->upgrade = 9;
            defeat.deadAllies.push_back(MakeBattler(*member));
        }
        return defeat;
    }

    // Sets the skill list to six entries along with the level; the cases that use it expect no
    // skill title.
    static void SetLevel(Character& member, int level) {
        member.level = level;
        member.skills.resize(6, "힐");
    }
};

TEST_F(Advice, EachFaultIsFoundAndTheWeightiestFillTheList) {
    StartAs(saves::Level30);
    struct Case {
        std::string titles;
        std::function<void(Defeat&, Character&, PlayerData&)> spoil;
    };
    // Each row holds the expected titles and the change that causes them; the change receives the
    // defeat, its first character and the global player.
    const std::vector<Case> cases{
        {"aLP전략변경", [](auto&, auto&, auto&) {}},
        {"aLP전략변경", [](auto& defeat, auto&, auto&) { defeat.enemies.clear(); }},
        {"aLP풀팟아님", [](auto& defeat, auto&, auto&) { defeat.maxParty = 3; }},
        {"aLP풀팟아님 aLP힐없음",
         [](auto& defeat, auto&, auto& player) { defeat.maxParty = player.clearedStage = 20; }},
        {"aLP마나부족 aLP전략변경", [](auto& defeat, auto&, auto&) { defeat.deadAllies[1]->requireMana = true; }},
        {"aLP스탯 aLP전략변경", [](auto&, auto& hero, auto&) { ++hero.addStatPoint; }},
        {"aLP스킬 aLP스킬추가", [](auto&, auto& hero, auto&) { hero.skills.clear(); }},
        {"aLP스킬 aLP스킬추가 aLP전략변경",
         [](auto&, auto& hero, auto& player) {
             // The same change as in the row before, but with clearedStage at 20 instead of 0: a
             // third title now follows the two about skills.
             hero.skills.clear();
             player.clearedStage = 20;
         }},
        {"aLP레벨낮음 aLP전략변경",
         [](auto& defeat, auto& hero, auto&) {
             // Against the same three foes, level 26 brings the tip about low levels and level 27
             // in the next row does not, so the pair fixes the boundary between them.
             SetLevel(hero, 26);
             defeat.enemies = {Foe(30), Foe(31), Foe(33)};
         }},
        {"aLP전략변경",
         [](auto& defeat, auto& hero, auto&) {
             SetLevel(hero, 27);
             defeat.enemies = {Foe(30), Foe(31), Foe(33)};
         }},
        {"aLP장비 aLP전략변경",
         [](auto&, auto& hero, auto& player) {
             hero.shoes = nullptr;
             player.clearedQuest = 12;
         }},
        {"aLP전략변경",
         [](auto&, auto& hero, auto& player) {
             hero.shoes = nullptr;
             // Missing shoes at clearedQuest 12 bring the equipment tip in the row before; with
             // this id the same gap is passed over.
             hero.id = "helper";
             player.clearedQuest = 12;
         }},
        {"aLP강화수치낮음 aLP전략변경", [](auto&, auto&, auto& player) { player.clearedQuest = 21; }},
        {"aLP보석 aLP강화수치낮음 aLP보석수치낮음",
         [](auto&, auto& hero, auto& player) {
             // One jewel that is present but blank and one that is missing give two separate tips,
             // with the upgrade tip between them.
             hero.jewel1 = std::make_shared<Equipment>();
             hero.jewel2 = nullptr;
             player.clearedQuest = 31;
         }},
        {"aLP공속낮음", [](auto& defeat, auto&, auto&) { defeat.enemies.push_back(Foe(30, 9999)); }},
        {"aLP재능 aLP각성",
         [](auto&, auto& hero, auto&) {
             hero.talentList.pop_back();
             hero.awaken = 0;
         }},
        {"aLP레벨 aLP전략변경",
         [](auto& defeat, auto& hero, auto& player) {
             SetLevel(hero, 15);
             defeat.enemies = {Foe(15)};
             // The foe is of the same level, so it gives no cause for the tip about low levels.
             // The scroll count is the largest an int holds, so int arithmetic that multiplies it
             // or adds to it would overflow.
             player.itemList.expScroll5 = std::numeric_limits<int>::max();
         }},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // Has to come before the spoiling, since it both builds fresh copies and resets the
        // player.
        Defeat defeat = BlamelessDefeat();
        cases[index].spoil(defeat, *defeat.useCharacters.front(), *Game::player);
        EXPECT_EQ(Titles(defeat), cases[index].titles) << "case " << index;
    }
}

TEST_F(Advice, ATipLeadsToItsCharacterEvenAfterAReload) {
    StartAs(saves::Level30, [](server::Player& player) {
        // Characters 1 and 2 both have points to spend, 3 and 1, and they share a tip that names
        // character 1 and mentions that there are others.
        player.CharacterAt(1).addStatPoint += 3;
        player.CharacterAt(2).addStatPoint += 1;
        player.CharacterAt(0).skills.clear();
    });
    const auto& roster = Game::player->characters;
    AfterLosePanel::Show(
        {.useCharacters = {roster[0], roster[1], roster[2]}, .enemies = {Foe(35)}, .deadAllies = {}, .maxParty = 3});
    WaitFor(Objects::afterLosePanel);
    EXPECT_TRUE(SeesText(Hero(1).name + " " + Localize::Get("외")));
    Shot("defeat_advice");

    Tap("AfterLosePanel/Button");
    Advance(1);
    EXPECT_TRUE(Sees(Objects::statPanel));
    // Compares addresses, so a different object with equal data would not pass.
    EXPECT_EQ(SetCharacterData::nowRenderCharacter.get(), &Hero(1));
    Back();
    WaitUntilGone(Objects::charactersPanel);

    // Changes the stored player behind the game's back, so that the second tip is followed after
    // its data has moved on.
    ChangeStored([](server::Player& player) { ++player.Data().money; });
    // The button is found through the tip's title, because several tips on the panel have a button
    // of the same name.
    Tap(Target::Showing(Localize::Get("aLP스킬추설")).Matches().at(0).NamedParent().Child("Button"));
    WaitFor(Objects::skillPanel);
    // Hero(0) is looked up again here, so the pointer is compared with the character the game
    // holds now and not with one from the roster taken earlier.
    EXPECT_EQ(SetCharacterData::nowRenderCharacter.get(), &Hero(0));
}

}  // namespace
}  // namespace quorvane
