#include <array>
#include <cstdio>
#include <memory>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "data/strings.hpp"
#include "engine/scene/canvas.hpp"
#include "platform/files.hpp"
#include "support/child_process.hpp"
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
