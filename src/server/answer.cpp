/*
 * Builds a function's answer as a success flag and an ordered list of text lines. The other
 * methods turn pieces, gains and contexts into text and add it through Line. Refuse and Require
 * make the "False" answers, and Require throws its answer so that it ends the function from any
 * depth.
 */
#include "server/answer.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/json_mapping.hpp"
#include "data/strings.hpp"

namespace quorvane::server {
namespace {

constexpr std::string_view ContextPrefix = "val-";
constexpr std::string_view FaceContext = "getFac";
/// A line that holds this anywhere closes the game.
constexpr std::string_view ForceQuitMark = "fsq";
constexpr std::string_view LabyrinthKeySpoil = "labyrinthKey2";

}  // namespace

Answer& Answer::Line(std::string_view line) {
    // Every added line passes here, so the check also covers contexts, pieces and refusals, even
    // where the mark is only part of a longer code.
    if (Contains(line, ForceQuitMark)) {
        throw std::logic_error("A result line would close the player's game");
    }
    lines_.emplace_back(line);
    return *this;
}

Answer& Answer::Context(std::string_view code) {
    const std::string line = fmt::format("{}{}", ContextPrefix, code);
    // Looks back for the latest context line and adds nothing if it is the same. The codes a, a,
    // b, a thus give three lines: a, b, a.
    const auto current = std::find_if(lines_.rbegin(), lines_.rend(),
                                      [](const std::string& earlier) { return earlier.starts_with(ContextPrefix); });
    return current != lines_.rend() && *current == line ? *this : Line(line);
}

Answer& Answer::Reload() {
    return Line("reload");
}

Answer& Answer::Piece(const Equipment& piece) {
    return Line("RuneData:" + ToJson(piece).dump());
}

Answer& Answer::Announce(const Gains& gains) {
    for (const Gain& gain : gains) {
        AnnounceOne(gain);
    }
    return *this;
}

Answer& Answer::Spoils(const Gains& gains) {
    for (const Gain& gain : gains) {
        if (gain.code == Resource::Gold) {
            Line(fmt::format("dropGold:{}", gain.count));
        } else if (gain.kind == Gain::Kind::Item || gain.code == Resource::LabyrinthKey) {
            // The key resource is shown under a spoil code of its own, an item under its usual
            // one.
            const std::string_view code = gain.kind == Gain::Kind::Item ? gain.code : LabyrinthKeySpoil;
            // The spoil line has no count, so three units of an item give three lines.
            for (int unit = 0; unit < gain.count; ++unit) {
                Line(fmt::format("spoil:{}", code));
            }
        } else {
            AnnounceOne(gain);
        }
    }
    return *this;
}

// Gold and crystals are told by their code, before the kind is looked at. A gain that fits no
// branch adds nothing.
void Answer::AnnounceOne(const Gain& gain) {
    if (gain.code == Resource::Gold) {
        Line(fmt::format("getGold:{}", gain.count));
    } else if (gain.code == Resource::Crystal) {
        Line(fmt::format("getCrystal:{}", gain.count));
    } else if (gain.kind == Gain::Kind::Item) {
        Line(fmt::format("getItem:{}-{}", gain.code, gain.count));
    } else if (gain.kind == Gain::Kind::Equipment) {
        Line("getEquipment:" + gain.code);
    } else if (gain.kind == Gain::Kind::Face) {
        // The context must come before the face's line, and it stays in force for the lines added
        // later.
        Context(FaceContext).Line("getFace:" + gain.code);
    } else if (gain.jewel) {
        Piece(*gain.jewel);
    }
}

// The lines travel as the result's logs, for refusals as well as successes, and the error stays
// empty.
FunctionResult Answer::Result() const {
    return {.logs = lines_, .result = succeeded_ ? "True" : "False"};
}

Answer Refuse(std::initializer_list<std::string_view> lines) {
    Answer answer(false);
    for (const std::string_view line : lines) {
        answer.Line(line);
    }
    return answer;
}

// The answer is built only when the condition fails. Require(false, "no item") throws a Refusal
// whose result is "False" with that one line.
void Require(bool condition, std::initializer_list<std::string_view> lines) {
    if (!condition) {
        throw Refusal(Refuse(lines));
    }
}

}  // namespace quorvane::server
