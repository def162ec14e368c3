/*
 * Applies the player's commands to this thread's battle, and turns their record into text and
 * back. Order checks a command, applies it at once and adds it to `state.inputs` with the present
 * step. FormatInputs writes such a record as one line, and ParseInputs reads it under the same
 * rules for names and aims. Bad values and bad text throw std::invalid_argument.
 */
#include "battle/inputs.hpp"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"

namespace quorvane::Battle {
namespace {

constexpr int FirstAim = 1;
constexpr int LastAim = 3;

// Read in both directions: NameOf looks up the command, ParseEntry the name. A command without a
// row here can be neither written nor parsed.
constexpr std::array<std::pair<Command, std::string_view>, 3> CommandNames{{
    {Command::Aim, "aim"},
    {Command::Surrender, "surrender"},
    {Command::Retreat, "retreat"},
}};

std::string_view NameOf(Command command) {
    for (const auto& [named, name] : CommandNames) {
        if (named == command) {
            return name;
        }
    }
    throw std::invalid_argument("an input of no known command");
}

bool IsAim(int value) {
    return value >= FirstAim && value <= LastAim;
}

[[noreturn]] void Refuse(std::string_view entry, std::string_view why) {
    throw std::invalid_argument(fmt::format("The input \"{}\" {}", entry, why));
}

/// Digits only: no sign, no space, no empty text.
template <class Number>
Number ParseDigits(std::string_view entry, std::string_view digits) {
    Number number{};
    // from_chars stops at the first character that does not fit, so success alone is not enough:
    // "12x" parses as 12 with `end` at the x, and is refused. A number too large for the type
    // comes back as an error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        Refuse(entry, "is not a number where one belongs");
    }
    return number;
}

Input ParseEntry(std::string_view entry) {
    const std::size_t first = entry.find(':');
    if (first == std::string_view::npos) {
        Refuse(entry, "has no command");
    }
    Input input{.step = ParseDigits<std::uint32_t>(entry, entry.substr(0, first))};
    std::string_view rest = entry.substr(first + 1);
    const std::size_t second = rest.find(':');
    // Without a second colon `second` is npos, and the name is all that is left. "12:aim:2" gives
    // step 12, name "aim" and value 2.
    const std::string_view name = rest.substr(0, second);
    const auto* known = std::ranges::find(CommandNames, name, &std::pair<Command, std::string_view>::second);
    if (known == CommandNames.end()) {
        Refuse(entry, "names no command");
    }
    input.command = known->first;
    if (second != std::string_view::npos) {
        input.value = ParseDigits<int>(entry, rest.substr(second + 1));
    }
    const bool hasValue = second != std::string_view::npos;
    // An aim without a value keeps the default 0, which IsAim refuses. The other commands refuse
    // even a written 0, so "5:retreat:0" does not parse.
    if (input.command == Command::Aim ? !IsAim(input.value) : hasValue) {
        Refuse(entry, "has a value out of range");
    }
    return input;
}

void Apply(const Input& input) {
    switch (input.command) {
        case Command::Aim:
            for (const BattlerPtr& ally : state.ally) {
                // Aims count from 1 and the enumeration from 0, so aim 3 becomes the targeting of
                // value 2.
                ally->nextTargeting = static_cast<Character::Targeting>(input.value - 1);
            }
            break;
        case Command::Surrender:
            state.surrender = true;
            break;
        case Command::Retreat:
            state.retreating = true;
            break;
    }
}

}  // namespace

void Order(Command command, int value) {
    // Checked before anything changes, so a refused order leaves the battle and its record as they
    // were.
    if (command == Command::Aim ? !IsAim(value) : value != 0) {
        throw std::invalid_argument(fmt::format("The order {} cannot take the value {}", NameOf(command), value));
    }
    // Past the limit the order is dropped, so that the battle on screen stays the one that its record replays.
    if (state.inputs.size() >= MaxInputs) {
        return;
    }
    const Input input{.step = state.step, .command = command, .value = value};
    const GameRandomOverride draws{BattleRandom()};
    Apply(input);
    // Once the battle has ended, the command is still applied but no longer recorded.
    if (!state.ended) {
        state.inputs.push_back(input);
    }
}

std::string FormatInputs(const Inputs& inputs) {
    std::string text;
    for (const Input& input : inputs) {
        if (!text.empty()) {
            text += ',';
        }
        text += fmt::format("{}:{}", input.step, NameOf(input.command));
        if (input.command == Command::Aim) {
            text += fmt::format(":{}", input.value);
        }
    }
    return text;
}

Inputs ParseInputs(std::string_view text) {
    Inputs inputs;
    if (text.empty()) {
        return inputs;
    }
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        if (inputs.size() == MaxInputs) {
            throw std::invalid_argument(fmt::format("More than {} inputs", MaxInputs));
        }
        const std::string_view entry = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const Input input = ParseEntry(entry);
        // Equal steps are allowed, because several orders can be given between two steps.
        if (!inputs.empty() && input.step < inputs.back().step) {
            Refuse(entry, "names a step before the one of the input ahead of it");
        }
        inputs.push_back(input);
        // The last entry has no comma after it and ends the loop. A trailing comma therefore
        // leaves one more, empty entry, which is refused for having no command.
        if (comma == std::string_view::npos) {
            return inputs;
        }
        start = comma + 1;
    }
}

}  // namespace quorvane::Battle
