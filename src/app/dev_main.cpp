// The developers' build: the game with the developer log, and a subcommand for each developer tool.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/application.hpp"
#include "data/game.hpp"
#include "data/table_files.hpp"
#include "devtools/dev_game.hpp"
#include "devtools/dev_settings.hpp"
#include "devtools/headless_simulation.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/profile.hpp"

namespace {

using namespace quorvane;

/// Read when it is there and no other file is named.
constexpr const char* UsualSettingsFile = "dev-settings.json";

// What the command line fills in. The parser's options and callbacks hold references to these
// fields, so the object must stay in place until parsing is over. `developersBuild` matters only
// without `--server`, as it is passed on only to the embedded back end.
struct Command {
    GameOptions game{.developersBuild = true};
    DevGame::Options tool;
    std::filesystem::path settings;
    Battle::SimulationRun run;
    bool headless = false;
    std::string csv;
};

// Fills the global tables and developer settings that the tools read. A file named with
// `--settings` wins over the usual one, which is looked for in the working directory; with
// neither, the settings keep the values they had.
void LoadSettings(const Command& command) {
    Game::tables = LoadTables(AssetFolder());
    std::filesystem::path file = command.settings;
    if (file.empty() && std::filesystem::exists(UsualSettingsFile)) {
        file = UsualSettingsFile;
    }
    if (!file.empty()) {
        DevTools::Settings() = LoadDeveloperSettings(file);
    }
    // Comes after the file is loaded, so that the command line wins: `--csv streaks` turns saving
    // on and sets the name to "streaks", whatever the file says.
    if (!command.csv.empty()) {
        DevTools::Settings().saveResult = true;
        DevTools::Settings().fileName = command.csv;
    }
}

// Picks one of three ways to run. A headless simulation and a table script finish here without a
// profile or a window; everything else, plain play included, goes through `PlayInWindow`.
int Run(const Command& command) {
    LoadSettings(command);
    if (command.tool.tool == DevGame::Tool::Simulation && command.headless) {
        return Battle::ReportSimulation(DevTools::Settings(), command.run) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const auto& tableScripts = DevGame::TableScripts();
    // Script names of both kinds arrive through the same option, so this lookup decides: a name
    // found among the table scripts runs at once, and another one waits for the game to start.
    if (command.tool.tool == DevGame::Tool::Script &&
        std::ranges::find(tableScripts, command.tool.script) != tableScripts.end()) {
        DevGame::RunTableScript(command.tool.script);
        return EXIT_SUCCESS;
    }
    Profile::Open(command.game.profile);
    // Capturing by reference is sound because `PlayInWindow` returns only after the window has
    // closed. The tool is installed once the `Application` exists and before the first frame is
    // driven.
    PlayInWindow("Quorvane (developers)", command.game, [&command] { DevGame::Install(command.tool); });
    return DevGame::ToolFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

std::vector<std::string> AllScripts() {
    std::vector<std::string> names = DevGame::InGameScripts();
    names.insert(names.end(), DevGame::TableScripts().begin(), DevGame::TableScripts().end());
    return names;
}

// CLI11 does not pass options from a subcommand up to its parent unless told to, so these go
// before the subcommand's name: `--profile test simulate --battles 20`.
void AddOptions(CLI::App& app, Command& command) {
    app.add_option("--settings", command.settings,
                   fmt::format("The developer settings (JSON; see docs/devtools.md). Default: {} if it is there",
                               UsualSettingsFile))
        ->check(CLI::ExistingFile);
    app.add_option("--profile", command.game.profile, "The folder for preferences, saves and the local database");
    app.add_option("--server", command.game.server, "The address of a back end to play on");
    app.add_flag("--sign-in", command.tool.signInAsGuest, "Sign in as this device's guest at once");
    app.add_option("--developer-account", command.tool.developerAccount,
                   "Sign in with a developer account of the settings")
        ->check(CLI::IsMember({"test", "second"}));
    app.add_option("--quit-after", command.tool.quitAfterSeconds, "Quit after the tool has run this many seconds");
}

void AddSubcommands(CLI::App& app, Command& command) {
    const auto tool = [&](const char* name, const char* description, DevGame::Tool kind) {
        CLI::App* sub = app.add_subcommand(name, description);
        // Runs during parsing, after this function has returned. `kind` is therefore copied, while
        // `command` may be a reference because it lives in `main`. Choosing a tool also implies
        // `--sign-in`.
        sub->callback([&command, kind] {
            command.tool.tool = kind;
            command.tool.signInAsGuest = true;
        });
        return sub;
    };
    tool("test-battle", "A test battle of the settings' sides, on screen", DevGame::Tool::TestBattle);
    CLI::App* simulate =
        tool("simulate", "The balance simulation: test battles one after another", DevGame::Tool::Simulation);
    simulate->add_flag("--headless", command.headless, "Without a window, as fast as the battles compute");
    simulate->add_option("--battles", command.run.battles, "How many battles to fight without a window")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    simulate->add_option("--seed", command.run.seed, "The seed of the battles without a window")->capture_default_str();
    simulate->add_option("--csv", command.csv, "Write the streaks to this file (.csv is added); overrides fileName");
    tool("explore", "An exploration with the party of the last sortie", DevGame::Tool::Explore);
    CLI::App* script = tool("script", "A test script", DevGame::Tool::Script);
    // The names are gathered once, here, so an unknown script is refused while parsing and never
    // reaches `Run`.
    script->add_option("name", command.tool.script, "Which one")->required()->check(CLI::IsMember(AllScripts()));
    tool("practice-curve", "A projectile flying along a curve between two points, again and again",
         DevGame::Tool::CurvePractice);
    tool("practice-scroll", "A list of 10000 entries that reuses 15 rows; its button Start sets it up",
         DevGame::Tool::ScrollPractice);
    tool("practice-drag", "Elements to drag into a list, within it and out of it", DevGame::Tool::DragPractice);
    tool("practice-line", "A line that joins two points", DevGame::Tool::LinePractice);
    tool("font-check", "Logs, every 3 s, the texts whose font is too small", DevGame::Tool::FontCheck);
    // None or one: without a subcommand the game is simply played, and a second one is a parse
    // error.
    app.require_subcommand(0, 1);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Command command;
    CLI::App app{
        "Quorvane for developers: the game with the developer log, and the developers' tools. Without a "
        "subcommand it plays the game."};
    AddOptions(app, command);
    AddSubcommands(app, command);
    // Returns from `main` by itself on `--help` or a wrong argument, so nothing below runs in
    // those cases.
    CLI11_PARSE(app, argumentCount, arguments);

    Log::EnableDeveloper(true);
    // Filled in before `Run`, because both `Run` and the `Application` open whatever folder stands
    // here.
    if (command.game.profile.empty()) {
        command.game.profile = Profile::DefaultFolder();
    }
    try {
        return Run(command);
    } catch (const std::exception& error) {
        return RefuseStart("quorvane-dev", error);
    }
}
