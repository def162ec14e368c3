/*
 * Plays the Gallery scene by simulated taps, typing and pointer events, and checks both its
 * behaviour and what the screen check reports about it. The handlers registered here feed one
 * counter, which several tests read back. The fixture loads the scene before each test. The last
 * test has no fixture: it opens a real window and sends its input from a second thread while the
 * frame loop runs, so it loads the scene and shuts down by itself.
 */
#include <future>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/frame_loop.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/drawing.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/window/window.hpp"
#include "engine_test.hpp"
#include "platform/device.hpp"
#include "platform/shutdown.hpp"
#include "support/engine/virtual_display.hpp"

namespace quorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

int presses = 0;
// Puts the counter back at shutdown, so that no count leaks into the next test; RestartStartsClean
// taps once, restarts and expects 0.
const ResetAtShutdown Reset{presses};

// The amount comes from the binding in the scene: a tap on "Count" adds 1, one on "amulet5-3" adds
// 10. The scene must hold a node named "Presses", which shows the new total.
void Count(int amount) {
    presses += amount;
    Named("Presses").SetText(std::to_string(presses));
}

const Handlers GalleryHandlers{
    {"Gallery.Count", Count},
    {"Gallery.Ask", [](Node window) { window.Show(); }},
    {"Gallery.Close", [](Node window) { window.Hide(); }},
    {"Gallery.Quit", Device::Quit},
};

void LoadGallery() {
    UseTestScenes();
    Scene::LoadNow("Gallery");
}

class Gallery : public EngineTest {
protected:
    void Boot() override { LoadGallery(); }

    // The tap must throw a std::runtime_error whose message contains the given reason; a tap that
    // goes through fails the test. The lambda is needed because ThrowsMessage matches something it
    // can call.
    void ExpectTapFails(const Target& target, const std::string& why) {
        EXPECT_THAT([&] { Tap(target); }, ThrowsMessage<std::runtime_error>(HasSubstr(why)));
    }
};

TEST_F(Gallery, IsSoundAtEverySizeOfWindow) {
    // Two sizes are 16:9 and the last is 4:3. The scene is not reloaded between them, so the three
    // taps add up to 3, and the differing widths keep the names of the shots apart.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{2560, 1440}, Vec2{1024, 768}}) {
        Canvas::SetScreenSize(size);
        Tap("Count");
        Shot(fmt::format("gallery-{}", size.x));
    }
    EXPECT_EQ(presses, 3);
    Canvas::SetScreenSize({1280, 720});
    Tap("Ask");
    Shot("gallery-window");
}

TEST_F(Gallery, TapFailsWhereAPlayerWould) {
    ExpectTapFails("Nothing", "does not exist");
    ExpectTapFails("Yes", "is hidden");
    ExpectTapFails("Locked", "is disabled");
    ExpectTapFails("amulet5-3", "is off screen");
    // The opened window lies over "Count", so the tap below fails although the button itself is
    // shown and enabled. It has to be closed by "No" before the list behind it can be tapped.
    Tap(Target::Showing("Open a window"));
    ExpectTapFails("Count", "is covered by Question");
    EXPECT_EQ(presses, 0);

    Tap("Question/No");
    ScrollTo("amulet5-3");
    Tap("amulet5-3");
    EXPECT_EQ(presses, 10);
}

TEST_F(Gallery, ShotFindsWhatAPlayerShouldNeverSee) {
    Named("Count").SetHeight(88).SetText(
        "A label that is far, far too long for so small a button, however it shrinks or wraps");
    Named("Presses").SetText("ErrorString");
    Named("Locked").SetWidth(900);
    Named("Exit/Icon").SetSprite("mark/none");
    Frames(1);
    const std::vector<std::string> problems = ScreenProblems();
    for (const char* part : {"A label", "ErrorString", "mark/none", "spills out"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(part)));
    }
}

TEST_F(Gallery, ShotFindsHalfWidthMarksGluedAmongJapaneseOrChinese) {
    struct Case {
        const char* language;
        const char* text;
        bool reported;
    };
    // The value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. With no value set, "English" is put in its place at the end.
    const char* const before = std::getenv("QUORVANE_LANGUAGE");
    const std::string shotLanguage = before != nullptr ? before : "English";
    // The same mark can be right in one language and wrong in another: "·" is reported in Japanese
    // but accepted in Chinese. Half-width marks within Latin text or numbers, as in "Lv 5, 10:30",
    // pass even in Japanese.
    for (const auto& [language, text, reported] : std::to_array<Case>({
             {"Japanese", "ステータスポイント : 13", true},
             {"Japanese", "エルフ·盗賊", true},
             {"Japanese", "クエスト (完了)", true},
             {"Japanese", "<color=green>ステージ1をクリア</color>, 50", true},
             {"Japanese", "ステータスポイント：13（完了）", false},
             {"Japanese", "エルフ・盗賊 Lv 5, 10:30", false},
             {"Chinese", "眩晕 : 3", true},
             {"Chinese", "精灵·盗贼", false},
             {"English", "Stat points : 13 (Complete)", false},
         })) {
        setenv("QUORVANE_LANGUAGE", language, 1);
        Named("Presses").SetText(text);
        Frames(1);
        std::vector<std::string> problems = ScreenProblems();
        // Keeps only the half-width complaints that quote this very text, so that other findings
        // in the scene cannot decide the case.
        std::erase_if(problems, [&](const std::string& problem) {
            return problem.find("half-width") == std::string::npos || problem.find(text) == std::string::npos;
        });
        EXPECT_EQ(!problems.empty(), reported) << language << ": " << text << "\n" << testing::PrintToString(problems);
    }
    setenv("QUORVANE_LANGUAGE", shotLanguage.c_str(), 1);
}

TEST_F(Gallery, RestartStartsClean) {
    Tap("Count");
    Type("Name", "Ignara");
    const Node field = Named("Name");
    EXPECT_EQ(field.GetText(), "Ignara");
    Restart();
    EXPECT_EQ(presses, 0);
    // The handle outlives its node and turns false once the restart has removed it.
    EXPECT_FALSE(field);
    EXPECT_TRUE(SeesText("Your name"));
}

TEST_F(Gallery, OnlyChangedFramesArePainted) {
    // DrawScene returns whether it painted, so anything still moving would spoil the expectation
    // that two idle frames paint nothing.
    Named("Embers").Hide();
    Renderer renderer{640, 360};
    EXPECT_TRUE(DrawScene(renderer));
    Frames(2);
    EXPECT_FALSE(DrawScene(renderer));
    Send({.type = InputEvent::Type::PointerMove, .position = Named("Count").ScreenPosition()});
    EXPECT_TRUE(DrawScene(renderer)) << "a hovered button glows";
    Send({.type = InputEvent::Type::PointerDown, .position = Named("Count").ScreenPosition()});
    EXPECT_TRUE(DrawScene(renderer)) << "a pressed button darkens";
}

// Reads the node's place at the moment of the call, so the node must be laid out by then. Screen y
// counts upwards but the command counts downwards: in a screen 720 high, y = 200 becomes 520.
std::string ClickOn(std::string_view name) {
    const Vec2 point = Canvas::ToScreen(Named(name).CanvasRect().Center());
    return fmt::format("mousemove {:.0f} {:.0f} sleep 0.2 click 1 sleep 0.2", point.x,
                       Canvas::ScreenSize().y - point.y);
}

// Ends the frame loop with a failure if the script has not done so in time; otherwise Run would
// never return.
Routine QuitAfter(float seconds) {
    co_await WaitRealSeconds{seconds};
    ADD_FAILURE() << "The last click never arrived";
    Device::Quit();
}

TEST(GalleryWindow, AnswersRealClicksAndHangulTyping) {
    const LogWatch log;
    const VirtualDisplay display{1280, 720};
    Window window{"Gallery"};
    Canvas::SetScreenSize(window.Size());
    LoadGallery();
    // Shown and laid out at once, because the script below asks for the places of its buttons
    // before any frame has run. "No" is clicked first, since the window covers the controls behind
    // it.
    Named("Question").Show().LayOutNow();
    const std::vector<std::string> script{
        ClickOn("No") + " " + ClickOn("Count") + " " + ClickOn("Fast") + " " + ClickOn("Music") + " " + ClickOn("Name"),
        "type --delay 400 용사Kim",
        ClickOn("Exit") + " " + ClickOn("Yes"),
    };
    std::future<void> hand;
    FrameLoop::AtFrameStart([&] {
        // The first frames are slow, because they rasterise everything.
        if (!hand.valid() && GameTime::Frame() > 20) {
            hand = std::async(std::launch::async, [&] { std::ranges::for_each(script, VirtualDisplay::Perform); });
        }
    });
    StartRoutine(QuitAfter(40));

    FrameLoop::Run(window);

    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(Named("Fast").Get<Toggle>().IsOn());
    // A click in the middle of the slider sets about half; the tolerance allows for rounding to
    // whole pixels.
    EXPECT_NEAR(Named("Music").Get<Slider>().Value(), 0.5, 0.02);
    EXPECT_EQ(Named("Name").GetText(), "용사Kim");
    FrameLoop::Shutdown();
    Device::CancelExit();
}

}  // namespace
}  // namespace quorvane
