#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "engine/scene/canvas.hpp"
#include "platform/files.hpp"
#include "support/child_process.hpp"
#include "support/engine/virtual_display.hpp"
#include "support/game/journey.hpp"
#include "support/real_time.hpp"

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

    TemporaryFolder gameProfile;
};

TEST_F(RealWindow, TheProgramSignsInTakesANameAndCloses) {
    // A run without a window finds out where to click.
    Launch();
    Canvas::SetScreenSize(WindowSize);
    const std::string clickStart = ClickOn("GuestLogin");
    Tap("GuestLogin");
    const std::string clickField = ClickOn("SetNameInputField");
    const std::string clickConfirm = ClickOn("SetNameButton");

    const VirtualDisplay display{static_cast<int>(WindowSize.x), static_cast<int>(WindowSize.y)};
    const std::filesystem::path output = profile.Path() / "output";
    ChildProcess game{{"env", "SDL_AUDIODRIVER=dummy", ProgramFolder() / "quorvane", "--profile", gameProfile.Path()},
                      output};
    const std::string holdsDevice = "coalesce(device_hash, '') != ''";
    ASSERT_TRUE(RepeatUntil({clickStart}, holdsDevice)) << ReadFile(output).value_or("");
    // If the field appears halfway through the typing, what is left of this name is too short to be accepted.
    ASSERT_TRUE(RepeatUntil({clickField + " key ctrl+a", "type --delay 40 Ash", clickConfirm}, "display_name = 'Ash'"));

    // The window system's close request and this signal reach the game as the same event.
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_FALSE(HasAccount(holdsDevice)) << "closing the window frees the account";
    EXPECT_THAT(ReadFile(output).value_or(""), testing::Not(testing::HasSubstr("error")));
}

}  // namespace
}  // namespace quorvane
