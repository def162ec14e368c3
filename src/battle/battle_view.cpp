/*
 * Keeps one current view per thread. While none is set, View() gives the view that does nothing,
 * so callers need no null check.
 */
#include "battle/battle_view.hpp"

#include <utility>

#include "platform/shutdown.hpp"

namespace quorvane::Battle {
namespace {

BattleView noView;
thread_local BattleView* currentView = nullptr;
const ResetAtShutdown ResetView{currentView};

}  // namespace

BattleView& View() {
    return currentView != nullptr ? *currentView : noView;
}

BattleView* SetView(BattleView* view) {
    return std::exchange(currentView, view);
}

}  // namespace quorvane::Battle
