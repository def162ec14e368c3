#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/fwd.hpp"
#include "protocol/messages.hpp"
#include "server/reward.hpp"

namespace quorvane::server {

/// Refusal lines that the client's gateway shows by itself.
namespace Reason {
inline constexpr std::string_view NoItem = "no item";
inline constexpr std::string_view CantUseMore = "can't use more";
inline constexpr std::string_view RetryPlease = "RetryPlease";
}  // namespace Reason

/// A function's result and the lines that the client reads as commands, in the order in which they are added.
/// The client matches lines by what they contain, so never put a player's text into one.
class Answer {
public:
    explicit Answer(bool succeeded) : succeeded_(succeeded) {}

    Answer& Line(std::string_view line);
    /// "val-<code>": the lines after it are read in that context.
    Answer& Context(std::string_view code);
    /// Makes the client fetch all its records again.
    Answer& Reload();
    /// "RuneData:" and the stored form of a piece or a jewel.
    Answer& Piece(const Equipment& piece);
    /// The lines that show each gain as a notice: "getGold:", "getCrystal:", "getItem:", "getEquipment:". Jewels give
    /// "RuneData:", and faces "getFace:" in their context. The other resources have no line.
    Answer& Announce(const Gains& gains);
    /// The same for loot: gold, items and labyrinth keys go to the spoil display as "dropGold:" and "spoil:".
    Answer& Spoils(const Gains& gains);

    [[nodiscard]] bool Succeeded() const { return succeeded_; }
    [[nodiscard]] FunctionResult Result() const;

private:
    void AnnounceOne(const Gain& gain);

    bool succeeded_;
    std::vector<std::string> lines_;
};

/// "True": the changes are committed.
inline Answer Done() {
    return Answer(true);
}

/// "False" with these lines: whatever the function has changed is rolled back.
Answer Refuse(std::initializer_list<std::string_view> lines = {});

/// Ends a function from any depth with a "False" answer.
struct Refusal : std::exception {
    explicit Refusal(Answer refused) : answer(std::move(refused)) {}
    [[nodiscard]] const char* what() const noexcept override { return "the rules refuse this"; }

    Answer answer;
};

/// Refuses the call, with these lines, unless the condition holds.
void Require(bool condition, std::initializer_list<std::string_view> lines = {});
inline void Require(bool condition, std::string_view line) {
    Require(condition, {line});
}

}  // namespace quorvane::server
