#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the player does to a running battle, recorded with its step, so that the battle can be played again.
namespace quorvane::Battle {

enum class Command : std::uint8_t { Aim, Surrender, Retreat };

struct Input {
    /// The number of steps that had run when it was given: it takes effect before that step runs.
    std::uint32_t step = 0;
    Command command = Command::Aim;
    /// Aim: the front (1), the second (2) or the back (3). Nothing for the others.
    int value = 0;

    bool operator==(const Input&) const = default;
};
using Inputs = std::vector<Input>;

/// More inputs than this are ignored on screen and refused in a text.
inline constexpr std::size_t MaxInputs = 600;

/// Applies the command to the battle of this thread at its present step, and records it in `state.inputs` while the
/// battle has no outcome yet. Aim takes effect from each ally's next action on; Surrender gives up in the next step of
/// fighting; Retreat stops the allies' gauges. Throws std::invalid_argument for an aim outside 1 to 3.
void Order(Command command, int value = 0);

/// Entries `STEP:NAME` or `STEP:NAME:VALUE` joined by commas, NAME being aim, surrender or retreat; "" is no input.
std::string FormatInputs(const Inputs& inputs);
/// The inverse of FormatInputs. Throws std::invalid_argument for malformed text, an unknown name, a value out of
/// range, steps that go backwards or more than MaxInputs entries.
Inputs ParseInputs(std::string_view text);

}  // namespace quorvane::Battle
