#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/types.hpp"
#include "data/fwd.hpp"
#include "engine/scene/node.hpp"

/// The means by which the tutorial's script talks to the player and directs a fight. Texts are language keys.
namespace quorvane::Tutorial {

using Keys = std::vector<std::string_view>;

/// Shows each line in turn and waits for its click. The box stays open.
Routine Say(Keys lines);
/// Says a line while frames glow round some objects.
Routine PointAt(std::vector<Node> targets, bool enlarged, std::string_view line);
Routine CloseDialog();

/// Leaves the number of the chosen answer, from 1, in `SelectDialogPanel::clicked`.
Routine Ask(std::string_view question, Keys answers, int hiddenAnswer = 0);

bool IsDecided();
/// Lets the fight run until the condition holds or a side has fallen, and then lets the action under way finish.
Routine FightUntil(std::function<bool()> condition);
Routine FightToTheEnd();

/// Brings a character onto the field, fresh, at the front or the back of the party.
BattlerPtr Join(const Character& character, bool isFront = false);
/// Makes these rows of the enemy table the enemy side. They have no cards yet.
void SetEnemySide(const std::vector<std::string_view>& names);
/// Fades all cards and empties both sides.
Routine ClearField();

}  // namespace quorvane::Tutorial
