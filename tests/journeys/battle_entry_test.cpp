// From the lists to the start of a fight.

#include <fmt/format.h>

#include "battleflow/entry/quiz.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "support/game/battle_journey.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;

// Fixture for everything before the first blow: lists, party set-up, presets, helpers, refused
// starts and the quiz. Its helpers hide how the list containers count their children.
class BattleEntry : public BattleJourney {
protected:
    // One child of the container is not a stage, so 12 children mean 11 stages.
    static int StagesListed() { return Named("DungeonViewContents").ChildCount() - 1; }

    // The index counts from 0 as in Hero(index), while child 0 of the roster is no character:
    // TapRoster(4) taps child 5, which stands for Hero(4).
    void TapRoster(int index) {
        Tap(Objects::selectSortiePanel.Descendant("CharacterViewForSortieContents").ChildAt(index + 1));
    }

    // The place counts from 1 and needs no offset: with two presets stored, the one just saved is
    // row 3. Deleting a row moves the later ones up.
    static Node PresetRow(int place) { return Objects::sortiePresetPanel.Descendant("Content").ChildAt(place); }

    /// Shows a quiz whose answer can be told from the screen, and returns the right button's number.
    int OpenQuiz() {
        // The previous window must be gone first, or the numbers could be read from the old
        // question.
        WaitUntilGone("QuizPanel");
        Quiz::LoadQuiz();
        WaitFor("QuizPanel");
        std::vector<int> numbers;
        for (int answer = 1; answer <= 6; ++answer) {
            numbers.push_back(ParseInt(Named(fmt::format("Answer{}Text", answer)).GetText()));
        }
        const std::string& question = Objects::quizText.GetText();
        // Four questions are answered by the six numbers alone: the largest, the smallest, the
        // first and the last.
        const std::map<std::string, int> rightNumbers{
            {Localize::Get("퀴즈1"), std::ranges::max(numbers)},
            {Localize::Get("퀴즈2"), std::ranges::min(numbers)},
            {Localize::Get("퀴즈3"), numbers.front()},
            {Localize::Get("퀴즈4"), numbers.back()},
        };
        // Any other question carries its answer as a number after a fixed prefix, so the prefix is
        // cut off and the rest parsed. Both lengths are in bytes, which keeps the cut right for
        // Korean text.
        const int right = rightNumbers.contains(question) ? rightNumbers.at(question)
                                                          : ParseInt(question.substr(Localize::Get("퀴즈5").size()));
        // The find gives a position from 0 and buttons count from 1: a right number in third place
        // has position 2 and gives button 3.
        return static_cast<int>(std::ranges::find(numbers, right) - numbers.begin()) + 1;
    }

    void AnswerWrongly() {
        // Picks the button after the right one and wraps at the end: right 2 gives 3, right 6
        // gives 1. The result is never the right button.
        const Node wrong = Named(fmt::format("Answer{}", (OpenQuiz() % 6) + 1));
        Tap(wrong);
        EXPECT_FALSE(CanTap(wrong)) << "a double click must not count twice";
    }
};

TEST_F(BattleEntry, TheListsOfferWhatThePlayerHasReached) {
    StartAs(saves::Level30, [](server::Player& player) {
        player.Data().clearedStage = 91;
        player.Data().clearedRaid = {"2"};
    });
    OpenBattleList("StageButton");
    WaitFor("GroupName");
    Advance(1);
    ShotInEveryShape("stage-list");
    EXPECT_EQ(StagesListed(), 11) << "nine cleared, the next, and one locked";
    // Nine cleared stages come first, so entry 10 is the next one to fight and the last that
    // opens. Entry 11 is listed but cannot be tapped.
    EXPECT_TRUE(Entry("DungeonViewContents", 10).IsInteractable());
    EXPECT_FALSE(Entry("DungeonViewContents", 11).IsInteractable());

    Tap("upButton");
    EXPECT_TRUE(SeesText(Localize::Get("stageGroup8")));
    Tap("downButton");
    Frames(1);
    EXPECT_EQ(StagesListed(), 13);
    Tap(Entry("DungeonViewContents", 5));
    EXPECT_EQ(WaitFor("DungeonNamBannerText").GetText(), "7-5");
    Back();
    WaitUntilGone("SelectSortiePanel");
    Back();

    Tap("BossStageButton");
    WaitFor("BossViewContents");
    Advance(1);
    Shot("boss-list");
    EXPECT_EQ(Named("BossViewContents").ChildCount() - 1, 11);
    Back();

    Tap("RaidButton");
    const Node raids = WaitFor("RaidStageView/ViewContents");
    Shot("raid-list");
    EXPECT_EQ(raids.ChildCount() - 1, 4);
    Tap(raids.ChildAt(1));
    WaitFor("EnterBattleButton");
    Shot("set-up-raid");
    EXPECT_FALSE(Sees("RepeatBattleButton"));
}

TEST_F(BattleEntry, TheEnemyPreviewSaysThatItShowsTheLastWave) {
    StartAs(saves::Level12);
    SettingBattle::Stage("2");
    // The format string comes from the language table at run time, so fmt cannot check it while
    // compiling and needs it wrapped in fmt::runtime.
    const std::string caption = fmt::format(fmt::runtime(Localize::Get("출전적:마지막웨이브")), 2);
    EXPECT_EQ(Named("WaveCountText").GetText(), caption);
    WaitFor(Objects::selectSortiePanel);
    Advance(1);
    Shot("set-up-waves");
    Enter();
    EXPECT_EQ(Battle::state.finalBattleNumber, 2) << "the caption counts the waves that the battle has";

    // The running battle has to be left before another can be set up.
    Tap("SurrenderButton");
    Tap("BattleQuitButton");
    WaitUntilHome();
    SettingBattle::Stage("1");
    EXPECT_EQ(Named("WaveCountText").GetText(), "") << "a battle of one wave needs no caption";
}

TEST_F(BattleEntry, ALongBossNameKeepsClearOfTheNoticesOfTheSetUp) {
    StartAs(saves::Level50);
    SettingBattle::Boss("19");
    WaitFor(Objects::selectSortiePanel);
    TapRoster(4);
    ExpectNotice("못더넣음");
    Shot("set-up-boss-notice");
}

TEST_F(BattleEntry, ThePartyIsBuiltByTapsAndRememberedForItsMode) {
    StartAs(saves::Level30);
    SettingBattle::Stage("96");
    EXPECT_THAT(Party(), ElementsAre(Hero(0).id, Hero(1).id, Hero(2).id));
    EXPECT_EQ(Named("SlotLegendText").GetText(), Localize::Get("출전범례")) << "three members are numbered";
    // The three members already fill a stage party, so this tap only brings a notice. The same tap
    // works further down, once a place is free.
    TapRoster(4);
    ExpectNotice("못더넣음");
    // Entry 2 is the first member. Taking it out removes Hero(0) and leaves 1 and 2, so the next
    // tap completes the party as 1, 2, 4.
    Tap(Entry("SortieMemberView", 2));
    TapRoster(4);
    Tap("TargetBack");
    Tap("RepeatBattleButton");
    Advance(5);
    ShotInEveryShape("set-up-stage");

    const std::vector<std::string> party{Hero(1).id, Hero(2).id, Hero(4).id};
    Enter();
    EXPECT_EQ(Battle::state.allyIndex, "1,2,4");
    // The aim chosen during the set-up arrives with the member added last, which is the third
    // ally.
    EXPECT_EQ(Battle::state.ally[2]->targeting, Character::Targeting::Back);
    Tap("NextTargetSecond");
    EXPECT_EQ(Battle::state.ally[0]->nextTargeting, Character::Targeting::Second);
    Tap("TimerButton");
    ExpectNotice("경과시간");
    Shot("battle-controls");

    // A restart drops what the client holds in memory, so the party found afterwards was really
    // stored. Stage 1 shares it with stage 96, while the boss mode keeps a party of its own that
    // still begins with Hero(0).
    Restart();
    SettingBattle::Stage("1");
    EXPECT_EQ(Party(), party);
    SettingBattle::Boss("1");
    EXPECT_EQ(Party().front(), Hero(0).id);
}

TEST_F(BattleEntry, PresetsReachTheServerWhenTheirWindowCloses) {
    StartAs(saves::Level30, [](server::Player& player) {
        PlayerData& data = player.Data();
        // The first preset names a character that the player does not own; the second is filled
        // below.
        data.sortiePreset = {{"deleted"}, {}};
        for (const CharacterPtr& character : data.characters) {
            // Inserting at the front reverses the order: characters 0 to 4 end up as 4, 3, 2, 1,
            // 0. That tells a loaded preset from the default party.
            data.sortiePreset[1].insert(data.sortiePreset[1].begin(), character->id);
        }
        data.sortiePresetNames = {"Old", "All five"};
    });
    SettingBattle::Stage("1");
    Tap("SavePresetButton");
    Tap("SaveButton");
    ExpectNotice("이미프리셋있음");

    // The first name, of 26 characters, is too long and is refused with the notice awaited below.
    // The second is full of markup signs and must be stored exactly as typed.
    for (const std::string& name : {std::string(26, 'n'), std::string("<b>a/b]")}) {
        Tap(PresetRow(3).Descendant("RenameButton"));
        Type(PresetRow(3).Descendant("presetNameField"), name);
        PressKey(Key::Enter);
    }
    ExpectNotice("이름길다");
    Tap("ViewTypeButton");
    Advance(5);
    Shot("presets");
    Tap(PresetRow(1).Child("DeleteButton"));

    // Set before the window closes, since closing sends the presets. The first request is lost and
    // sent again, which makes the count of 2 awaited below.
    Network().Inject("SavePresets", Fault::LoseRequest);
    Frames(1);
    Tap(PresetRow(1).Child("LoadButton"));
    // The first row was deleted, so row 1 is now the reversed preset of five. A stage party takes
    // its first three: 4, 3, 2.
    EXPECT_THAT(Party(), ElementsAre(Hero(4).id, Hero(3).id, Hero(2).id));
    WaitUntil([&] { return Network().CountSent("SavePresets") == 2 && !IsLoading(); });
    EXPECT_THAT(Stored().sortiePresetNames, ElementsAre("All five", "<b>a/b]"));

    Tap("PresetButton");
    WaitFor("SortiePresetPanel");
    Back();
    Advance(1);
    EXPECT_EQ(Network().CountSent("SavePresets"), 2) << "nothing has changed since";

    // Closing the window ends a renaming, and quitting with unsent edits does no harm.
    Tap("PresetButton");
    Tap(PresetRow(1).Descendant("RenameButton"));
    Type(PresetRow(1).Descendant("presetNameField"), "Renamed");
    // Closed while the name is still being typed, without Enter. The typed text must reach the
    // server all the same.
    Tap("SortiePresetPanel/CloseButton");
    WaitUntil([&] { return Stored().sortiePresetNames.front() == "Renamed"; });
    Tap("PresetButton");
    // This edit stays unsent and the window open when the test ends; the shutdown that follows has
    // to cope with it.
    Tap(PresetRow(1).Child("DeleteButton"));
}

TEST_F(BattleEntry, OneHelperMayJoinADungeonPartyWhichThenCannotRepeat) {
    StartAs(saves::Level30, [](server::Player& player) { player.Data().itemList.jewelDTicket = 0; });
    SettingBattle::JewelDungeon(12);
    // Repeat is switched on before a helper joins, so that the last checks can show that the
    // helper has switched it off.
    Tap("RepeatBattleButton");
    // Floor 12 was asked for, but the set-up settles on 10, which the enemy's name confirms once
    // the battle runs.
    EXPECT_EQ(Objects::dungeonNameBannerText.GetText(), Localize::Get("보석던전") + " 10");
    EXPECT_TRUE(SeesText(Localize::Get("보석던전출입허가석필요")));

    Tap("HelperButton");
    Tap("helper1Button");
    Tap("helper2Button");
    // The second helper's tap does not displace the first, who stays last in the party.
    EXPECT_EQ(Party().back(), "helper1");
    Shot("helpers");
    Back();
    Tap("RepeatBattleButton");
    ExpectNotice("도우미반복전투사용불가");
    Tap("SavePresetButton");
    ExpectNotice("도우미프리셋노");
    Tap("NoTicketStopButton");
    Shot("set-up-dungeon");

    // The back end fixes a dungeon battle only with a ticket, and on a floor that the player has reached.
    ChangeStored([](server::Player& player) {
        player.Data().itemList.jewelDTicket = 1;
        // With 9 floors cleared, floor 10 is the next one and may be fought.
        player.Data().clearedJewelDungeon = 9;
    });
    Enter();
    EXPECT_FALSE(RepeatBattle::repeat);
    EXPECT_EQ(Battle::state.ally.size(), 4U);
    EXPECT_EQ(Battle::Enemy().front()->name, "보석 골렘[10");
}

TEST_F(BattleEntry, ABattleThatCannotStartSpendsNothingAndLeavesTheWindowUsable) {
    StartAs(saves::Level30, [](server::Player& player) { player.Data().clearedArenaRival = 20; });
    const int keys = Stored().arenaKey;
    ArenaPanel::arenaPvPPlayerData.resize(1);
    // An opponent without usable data: five members that were only default-constructed.
    ArenaPanel::arenaPvPEnemies = {Wave(5)};
    SettingBattle::GotoArenaPvP(0);
    Tap("EnterBattleButton");
    ExpectNotice("문제발생");

    // Six copies of one hero's id, one more than the arena party holds. Being equals, they also
    // test the speed order, where the last of six must be first; entry 7 is the sixth member,
    // because the first is entry 2.
    Preferences::SetString("LastArenaRivalSortie", Join(std::vector(6, Hero().id), ","));
    SettingBattle::GotoArenaRival(20);
    Tap("EnterBattleButton");
    ExpectNotice("출전5마리");
    EXPECT_EQ(Entry("SortieMemberView", 7).Child("speedOrder").GetText(), "1") << "of equals the last is the first";
    // The stored party of six would be loaded again by the next set-up, so it is removed first.
    Preferences::DeleteKey("LastArenaRivalSortie");
    SettingBattle::GotoArenaRival(20);
    Advance(5);
    Shot("set-up-arena");

    // Each failure of the key payment must keep the battle closed. The window is not set up again
    // between rounds, so every further tap also shows that it still works.
    for (const Fault fault : {Fault::AnswerFalse, Fault::InternalError, Fault::RequestError}) {
        Network().Inject("ReduceArenaKey", fault);
        Tap("EnterBattleButton");
        Advance(4);
        EXPECT_FALSE(Objects::battlePanel.IsShown());
    }
    EXPECT_EQ(Stored().arenaKey, keys);

    // Types that no set-up window prepares are refused before anything is shown.
    for (const BattleType type :
         {BattleType::None, BattleType::Explore, BattleType::Tutorial, BattleType::MonsterCastle}) {
        // Set directly, past the set-up functions, because those would choose a type of their own.
        EnterBattle::battleType = type;
        EnterBattle::Enter();
        Advance(1);
        EXPECT_FALSE(Objects::battlePanel.IsShown() || Battle::state.battling) << static_cast<int>(type);
    }
    // The loop has overwritten the battle type, so the rival has to be set up again.
    SettingBattle::GotoArenaRival(20);

    // Here the server takes the key and only its answer is lost. The battle must still start, and
    // a repeated request must not take a second key: keys - 1, not keys - 2.
    Network().Inject("ReduceArenaKey", Fault::LoseAnswer);
    Enter();
    EXPECT_EQ(Stored().arenaKey, keys - 1);
    EXPECT_EQ(Battle::Enemy().back()->awaken, 1) << "rivals of level 20 to 29 have awakened once";
}

TEST_F(BattleEntry, OneWhoBeginsBattlesFarTooOftenIsToldToWait) {
    StartAs(saves::Level30, [](server::Player& player) {
        // As if a hundred battles had begun in the last moment: more than the back end takes in five minutes.
        player.SetState("battlesBegun", fmt::format("{}:100", Clock::UtcNow().time_since_epoch().count()));
    });
    OpenBattleList("StageButton");
    Tap(WaitFor("DungeonViewContents").ChildAt(1));
    WaitFor("EnterBattleButton");
    Tap("EnterBattleButton");
    ExpectNotice("전투시작잦음");
    Advance(1);
    EXPECT_FALSE(Objects::battlePanel.IsShown());

    // After the wait the same set-up window, left open by the refusal, can begin the battle.
    PassTime(std::chrono::minutes{5});
    Enter();
}

TEST_F(BattleEntry, TheQuizPaysOnceAndThreeWrongAnswersInARowQuit) {
    StartAs(saves::Level30);
    const int gold = Game::player->money;
    SettingBattle::Labyrinth(1, 1, 0);
    Game::player->labyrinthKey = 0;
    GameEvent::quizAvailable = true;
    Quiz::corrected = false;
    // The press that brings the quiz is not known beforehand, so the button is pressed up to 20
    // times. If the quiz never comes, the WaitFor below reports it.
    for (int press = 0; press < 20 && !Objects::quizPanel.IsShown(); ++press) {
        Tap("EnterBattleButton");
        Frames(2);
    }
    WaitFor("QuizPanel");
    Shot("quiz");
    Objects::quizPanel.Hide();

    // Two wrong answers, one short of the limit. The right answer after them has to start the
    // count again.
    AnswerWrongly();
    AnswerWrongly();
    const std::string right = fmt::format("Answer{}", OpenQuiz());
    // The reward fails once. Nothing may be paid then, and the same button must still take the
    // answer, so the second tap pays the 100 once.
    Network().Inject("QuizCorrectReward", Fault::InternalError);
    Tap(right);
    Settle();
    EXPECT_EQ(Game::player->money, gold);
    Tap(right);
    ExpectNotice("퀴즈정답");
    EXPECT_TRUE(Quiz::corrected);
    EXPECT_EQ(Game::player->money, gold + 100);
    EXPECT_EQ(Stored().money, gold + 100);

    // No time passes during these calls, so none of them may bring the quiz back, however many
    // battles are set up.
    for (int battle = 0; battle < 200; ++battle) {
        Quiz::QuizSetting();
    }
    EXPECT_TRUE(Quiz::corrected) << "it rests for half an hour";

    AnswerWrongly();
    AnswerWrongly();
    // Had the earlier two mistakes still counted, the first of these would have been the third and
    // the exit already requested.
    EXPECT_EQ(Device::RequestedExit(), Device::Exit::None);
    AnswerWrongly();
    EXPECT_EQ(Device::RequestedExit(), Device::Exit::Quit);
}

}  // namespace
}  // namespace quorvane
