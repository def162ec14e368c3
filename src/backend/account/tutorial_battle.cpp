/*
 * Stages a battle against three fixed enemies: it sets the battle type and music, initializes the
 * battle, hides the retreat button, shows the panel, clears the repeat count and hands over to the
 * entry routine.
 */
#include "backend/account/tutorial_battle.hpp"

#include "battle/state.hpp"
#include "battleflow/entry/enemy_waves.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::EnterBattle {

void TutorialBattle() {
    Battle::state.battleType = BattleType::Tutorial;
    SoundManager::BGM(SoundManager::arenaBattleBgm, false, true);
    InitializeThing();
    Objects::retreatButton.Hide();
    Calculator::SetThisEnemies({"전사 루", "고블린 싸움꾼", "마법 하피"});
    Objects::battlePanel.Show();
    RepeatBattle::count = 0;
    StartRoutine(DungeonEnterEffect());
}

}  // namespace quorvane::EnterBattle
