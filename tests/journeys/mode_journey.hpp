#pragma once

#include "battleflow/entry/quiz.hpp"
#include "engine/routines/game_time.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {

/// A journey through the modes that frame the battles.
class ModeJourney : public Journey {
protected:
    /// Taps a tile in one of the home screen's parts.
    void Visit(int part, const char* tile) {
        Tap("PartButton" + std::to_string(part));
        Tap(tile);
    }

    /// From the set-up window through the battle, and back to the menus.
    void Fight(float longest = 300) {
        constexpr int FewFrames = 15;
        Quiz::corrected = true;
        Tap(Objects::enterBattleButton);
        GameTime::SetFrameRate(FewFrames);
        WaitUntil([] { return !Objects::mainPanel.IsShown(); });
        WaitUntil([] { return !Objects::battlePanel.IsShown(); }, longest);
        Settle();
    }

    static std::string TextOf(std::string_view path) { return Named(path).GetText(); }
};

}  // namespace quorvane
