/*
 * Gives tests of the developer tools a known global state: shared game tables, a fixed random
 * seed, the developer log switched on, and fresh battle and settings objects.
 */
#pragma once

#include <gtest/gtest.h>

#include "battle/state.hpp"
#include "data/game.hpp"
#include "devtools/dev_settings.hpp"
#include "devtools/test_battle.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "support/log_watch.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane {

/// The game's tables and the developer log, with the battle and the test battle as at the start.
class DevToolsTest : public testing::Test {
protected:
    DevToolsTest() {
        Game::tables = server::SharedContent()->tables;
        Log::EnableDeveloper(true);
        SeedRandom(1);
        Battle::state = Battle::State{};
        Battle::test = Battle::TestBattle{};
        quorvane::DevTools::Settings() = DeveloperSettings{};
    }

    // These objects are global and outlive the fixture, so whatever a test leaves in them would
    // reach the next test.
    ~DevToolsTest() override {
        Battle::state = Battle::State{};
        Battle::test = Battle::TestBattle{};
        quorvane::DevTools::Settings() = DeveloperSettings{};
        Log::EnableDeveloper(false);
        Game::tables = {};
    }

    // The destructor of a copy would reset the globals while the first fixture still uses them.
    DevToolsTest(const DevToolsTest&) = delete;
    DevToolsTest& operator=(const DevToolsTest&) = delete;

    LogWatch log;
};

}  // namespace quorvane
