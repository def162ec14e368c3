#include <array>
#include <cstdio>
#include <memory>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "data/strings.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/drawing.hpp"
#include "platform/files.hpp"
#include "support/child_process.hpp"
#include "support/engine/screen_picture.hpp"
#include "support/engine/virtual_display.hpp"
#include "support/game/journey.hpp"
#include "support/real_time.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 WindowSize{1280, 720};

class RealWindow : public Journey {
protected:
    /// The xdotool command that clicks where this object is in a window that fills the display.
    std::string ClickOn(const Target& target) {
        const Vec2 pixel = Canvas::ToScreen(WaitFor(target).CanvasRect().Center());
        return fmt::format("mousemove {:.0f} {:.0f} click 1", pixel.x, WindowSize.y - pixel.y);
    }

    /// Whether the game's own database has a person's account that meets the condition.
    bool HasAccount(const std::string& condition) {
        try {
            SQLite::Database database{(gameProfile.Path() / "quorvane.db").string(), SQLite::OPEN_READONLY};
            return database.execAndGet("SELECT count(*) FROM accounts WHERE NOT computer AND " + condition).getInt() >
                   0;
        } catch (const SQLite::Exception&) {
            return false;  // The game has not made it yet.
        }
    }

    /// A slow machine may not be ready for the first try.
    bool RepeatUntil(const std::vector<std::string>& actions, const std::string& condition) {
        return Eventually(
            [&] {
                if (HasAccount(condition)) {
                    return true;
                }
                std::ranges::for_each(actions, VirtualDisplay::Perform);
                return false;
            },
            500ms);
    }

    /// The game on the display, with its own profile.
    ChildProcess StartGame() {
        return ChildProcess{
            {"env", "SDL_AUDIODRIVER=dummy", ProgramFolder() / "quorvane", "--profile", gameProfile.Path()}, output};
    }

    /// The id of the top-level window of the display that has this title, or nothing.
    static std::string WindowNamed(const std::string& title) {
        const std::unique_ptr<FILE, int (*)(FILE*)> list(popen("xwininfo -root -children", "r"), pclose);
        std::array<char, 512> line{};
        while (list && fgets(line.data(), line.size(), list.get()) != nullptr) {
            const std::string text = line.data();
            if (Contains(text, fmt::format("\"{}\"", title))) {
                return std::string(Trim(text.substr(0, text.find(' ', text.find("0x")))));
            }
        }
        return "";
    }

    TemporaryFolder gameProfile;
    std::filesystem::path output = profile.Path() / "output";
};

/// A screen as a run without a window draws it, at one size.
struct Expected {
    std::shared_ptr<Renderer> picture;
    /// Where to click, from the upper left corner.
    Vec2 button;
};

std::string Described(const std::optional<PixelPlace>& place) {
    return place ? fmt::format("{} {} {}x{}", place->x, place->y, place->width, place->height) : "nowhere";
}

constexpr int BlockSide = 64;
constexpr int SampleStep = 4;

/// How far apart two pictures are, from 0 to 1: the mean difference of the average colours of their blocks. Small
/// moving things, such as sparks, count for little; a picture drawn at another size or place counts for much.
float Unlikeness(const ScreenPicture& seen, const Renderer& expected) {
    float total = 0;
    int blocks = 0;
    for (int top = 0; top + BlockSide <= seen.height; top += BlockSide) {
        for (int left = 0; left + BlockSide <= seen.width; left += BlockSide) {
            Color a{0, 0, 0, 0};
            Color b{0, 0, 0, 0};
            for (int y = top; y < top + BlockSide; y += SampleStep) {
                for (int x = left; x < left + BlockSide; x += SampleStep) {
                    const Color one = seen.At(x, y);
                    const Color two = expected.PixelAt(x, y);
                    a = {a.r + one.r, a.g + one.g, a.b + one.b, a.a + 1};
                    b = {b.r + two.r, b.g + two.g, b.b + two.b, b.a + 1};
                }
            }
            total += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / (3 * a.a);
            ++blocks;
        }
    }
    return total / static_cast<float>(blocks);
}

TEST_F(RealWindow, TheProgramSignsInTakesANameAndCloses) {
    // A run without a window finds out where to click.
    Launch();
    Canvas::SetScreenSize(WindowSize);
    const std::string clickStart = ClickOn("GuestLogin");
    Tap("GuestLogin");
    const std::string clickField = ClickOn("SetNameInputField");
    const std::string clickConfirm = ClickOn("SetNameButton");

    const VirtualDisplay display{static_cast<int>(WindowSize.x), static_cast<int>(WindowSize.y)};
    ChildProcess game = StartGame();
    const std::string holdsDevice = "coalesce(device_hash, '') != ''";
    ASSERT_TRUE(RepeatUntil({clickStart}, holdsDevice)) << ReadFile(output).value_or("");
    // If the field appears halfway through the typing, what is left of this name is too short to be accepted.
    ASSERT_TRUE(RepeatUntil({clickField + " key ctrl+a", "type --delay 40 Ash", clickConfirm}, "display_name = 'Ash'"));

    // The window system's close request and this signal reach the game as the same event.
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_FALSE(HasAccount(holdsDevice)) << "closing the window frees the account";
    EXPECT_THAT(ReadFile(output).value_or(""), testing::Not(testing::HasSubstr("error")));
}

/// The same steps on a display where nothing arranges the windows, where the window fills the screen by itself, and
/// under a window manager, which frames the window and fills the screen with it when asked.
class RealWindowOnDesktop : public RealWindow, public testing::WithParamInterface<Desktop> {};

TEST_P(RealWindowOnDesktop, OnALargeScreenTheWindowOpensLargeAndF11FillsTheScreenAndGivesItBack) {
    if (GetParam() == Desktop::Managed && !VirtualDisplay::HasManager()) {
        GTEST_SKIP() << "the window manager " << VirtualDisplay::Manager
                     << " is not installed: `make packages` installs it from packages.txt";
    }
    constexpr PixelPlace Screen{0, 0, 2560, 1440};
    // The largest 16:9 that leaves a tenth of the screen free, in its middle.
    constexpr PixelPlace Windowed{128, 72, 2304, 1296};
    constexpr float MostUnlike = 0.05F;
    constexpr auto PatienceForAnswer = 8s;

    // A run without a window draws what each step should show, and where its button is.
    Launch();
    WaitFor("GuestLogin");
    Advance(3);  // until the buttons have faded to their rest
    const auto expect = [&](const PixelPlace& place, const Target& button) {
        const Vec2 size{static_cast<float>(place.width), static_cast<float>(place.height)};
        Canvas::SetScreenSize(size);
        Frames(3);
        const Vec2 pixel = Canvas::ToScreen(WaitFor(button).CanvasRect().Center());
        auto picture = std::make_shared<Renderer>(place.width, place.height);
        DrawScene(*picture);
        return Expected{picture, {pixel.x, size.y - pixel.y}};
    };
    // The first press of the back key only takes the keyboard from the field that the dialog gave it to.
    const auto closeDialog = [this] {
        Back();
        Back();
        WaitUntilGone("EmailLoginPanel/window");
    };
    const Expected title = expect(Windowed, "EmailLogin");
    Tap("EmailLogin");
    const Expected dialog = expect(Windowed, "EmailLoginPanel/window");
    closeDialog();
    const Expected fullTitle = expect(Screen, "EmailLogin");
    Tap("EmailLogin");
    const Expected fullDialog = expect(Screen, "EmailLoginPanel/window");
    closeDialog();
    const Expected guest = expect(Windowed, "GuestLogin");

    const VirtualDisplay display{Screen.width, Screen.height, GetParam()};
    ChildProcess game = StartGame();
    const auto click = [](const PixelPlace& place, const Expected& expected) {
        return fmt::format("mousemove {:.0f} {:.0f} click 1", static_cast<float>(place.x) + expected.button.x,
                           static_cast<float>(place.y) + expected.button.y);
    };
    // Like a player, it acts again when nothing has answered for a while, as the first act may come too early.
    const auto shows = [&](const PixelPlace& place, const Expected& expected, const std::string& action = {}) {
        float unlikeness = 1;
        auto lastAction = std::chrono::steady_clock::time_point{};
        const bool alike = Eventually(
            [&] {
                if (!action.empty() && std::chrono::steady_clock::now() - lastAction > PatienceForAnswer) {
                    VirtualDisplay::Perform(action);
                    lastAction = std::chrono::steady_clock::now();
                }
                if (PlaceOfWindow("Quorvane") != place) {
                    return false;
                }
                unlikeness = Unlikeness(ScreenPicture::Of(place), *expected.picture);
                return unlikeness < MostUnlike;
            },
            500ms);
        EXPECT_TRUE(alike) << "the window is at " << Described(PlaceOfWindow("Quorvane")) << " and its picture is "
                           << unlikeness << " unlike the expected one";
        return alike;
    };

    ASSERT_TRUE(shows(Windowed, title)) << ReadFile(output).value_or("");
    // The measure tells the steps apart.
    EXPECT_GT(Unlikeness(ScreenPicture::Of(Windowed), *dialog.picture), 2 * MostUnlike);
    EXPECT_TRUE(shows(Windowed, dialog, click(Windowed, title)));
    VirtualDisplay::Perform("key Escape");
    EXPECT_TRUE(shows(Windowed, guest, "key Escape"));
    VirtualDisplay::Perform("key F11");
    EXPECT_TRUE(shows(Screen, fullTitle));
    EXPECT_TRUE(shows(Screen, fullDialog, click(Screen, fullTitle)));
    VirtualDisplay::Perform("key Escape");
    EXPECT_TRUE(shows(Screen, fullTitle, "key Escape"));
    VirtualDisplay::Perform("key F11");
    EXPECT_TRUE(shows(Windowed, guest));
    EXPECT_TRUE(RepeatUntil({click(Windowed, guest)}, "coalesce(device_hash, '') != ''")) << "the last click signs in";

    // A place of the player's own is remembered, also where a frame stands around the window: a window manager puts
    // the frame, not the window, at the place that the move names.
    VirtualDisplay::Perform("search --name ^Quorvane$ windowsize 1600 900 windowmove 300 200");
    constexpr int WidestFrame = 64;
    std::optional<PixelPlace> moved;
    EXPECT_TRUE(Eventually([&] {
        moved = PlaceOfWindow("Quorvane");
        const int frame = GetParam() == Desktop::Managed ? WidestFrame : 0;
        return moved && moved->width == 1600 && moved->height == 900 && moved->x >= 300 && moved->x <= 300 + frame &&
               moved->y >= 200 && moved->y <= 200 + frame;
    }));
    if (GetParam() == Desktop::Managed) {
        EXPECT_GT(moved.value_or(PixelPlace{}).y, 200) << "the window manager has put a title bar above the window";
    }
    EXPECT_EQ(game.Stop(), 0);
    ChildProcess again = StartGame();
    EXPECT_TRUE(Eventually([&] { return moved && PlaceOfWindow("Quorvane") == moved; }))
        << "the window opens at " << Described(PlaceOfWindow("Quorvane")) << ", not at " << Described(moved);
    EXPECT_EQ(again.Stop(), 0);
    EXPECT_THAT(ReadFile(output).value_or(""), testing::Not(testing::HasSubstr("error")));
}

INSTANTIATE_TEST_SUITE_P(, RealWindowOnDesktop, testing::Values(Desktop::Bare, Desktop::Managed),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return info.param == Desktop::Managed ? "UnderAWindowManager" : "WithoutAWindowManager";
                         });

TEST_F(RealWindow, ARefusedStartShowsItsReasonInADialogAndOnTheTerminal) {
    namespace fs = std::filesystem;
    std::make_shared<server::Backend>(server::Backend::Options{
        .folder = gameProfile.Path(), .content = server::SharedContent(), .computerAccounts = 0});
    const fs::path database = gameProfile.Path() / "quorvane.db";
    const VirtualDisplay display{static_cast<int>(WindowSize.x), static_cast<int>(WindowSize.y)};
    struct Case {
        fs::path readOnly;
        std::string line;
    };
    for (const auto& [readOnly, line] :
         {Case{gameProfile.Path(),
               "cannot write to the profile folder " + gameProfile.Path().string() + ": Permission denied"},
          Case{database, database.string() + " cannot be written: the file is read-only"}}) {
        const fs::perms before = fs::status(readOnly).permissions();
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        const fs::path output = profile.Path() / "output";
        // As root the program could write all the same; a player's cannot.
        ChildProcess game{
            {"setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "env", "SDL_AUDIODRIVER=dummy",
             "LANGUAGE=en", ProgramFolder() / "quorvane", "--profile", gameProfile.Path()},
            output};
        // The dialog is a window of its own, with the title in the player's language.
        std::string dialog;
        EXPECT_TRUE(Eventually(
            [&] {
                dialog = WindowNamed("Quorvane cannot start");
                return !dialog.empty();
            },
            100ms))
            << ReadFile(output).value_or("");
        if (!dialog.empty()) {
            VirtualDisplay::Perform("key --window " + dialog + " Return");
        }
        EXPECT_EQ(WEXITSTATUS(game.Wait()), EXIT_FAILURE);
        EXPECT_EQ(ReadFile(output), "quorvane: " + line + "\n");
        fs::permissions(readOnly, before);
    }
}

}  // namespace
}  // namespace quorvane
