#include <gmock/gmock.h>

#include "platform/files.hpp"
#include "support/child_process.hpp"
#include "support/temporary_folder.hpp"

// Each subcommand of quorvane-dev runs for a short while, without a display: the window ones on the dummy video driver.
namespace quorvane {
namespace {

using testing::HasSubstr;
using testing::Not;

class DevProgram : public testing::Test {
protected:
    /// Runs the program to its end and returns its exit status; what it wrote to standard error is in Output().
    int Run(std::vector<std::string> arguments) {
        std::vector<std::string> command{"env",
                                         "SDL_VIDEODRIVER=dummy",
                                         "SDL_AUDIODRIVER=dummy",
                                         "sh",
                                         "-c",
                                         "cd \"$0\" && exec \"$@\" 1>&2",
                                         folder.Path().string(),
                                         (ProgramFolder() / "quorvane-dev").string(),
                                         "--profile",
                                         (folder.Path() / "profile").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess program{command, folder.Path() / "output"};
        return program.Wait();
    }

    /// Writes a settings file and returns its path.
    std::string Settings(const std::string& json) {
        const std::filesystem::path file = folder.Path() / "settings.json";
        WriteFileAtomically(file, json);
        return file.string();
    }

    [[nodiscard]] std::string Output() const { return ReadFile(folder.Path() / "output").value_or(""); }

    TemporaryFolder folder;
};

constexpr const char* Simulated = R"({"testRandomBattlerLevel": 20, "testJewel": "FullJewel", "partyMemberCount": 2,
                                      "fixCondition": "WinningFixed", "recordStreak": 1, "streakMax": 50})";

TEST_F(DevProgram, TheSimulationRunsUnseenForTheBattlesAskedAndWritesItsCsv) {
    EXPECT_EQ(Run({"--settings", Settings(Simulated), "simulate", "--headless", "--battles", "4", "--seed", "3",
                   "--csv", "streaks"}),
              0);
    EXPECT_THAT(Output(), HasSubstr("battle 4/4"));
    EXPECT_THAT(Output(), HasSubstr("4 battles: allies won"));
    const std::string csv = ReadFile(folder.Path() / "streaks.csv").value_or("");
    EXPECT_THAT(csv, Not(testing::IsEmpty())) << "every broken streak of one or more is written";
    EXPECT_EQ(std::count(csv.begin(), csv.begin() + static_cast<std::ptrdiff_t>(csv.find('\n')), ','), 2 * 48 + 1);
}

TEST_F(DevProgram, ABadSettingsFileStopsItWithTheKeyAndTheReason) {
    EXPECT_NE(Run({"--settings", Settings(R"({"partyMemberCount": "two"})"), "simulate", "--headless"}), 0);
    EXPECT_THAT(Output(), HasSubstr("partyMemberCount: should be a whole number"));
}

TEST_F(DevProgram, TheScriptsOfTheTablesRunWithoutTheGame) {
    EXPECT_EQ(Run({"script", "upgrade-simulator"}), 0);
    EXPECT_THAT(Output(), HasSubstr("30 Weapon Upgrade Complete."));
    EXPECT_EQ(Run({"script", "random-skill-set"}), 0);
    EXPECT_EQ(Run({"--settings", Settings(R"({"testRandomBattlerLevel": 30})"), "script", "random-battler"}), 0);
}

/// `--quit-after` counts from the opening of the tool, after the sign-in. This is long enough for each tool's first
/// round: the test battle starts 0.2 s after the opening, the trophy script calls twice 1.5 s apart and the curve
/// flies for 2 s.
constexpr const char* ToolSeconds = "3";

struct WindowRun {
    std::vector<std::string> arguments;
    /// A line that shows that the tool did its work.
    const char* sign;
};

TEST_F(DevProgram, TheWindowToolsSignInAndRun) {
    const std::string simulated = Settings(Simulated);
    const WindowRun runs[] = {
        {{"--settings", simulated, "--quit-after", ToolSeconds, "test-battle"},
         "A test battle needs a battler on each side"},
        {{"--quit-after", ToolSeconds, "explore"}, ""},
        {{"--quit-after", ToolSeconds, "font-check"}, ""},
        {{"--quit-after", ToolSeconds, "practice-curve"}, ""},
        {{"--quit-after", ToolSeconds, "script", "find-under-1-scale"}, "스케일값이 1보다 작은 오브젝트를 찾습니다."},
        {{"--quit-after", ToolSeconds, "script", "strong-box-trophy"}, ""},
        {{"--quit-after", "12"}, ""},
    };
    for (const WindowRun& run : runs) {
        EXPECT_EQ(Run(run.arguments), 0) << Output();
        EXPECT_THAT(Output(), HasSubstr(run.sign)) << run.arguments.back();
        EXPECT_THAT(Output(), Not(HasSubstr(" error: "))) << run.arguments.back();
    }
}

TEST_F(DevProgram, ThePracticeScenesAndThePictureFillersOpen) {
    const WindowRun runs[] = {
        {{"--quit-after", ToolSeconds, "practice-scroll"}, ""},
        {{"--quit-after", ToolSeconds, "practice-drag"}, "mouse position: "},
        {{"--quit-after", ToolSeconds, "practice-line"}, ""},
        {{"--quit-after", ToolSeconds, "script", "random-face"}, ""},
        {{"--quit-after", ToolSeconds, "script", "random-equip-image"}, ""},
    };
    for (const WindowRun& run : runs) {
        EXPECT_EQ(Run(run.arguments), 0) << Output();
        EXPECT_THAT(Output(), HasSubstr(run.sign)) << run.arguments.back();
        EXPECT_THAT(Output(), Not(HasSubstr(" error: "))) << run.arguments.back();
    }
}

TEST_F(DevProgram, TheSimulationFightsOnScreen) {
    EXPECT_EQ(Run({"--settings", Settings(Simulated), "--quit-after", "110", "simulate"}), 0);
    EXPECT_THAT(Output(), HasSubstr("Test battle 1 is over"));
    EXPECT_THAT(Output(), Not(HasSubstr(" error: ")));
}

}  // namespace
}  // namespace quorvane
