#pragma once

#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "engine/routines/game_time.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {

/// A journey that goes into battles.
class BattleJourney : public Journey {
protected:
    /// Seconds of game time in which any battle of these journeys is over.
    static constexpr float BattlePatience = 400;

    /// The quiz would come by chance.
    BattleJourney() {
        Server().ChangeSettings([](server::Settings& settings) { settings.quizAvailable = false; });
    }

    void OpenBattleList(const char* homeButton) {
        Tap("PartButton4");
        Tap(homeButton);
    }

    /// Counted from 1, as the list's template comes first.
    static Node Entry(std::string_view list, int place) { return Named(list).ChildAt(place); }
    static const std::vector<std::string>& Party() { return EnterBattle::sortiePartyCharactersId; }

    void WaitForFight() {
        WaitUntil([] { return Battle::state.battling; }, 20);
    }

    void Enter() {
        Tap("EnterBattleButton");
        WaitForFight();
    }

    void WaitUntilHome() { WaitUntilGone(Objects::battlePanel, BattlePatience); }

    /// Ends the present fight in the party's favour. The back end pays only what its own replay of a battle earns, so
    /// such a battle is played out, at a few frames a second, and the party must be able to win it. An exploration's
    /// wave, which nobody replays, is won at once, however strong the enemy is.
    void WinQuickly() {
        constexpr int FewFrames = 15;
        WaitForFight();
        if (EnterBattle::IsPaying(Battle::state.battleType)) {
            const int frameRate = GameTime::FrameRate();
            GameTime::SetFrameRate(FewFrames);
            WaitUntil([] { return Battle::state.ended; }, BattlePatience);
            GameTime::SetFrameRate(frameRate);
            const bool towerEnded = Battle::state.battleType == BattleType::Tower;
            EXPECT_TRUE(towerEnded || (Battle::Enemy().empty() && !Battle::state.ally.empty())) << "the party lost";
            return;
        }
        Battle::state.enemyCharacters.clear();
        for (const BattlerPtr& enemy : Battle::Enemy()) {
            enemy->hp = 0;
        }
        WaitUntil([] { return !Battle::state.battling; }, BattlePatience);
    }
};

}  // namespace quorvane
