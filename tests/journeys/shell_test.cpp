#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/state.hpp"
#include "data/game.hpp"
#include "data/strings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "platform/files.hpp"
#include "support/game/journey.hpp"
#include "ui/components.hpp"
#include "ui/copies.hpp"
#include "ui/dialogs.hpp"
#include "ui/gain_notices.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"
#include "ui/transitions.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using Calculator::OffPanel;
using Calculator::OnPanel;
using testing::ElementsAre;
using testing::IsEmpty;

class Shell : public Journey {
protected:
    void SetUp() override { StartAs(saves::Level12); }

    void Open(const std::vector<Node>& windows) {
        std::ranges::for_each(windows, OnPanel);
        Advance(Settled);
    }

    void PressBack() {
        Back();
        Advance(Settled);
    }

    /// Long enough for a window to open or close.
    static constexpr float Settled = 0.5F;
};

std::vector<std::string> PlayedUnder(std::string_view folder) {
    std::vector<std::string> paths;
    for (const PlayedSound& sound : PlayedSounds()) {
        if (sound.path.starts_with(folder)) {
            paths.push_back(sound.path);
        }
    }
    return paths;
}

std::vector<std::string> LootTexts() {
    std::vector<std::string> texts;
    for (const Node popUp : spoilAlertPanel.Children()) {
        texts.push_back(popUp.GetText());
    }
    return texts;
}

TEST_F(Shell, EveryRegisteredNameMeansOneObjectAndEveryTextIsTranslated) {
    const std::vector<Node> scene = Named("WindowPanel").Subtree();
    const auto expectUnique = [&](Node object, std::string_view path) {
        const std::size_t slash = path.rfind('/');
        const Node scope = slash == std::string_view::npos ? scene.front() : object.Nearest(Split(path, "/").front());
        for (const Node other : scene) {
            EXPECT_FALSE(other != object && other.Name() == object.Name() && other.IsInside(scope))
                << other.Path() << " could be taken for " << object.Path();
        }
    };
#define OBJECT(field, name) expectUnique(field, name);
#include "ui/objects.inc"
#undef OBJECT

    for (const Node node : scene) {
        if (const Text* text = node.Find<Text>()) {
            EXPECT_FALSE(Contains(text->GetText(), "ErrorString") || text->GetText().starts_with("Lang-"))
                << node.Path();
        }
    }
}

TEST_F(Shell, StyleSheet) {
    const std::string xml = ReadFile(QUORVANE_TESTS_FOLDER "/journeys/scenes/style_sheet.xml").value();
    const Node sheet = Scene::Build(xml, Named("WindowPanel"));
    sheet.SetSiblingIndex(bigPanel.SiblingIndex());
    DrawPortrait(sheet.Descendant("Hero"), "5 (1)", "5 (1)");
    sheet.Descendant("Experience").Child("Fill").SetFill(0.64F);
    sheet.Descendant("Attack").Child("Value").SetText("1,187");
    sheet.Descendant("Speed").Child("Value").SetText("132");
    for (const char* name : {"Tab", "Choice", "Row2", "Switchable"}) {
        ShowSelected(sheet.Descendant(name), true);
    }
    const std::vector<Node> cells = sheet.Descendant("Cells").Children();
    for (const Node cell : cells) {
        cell.Child("image").SetSprite("Icon/Equip/sword3");
    }
    cells[0].Child("itemCountText").SetText("1,250");
    cells[1].Child("upgrade").SetText("+12");
    cells[2].Child("check").Show();
    cells[3].Child("jewelGrade").Show();
    for (const Node node : sheet.Subtree()) {
        if (node.Name() == "redpoint" || node.Name() == "lockImage" || node == cells[1].Child("lock")) {
            node.Show();
        }
    }
    Open({sheet});
    Notification::Show("Received <color=yellow>2,000 gold</color> from the mailbox.");
    Shot("styles");

    const Node question = sheet.Child("Question");
    Open({question});
    Shot("styles-dialog");

    Open({settingWindow, bigPanel});
    for (const Node next : {bigPanel, question, sheet, settingWindow}) {
        ASSERT_TRUE(next.IsShown()) << next.Name();
        PressBack();
        EXPECT_FALSE(next.IsShown()) << "unlisted windows take their turn by depth: " << next.Name();
    }
}

TEST_F(Shell, DialogClosesByItsButtonOrBesideItButNotOnIt) {
    Calculator::LoadBigPanel("Title", "Contents");
    WaitFor(bigPanel);
    Shot("big-panel");
    TapAt({0, 470});
    Advance(Settled);
    ASSERT_TRUE(bigPanel.IsShown());

    for (const Vec2 beside : {Vec2{0, 650}, Vec2{0, -650}, Vec2{1150, 650}, Vec2{-1150, 0}}) {
        Open({bigPanel});
        TapAt(beside);
        WaitUntilGone(bigPanel);
    }
    Open({bigPanel});
    Tap("BigPanel/CloseButton");
    OnPanel(bigPanel);
    Advance(1);
    EXPECT_FALSE(bigPanel.IsShown()) << "opening a shrinking window is ignored";
}

TEST_F(Shell, BackKeyClosesOneWindowAtATimeAndThenOffersToQuit) {
    const std::vector<Node> order{upgradePanel, bigPanel, itemDetailPanel, itemPanel, settingWindow, stageViewPanel};
    Open(order);
    for (auto next = order.begin(); next != order.end(); ++next) {
        ASSERT_TRUE(std::all_of(next, order.end(), [](Node window) { return window.IsShown(); })) << next->Name();
        PressBack();
        EXPECT_FALSE(next->IsShown()) << next->Name();
    }
    EXPECT_FALSE(quitWindow.IsShown());
    PressBack();
    EXPECT_TRUE(quitWindow.IsShown());
    PressBack();
    EXPECT_FALSE(quitWindow.IsShown());

    battlePanel.Show();
    Battle::state.battleType = BattleType::Tutorial;
    PressBack();
    EXPECT_FALSE(battleQuitWindow.IsShown());
    Battle::state.battleType = BattleType::Stage;
    PressBack();
    EXPECT_TRUE(battleQuitWindow.IsShown());
    EXPECT_FALSE(quitWindow.IsShown());
}

TEST_F(Shell, BackKeyWaitsForWhatMustNotBeInterrupted) {
    Open({settingWindow});
    for (const Node blocker : {loadingPanel, forceQuitPanel, fadeScreen, dialogPanel, newCharacterPanel}) {
        blocker.Show();
        PressBack();
        EXPECT_TRUE(settingWindow.IsShown() && blocker.IsShown()) << blocker.Name();
        blocker.Hide();
    }
    Open({newCharacterPanel, bigPanel});
    PressBack();
    EXPECT_FALSE(bigPanel.IsShown());
    EXPECT_TRUE(newCharacterPanel.IsShown());
}

TEST_F(Shell, DungeonWindowDropsInAndRisesAwayAndCannotBeClosedHalfway) {
    const Vec2 rest = dungeonSelectPanel.Position();
    for (int visit = 0; visit < 2; ++visit) {
        OnPanel(dungeonSelectPanel);
        Advance(1);
        EXPECT_GT(dungeonSelectPanel.Position().y, rest.y + 100);
        OffPanel(dungeonSelectPanel);
        Advance(3);
        ASSERT_TRUE(Sees(dungeonSelectPanel));
        EXPECT_NEAR(dungeonSelectPanel.Position().y, rest.y, 0.5);
        Back();
        WaitUntil([] { return !dungeonSelectPanel.IsShown(); });
    }
}

TEST_F(Shell, NoticeLastsFourSecondsAndALongOneIsNotReplaced) {
    Notification::Show("first");
    Advance(3.9F);
    EXPECT_EQ(notificationObject.Scale().x, 1);
    Advance(0.25F);
    ASSERT_NE(notificationObject.Scale().x, 1);

    Notification::Show("during the shrink", true);
    Advance(3.9F);
    EXPECT_TRUE(notificationObject.IsShown());
    EXPECT_EQ(notificationObject.Scale().x, 1);

    Notification::LongRender(Localize::Get("LUK설명"));
    Shot("notice-long");
    Advance(5.5F);
    Notification::Show("too early");
    EXPECT_EQ(notificationText.GetText(), Localize::Get("LUK설명"));
    Advance(1);
    Notification::Show("in time");
    Advance(4.5F);
    EXPECT_FALSE(notificationObject.IsShown());
    EXPECT_THAT(notificationRecordText.GetText(),
                testing::EndsWith("\nfirst\n" + Localize::Get("LUK설명") + "\nin time"));
}

TEST_F(Shell, RecordKeepsItsLastLinesAndItsFontSize) {
    for (int number = 1; number <= 305; ++number) {
        Notification::AddRecords(fmt::format("Line {}", number));
    }
    const std::vector<std::string> lines = Split(notificationRecordText.GetText(), "\n");
    EXPECT_EQ(lines.size(), 300U);
    EXPECT_EQ(lines.front(), "Line 6");

    Open({notificationRecordWindowObject});
    EXPECT_NEAR(notificationRecordScrollView.Get<ScrollView>().Position().y, 0, 0.001);
    Shot("record");
    Tap("FontSizeUp");
    Tap("FontSizeUp");
    Tap("FontSizeDown");
    Restart();
    EXPECT_EQ(notificationRecordText.Get<Text>().GetFontSize(), 39);
}

TEST_F(Shell, GainsAreAnnouncedAndLootPopsUpInTurn) {
    const std::string acquired = Localize::Get("획득");
    const std::string fruit = Game::itemDB.GetNameLanguage("talentFruit");
    Calculator::NotifyGetGold(1234567);
    EXPECT_EQ(notificationText.GetText(), "1,234,567 " + Localize::Get("골드") + " " + acquired);
    Calculator::NotifyItemAndItemCount("talentFruit", 12);
    Calculator::NotifyGetCrystal(0);
    EXPECT_EQ(notificationText.GetText(), fruit + " * 12 " + acquired);

    auto& spoils = Battle::state.spoilList;
    spoils = {"1500 Gold", "labyrinthKey2", "talentFruit:3", "talentFruit"};
    StartRoutine(Calculator::RenderSpoilList(spoils));
    Advance(0.15F);
    EXPECT_EQ(LootTexts().size(), 1U);
    spoils = {"the next battle's"};
    Advance(Settled);
    EXPECT_THAT(LootTexts(), ElementsAre("1500 Gold " + acquired, Localize::Get("미궁열쇠") + " " + acquired,
                                         fruit + "-3" + acquired, fruit + " " + acquired));
    EXPECT_THAT(spoils, IsEmpty());
    Shot("loot");
    Advance(3.5F);
    EXPECT_THAT(LootTexts(), IsEmpty());
}

TEST_F(Shell, FirstClickFinishesASpeechAndTheSecondAnswersIt) {
    Character speaker;
    speaker.name = "Haldor";
    speaker.face = speaker.faceReal = "3 (2)";
    Text& text = dialogPanel.Child("dialogText").Get<Text>();
    const std::vector<std::string> lines{"Twenty <color=yellow>letters</color> long.", " And then some more of them."};

    DialogPanel::ShowObject(&speaker, lines);
    Advance(1.4F);
    EXPECT_EQ(text.Look().revealed, 20) << "the pause between the lines";
    TapAt({});
    Advance(Settled);
    EXPECT_EQ(text.Look().revealed, std::nullopt);
    EXPECT_TRUE(SeesText(Localize::Get("진행클릭")));
    EXPECT_FALSE(DialogPanel::clicked);
    Shot("dialog");
    TapAt({});
    EXPECT_TRUE(DialogPanel::clicked);

    DialogPanel::clicked = false;
    DialogPanel::ShowObject(nullptr, lines);
    dialogPanel.Click();
    Advance(Settled);
    EXPECT_EQ(text.Look().revealed, std::nullopt) << "a click before the typing has begun";
    EXPECT_FALSE(DialogPanel::clicked);
    EXPECT_FALSE(Sees("dialogFace"));
}

TEST_F(Shell, AnswersKeepTheirNumbers) {
    StartRoutine(SelectDialogPanel::ShowObject("Which of six?", {"One", "Two", "Three", "Four", "Five", "Six"}));
    Advance(1);
    Shot("question");
    Tap(Target::Showing("Six"));
    EXPECT_EQ(SelectDialogPanel::clicked, 6);
    OffPanel(selectDialogPanel);
    WaitUntilGone(selectDialogPanel);
    Advance(Settled);

    StartRoutine(SelectDialogPanel::ShowObject("Which of four?", {"One", "Two", "Three", "Four"}, 1));
    Tap(Target::Showing("Three"));
    EXPECT_EQ(SelectDialogPanel::clicked, 3);
    EXPECT_FALSE(SeesText("One") || SeesText("Five"));
}

TEST_F(Shell, CurtainsCoverTheScreenAndOpenAgain) {
    const auto coveredCorners = [] {
        const std::array corners{Vec2{-1190, -665}, Vec2{-1190, 665}, Vec2{1190, -665}, Vec2{1190, 665}, Vec2{300, 0}};
        return std::ranges::count_if(
            corners, [](Vec2 at) { return Input::HitTest(Canvas::ToScreen(at)).IsInside(Named("Curtains")); });
    };
    StartRoutine(Calculator::OnTransition());
    Advance(1.1F);
    EXPECT_EQ(coveredCorners(), 5);
    Shot("curtain");
    StartRoutine(Calculator::OffTransition());
    Advance(1);
    EXPECT_EQ(coveredCorners(), 0);

    Calculator::OnTransition2();
    Advance(1.1F);
    StartRoutine(Calculator::OffTransition2());
    Advance(Settled);
    Shot("curtain-strips");
    Calculator::OnTransition2();
    Advance(3);
    EXPECT_EQ(coveredCorners(), 5) << "a closing cuts an opening short";
    StartRoutine(Calculator::OffTransition2());
    Advance(2.85F);
    EXPECT_EQ(coveredCorners(), 0);

    Game::powerSavingMode = true;
    Calculator::OnTransition2();
    StartRoutine(Calculator::OnTransition());
    Advance(1.1F);
    EXPECT_EQ(coveredCorners(), 0);
}

TEST_F(Shell, EveryRoleAndTrackHasItsClip) {
#define EFFECT(role, file) EXPECT_TRUE(SoundManager::LoadAudioClip(file)) << #role;
#define TRACK(role, file) EXPECT_TRUE(AudioClip::Load("BGM/" file)) << #role;
#include "ui/sounds.inc"
#undef EFFECT
#undef TRACK
}

TEST_F(Shell, EffectsPlayOnceAFrameAtTheStoredVolume) {
    soundSlider.Get<Slider>().SetValue(0.5F);
    Restart();
    PlayedSounds().clear();
    for (int hit = 0; hit < 10; ++hit) {
        SoundManager::Add(SoundManager::hit1);
    }
    SoundManager::Add(SoundManager::skillNameSwoosh);
    Frames(2);
    ASSERT_EQ(PlayedSounds().size(), 2U);
    EXPECT_NEAR(PlayedSounds()[0].volume, 0.071, 0.001);
    EXPECT_NEAR(PlayedSounds()[1].volume, 0.354, 0.001);

    Game::powerSavingMode = true;
    SoundManager::Click();
    Game::powerSavingMode = false;
    soundSlider.Get<Slider>().SetValue(0);
    SoundManager::Ok();
    Frames(2);
    EXPECT_EQ(PlayedSounds().size(), 2U);
}

TEST_F(Shell, NewerMusicCancelsThePendingChangeAndTheMenuTracksAlternate) {
    SoundManager::BGM(SoundManager::mainBgm);
    Advance(2);
    PlayedSounds().clear();
    SoundManager::BGM(SoundManager::stageBattleBgm, false, true);
    Advance(Settled);
    SoundManager::BGM(SoundManager::menuBgm);
    Advance(4);
    EXPECT_THAT(PlayedUnder("BGM/"), ElementsAre("BGM/Still beautiful"));

    Named("SoundManager/BGM").Get<AudioSource>().Stop();
    Advance(4);
    EXPECT_THAT(PlayedUnder("BGM/"), ElementsAre("BGM/Still beautiful", "BGM/Melodic waves village"));
    EXPECT_EQ(Named("SoundManager/BGM").Get<AudioSource>().Volume(), 1);
}

TEST_F(Shell, BoosterSwitchNeedsABooster) {
    const Node button = Scene::Build(R"(<button size="300 100" click="ExpBoosterButton.OnClick"/>)");
    Game::player->itemList.expBooster = 0;
    Tap(button);
    EXPECT_FALSE(Battle::state.expBooster);
    EXPECT_EQ(notificationText.GetText(), Localize::Get("경험치부스터필요"));
    Game::player->itemList.expBooster = 1;
    Tap(button);
    EXPECT_TRUE(Battle::state.expBooster);
    Tap(button);
    EXPECT_FALSE(Battle::state.expBooster);
}

TEST_F(Shell, PortraitTakesItsGradeFromTheFaceThatCounts) {
    const Node portrait = Scene::Build("<portrait/>");
    const auto picture = [&](std::string_view part) { return portrait.Child(part).Get<Image>().GetSprite(); };
    DrawPortrait(portrait, "1 (8)", "4 (3)");
    EXPECT_EQ(picture("Face").Path(), "Face/1 (8)");
    EXPECT_EQ(picture("Background").Path(), "BgNebula/purple");
    EXPECT_EQ(portrait.Child("Frame").GetColor(), Color::FromBytes(252, 78, 255));
    DrawPortrait(portrait, "nobody", "");
    EXPECT_EQ(picture("Face"), Sprite{});
    // A stored name, possibly another player's, never reaches a picture outside the portraits.
    for (const char* name : {"../BgNebula/purple", "1 (8)/..", "/1 (8)"}) {
        DrawPortrait(portrait, name, "");
        EXPECT_EQ(picture("Face"), Sprite{}) << name;
    }
    EXPECT_EQ(picture("Background").Path(), "BgNebula/gray");

    for (const Skill::Class skillClass : PlayerClasses) {
        EXPECT_TRUE(Calculator::GetClassIcon(skillClass)) << static_cast<int>(skillClass);
    }
    EXPECT_EQ(Calculator::GetClassIcon(Skill::Class::ForMonster).Path(), "another/0");
}

TEST_F(Shell, SmallComponentsKeepTheirTimes) {
    const Node stage = Scene::Build(R"(
        <node>
          <node name="Brief" with="SelfDestroyScript"/>
          <node name="Cloud" size="10" with="CloudMovingEffect" distance="20"/>
          <text name="Pulse">Pulse</text>
          <particles name="Spark" burst="3" with="AutoFalseParticleSystem"/>
          <scroll name="List" size="400 400">
            <node height="2000"/>
            <text name="Hint" into="." with="DisappearScrollCondition">More below</text>
          </scroll>
        </node>)");
    const Node pulse = stage.Child("Pulse");
    RepeatFadingText::Set(pulse);
    const Node frame = EmphasisObjectUse::Use(stage.Child("List"), true);
    Advance(2);
    EXPECT_NEAR(stage.Child("Cloud").Position().y, -20, 0.5);
    EXPECT_NEAR(pulse.GetColor().a, 0.2, 0.05);
    EXPECT_EQ(frame.Size(), (Vec2{440, 440}));
    EXPECT_FALSE(stage.Child("Spark").IsShown());
    EXPECT_TRUE(stage.FindChild("Brief") && Sees("Hint"));

    RepeatFadingText::Stop(pulse);
    Wheel(stage.Child("List"), -3);
    Advance(1.1F);
    EXPECT_EQ(pulse.GetColor().a, 1);
    EXPECT_FALSE(stage.FindChild("Brief") || Sees("Hint"));
}

TEST_F(Shell, PoolHandsOutOnlyHiddenCopies) {
    const Node pool = Node::Create("Pool");
    const Node original = Node::Create("Spark").Hide();
    const Node first = Calculator::MyObjectPulling(original, pool).Show();
    const Node second = Calculator::MyObjectPulling(original, pool).Show();
    EXPECT_NE(first, second);
    first.Hide();
    EXPECT_EQ(Calculator::MyObjectPulling(original, pool), first);
    EXPECT_NE(Calculator::MyObjectPulling(original, pool, 1), first);
}

}  // namespace
}  // namespace quorvane
