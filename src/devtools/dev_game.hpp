#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routines/routine.hpp"

/// What the developers' build does in the running game, beside playing it.
namespace quorvane::DevGame {

enum class Tool : std::uint8_t {
    Play,
    TestBattle,
    Simulation,
    Explore,
    FontCheck,
    Script,
    CurvePractice,
    ScrollPractice,
    DragPractice,
    LinePractice,
};

struct Options {
    Tool tool = Tool::Play;
    /// Signs in as this device's guest as soon as the title allows.
    bool signInAsGuest = false;
    /// "test" or "second": signs in with that developer account instead.
    std::string developerAccount;
    /// For Tool::Script: one of InGameScripts().
    std::string script;
    /// Quits after the tool has run this many seconds of real time, counted from its opening on the home screen (the
    /// game alone, without a sign-in: from its start); 0 plays on. A tool that cannot open ends the program with
    /// ToolFailed() instead.
    float quitAfterSeconds = 0;
};

/// Takes effect from the next frame. Call it once, after the game has started.
void Install(const Options& options);
/// Whether the program gave up because the tool never opened.
bool ToolFailed();

/// The scripts that need a signed-in game, and those that need only the tables.
const std::vector<std::string>& InGameScripts();
const std::vector<std::string>& TableScripts();
/// Runs a script of TableScripts().
void RunTableScript(const std::string& name);

/// The developer entry of the battle set-up: waits a moment, starts the test battle and leaves the home screen.
Routine TestBattleEnterEffect();

}  // namespace quorvane::DevGame
