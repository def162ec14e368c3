#pragma once

#include <gtest/gtest.h>

#include "content/content_tables.hpp"
#include "data/game.hpp"

namespace quorvane {

/// Gives the game the shipped tables for one test, as the battle engine reads them from there.
class PlayingContent : public testing::Test {
protected:
    void SetUp() override { Game::tables = Content(); }
    void TearDown() override { Game::Reset(); }
};

}  // namespace quorvane
