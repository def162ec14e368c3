/*
 * Splits a description into label and value lines and builds a list row for each, coloured where
 * the text carried a colour tag.
 */
#include "items/stat_lines.hpp"

#include "data/strings.hpp"
#include "engine/text/rich_text.hpp"
#include "ui/copies.hpp"

namespace quorvane {

std::vector<StatLine> ParseStatLines(std::string_view description) {
    std::vector<StatLine> lines;
    for (const std::string& line : Split(description, "\n")) {
        const std::vector<std::string> parts = Split(WithoutTags(line), "   ");
        if (!IsBlank(parts.front())) {
            // Once the tags are gone, three spaces part label from value: "Power   12" gives
            // "Power" and "+12", a value of "-3" keeps its minus, and a line without a value gets
            // no sign.
            const std::string value = parts.size() > 1 ? parts.back() : "";
            const std::string sign = value.empty() || value.starts_with('-') ? "" : "+";
            lines.push_back({.label = parts.front(), .value = sign + value, .emphasised = Contains(line, "<color=")});
        }
    }
    return lines;
}

Node AddStatLine(Node list, const StatLine& line) {
    constexpr Color Emphasis = Color::FromBytes(255, 224, 102);
    const Node row = AddRow(list.Show());
    const Node label = row.Child("Label").SetText(line.label);
    const Node value = row.Child("Value").SetText(line.value);
    if (line.emphasised) {
        label.SetColor(Emphasis);
        value.SetColor(Emphasis);
    }
    return row;
}

void ShowStatLines(Node list, std::string_view description) {
    // The list starts hidden and AddStatLine shows it, so a description without lines leaves no
    // list on screen.
    Calculator::ResetObjectList(list.Hide());
    for (const StatLine& line : ParseStatLines(description)) {
        AddStatLine(list, line);
    }
}

}  // namespace quorvane
