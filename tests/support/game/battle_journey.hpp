#pragma once

#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/enter_battle.hpp"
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

    /// Ends the present fight in the party's favour, however strong the enemy is.
    void WinQuickly() {
        WaitForFight();
        Battle::state.enemyCharacters.clear();
        for (const BattlerPtr& enemy : Battle::Enemy()) {
            enemy->hp = 0;
        }
        WaitUntil([] { return !Battle::state.battling; }, BattlePatience);
    }
};

}  // namespace quorvane
