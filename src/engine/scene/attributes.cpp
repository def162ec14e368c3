/*
 * Holds an element's attributes as a list of name and value views and turns them into typed values
 * on request. The typed reads fetch their text through Take(), which marks the entry as read, and
 * RequireAllRead() afterwards throws if a marked entry was left over. Styles go into the same
 * list, where a later value replaces an earlier one, so they have to be applied before the
 * attributes that should win over them.
 */
#include "engine/scene/attributes.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/graphics/sprite.hpp"
#include "engine/scene/loader/library.hpp"
#include "engine/scene/words.hpp"

namespace quorvane {
namespace {

template <typename Number>
bool ReadNumber(Attributes& attributes, std::string_view name, Number& value) {
    const auto text = attributes.Take(name);
    if (text) {
        value = Attributes::ToNumber<Number>(name, *text);
    }
    return text.has_value();
}

}  // namespace

template <typename Number>
Number Attributes::ToNumber(std::string_view name, std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12px" is refused, and so is "1.5" for an int, where reading
    // stops at the point. Empty text and numbers out of range fail as well.
    if (error != std::errc{} || end != text.end()) {
        Reject(name, text);
    }
    return number;
}

// The template's body is in this file, so a number type used elsewhere needs its own line here.
template int Attributes::ToNumber(std::string_view, std::string_view);
template float Attributes::ToNumber(std::string_view, std::string_view);

bool Attributes::Read(std::string_view name, std::string& value) {
    const auto text = Take(name);
    if (text) {
        value = *text;
    }
    return text.has_value();
}

bool Attributes::Read(std::string_view name, bool& value) {
    return Read(name, value, {{"true", true}, {"false", false}});
}

bool Attributes::Read(std::string_view name, int& value) {
    return ReadNumber(*this, name, value);
}

bool Attributes::Read(std::string_view name, float& value) {
    return ReadNumber(*this, name, value);
}

bool Attributes::Read(std::string_view name, std::vector<float>& value) {
    const auto text = Take(name);
    if (text) {
        // Replaces the list instead of adding to it, so defaults in it do not mix with what is
        // read.
        value.clear();
        for (const std::string_view word : SplitWords(*text)) {
            value.push_back(ToNumber<float>(name, word));
        }
    }
    return text.has_value();
}

bool Attributes::Read(std::string_view name, Vec2& value) {
    std::vector<float> numbers;
    if (!Read(name, numbers)) {
        return false;
    }
    if (numbers.empty() || numbers.size() > 2) {
        // Takes the text a second time for the message; the entry is still there, because reading
        // does not remove it.
        Reject(name, *Take(name));
    }
    // With one number, front and back are the same: "3" gives 3 and 3, "3 5" gives 3 and 5.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Read(std::string_view name, Insets& value) {
    std::vector<float> numbers;
    if (!Read(name, numbers)) {
        return false;
    }
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) {
        Reject(name, *Take(name));
    }
    // The remainder repeats short lists: "8 4" uses the indexes 0, 1, 0, 1 and gives left 8, top
    // 4, right 8, bottom 4. One number uses index 0 throughout.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

bool Attributes::Read(std::string_view name, Color& value) {
    const auto text = Take(name);
    if (!text) {
        return false;
    }
    const auto color = SceneLibrary::Current().FindColor(*text);
    if (!color) {
        Reject(name, *text);
    }
    value = *color;
    return true;
}

bool Attributes::Read(std::string_view name, Sprite& value) {
    const auto path = Take(name);
    if (!path) {
        return false;
    }
    value = Sprite::Load(*path);
    if (value.IsMissing()) {
        throw std::runtime_error(fmt::format(R"(unknown sprite "{}")", *path));
    }
    return true;
}

// Counts the entry as read even if the caller then finds the value malformed. Names are unique in
// the list, so the first match is the only one.
std::optional<std::string_view> Attributes::Take(std::string_view name) {
    for (Entry& entry : entries_) {
        if (entry.name == name) {
            entry.mustBeRead = false;
            return entry.value;
        }
    }
    return std::nullopt;
}

// Does not count as reading, so an attribute that is only asked about here still fails
// RequireAllRead().
bool Attributes::Has(std::string_view name) const {
    return std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

std::string Attributes::Content() {
    std::string text;
    Read("text", text);
    return text;
}

void Attributes::Reject(std::string_view name, std::string_view value) {
    throw std::runtime_error(fmt::format(R"({} cannot be "{}")", name, value));
}

void Attributes::Set(std::string_view name, std::string_view value, bool mustBeRead) {
    // A size also replaces the width or height that a style gave.
    const bool isSize = name == "size";
    // Works one way only: a width set after a size leaves the size in the list beside it.
    std::erase_if(entries_, [name, isSize](const Entry& entry) {
        return entry.name == name || (isSize && (entry.name == "width" || entry.name == "height"));
    });
    entries_.push_back({name, value, mustBeRead});
}

void Attributes::SetDefault(std::string_view name, std::string_view value) {
    if (!Has(name)) {
        // Need not be read, so a default that an element has no use for does not fail the load.
        entries_.push_back({name, value, false});
    }
}

bool Attributes::ApplyStyle(std::string_view name) {
    const SceneLibrary::Style* style = SceneLibrary::Current().FindStyle(name);
    if (style == nullptr) {
        return false;
    }
    for (const auto& [attribute, value] : *style) {
        // A style may hold attributes that this element does not read, so none of them is
        // required.
        Set(attribute, value, false);
    }
    return true;
}

// Applied from left to right, so the last style that sets an attribute wins. Unlike a single
// ApplyStyle(), an unknown name throws.
void Attributes::ApplyStyles(std::string_view names) {
    for (const std::string_view name : SplitWords(names)) {
        if (!ApplyStyle(name)) {
            throw std::runtime_error(fmt::format(R"(unknown style "{}")", name));
        }
    }
}

// The order gives the precedence: default style, then named styles, then the element's own
// attributes. With "label", the lead "label-" has 6 characters, so `label-icon-color` becomes
// `icon-color`, which the part can split again.
Attributes Attributes::Part(std::string_view prefix, std::string_view defaultStyle) {
    const std::string lead = std::string{prefix} + '-';
    Attributes part;
    part.ApplyStyle(defaultStyle);
    part.ApplyStyles(Take(lead + "style").value_or(""));
    for (Entry& entry : entries_) {
        if (entry.name.starts_with(lead)) {
            // The duty to be read moves to the part, so only the part's own RequireAllRead()
            // reports the attribute if it is left over. The shortened name is a view into the
            // original text, not into the local lead, and so outlives this call.
            part.Set(entry.name.substr(lead.size()), entry.value, std::exchange(entry.mustBeRead, false));
        }
    }
    return part;
}

void Attributes::RequireAllRead() const {
    const auto unread = std::ranges::find_if(entries_, &Entry::mustBeRead);
    if (unread != entries_.end()) {
        throw std::runtime_error(fmt::format(R"(unknown attribute "{}")", unread->name));
    }
}

}  // namespace quorvane
