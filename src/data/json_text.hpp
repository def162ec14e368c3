#pragma once

// Writes a record's JSON text straight from its fields, without building the tree first. The text is the tree's
// own dump to the byte: keys in order, the same numbers and escapes. Only the JSON mapping includes this.

#include <algorithm>
#include <array>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quorvane {

namespace json_text {

/// The letters that JSON escapes by a letter of their own.
constexpr std::array<std::pair<char, std::string_view>, 7> ShortEscapes{
    {{'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}}};

/// Appends an ASCII letter as it stands inside a JSON string.
inline void AppendEscaped(std::string& out, char letter) {
    if (const auto* const escape = std::ranges::find(ShortEscapes, letter, &std::pair<char, std::string_view>::first);
        escape != ShortEscapes.end()) {
        out += escape->second;
    } else if (letter >= 0 && letter < ' ') {
        fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<int>(letter));
    } else {
        out += letter;
    }
}

inline void AppendString(std::string& out, std::string_view text) {
    if (std::ranges::any_of(text, [](char letter) { return static_cast<unsigned char>(letter) >= 0x80; })) {
        // The check of UTF-8 is the tree's.
        out += nlohmann::json(text).dump();
        return;
    }
    out += '"';
    for (const char letter : text) {
        AppendEscaped(out, letter);
    }
    out += '"';
}

template <class Value>
void Append(std::string& out, const Value& value);

template <class Element>
void AppendList(std::string& out, const std::vector<Element>& list) {
    out += '[';
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (index > 0) {
            out += ',';
        }
        Append(out, list[index]);
    }
    out += ']';
}

template <class Value>
struct IsList : std::false_type {};
template <class Element>
struct IsList<std::vector<Element>> : std::true_type {};

template <class Value>
struct IsTextMap : std::false_type {};
template <class Compare>
struct IsTextMap<std::map<std::string, std::string, Compare>> : std::true_type {};

/// A map kept in the order of its keys is an object as the tree writes it.
template <class Map>
void AppendTextMap(std::string& out, const Map& map) {
    out += '{';
    for (const auto& [key, text] : map) {
        if (out.back() != '{') {
            out += ',';
        }
        AppendString(out, key);
        out += ':';
        AppendString(out, text);
    }
    out += '}';
}

template <class Value>
void Append(std::string& out, const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<Value>) {
        // Promoted, so that a one-byte number is written as a number, as the tree does.
        fmt::format_to(std::back_inserter(out), "{}", +value);
    } else if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        AppendString(out, value);
    } else if constexpr (IsList<Value>::value) {
        AppendList(out, value);
    } else if constexpr (IsTextMap<Value>::value) {
        AppendTextMap(out, value);
    } else {
        // Floating point and anything rarer: the tree's own form.
        out += nlohmann::json(value).dump();
    }
}

}  // namespace json_text

/// Gathers an object's members as the tree would hold them, and gives its text. Keys and values go into one buffer,
/// so that a member costs no allocation of its own.
class JsonTextObject {
public:
    template <class Value>
    void Add(std::string_view key, const Value& value) {
        const std::size_t keyAt = buffer_.size();
        buffer_ += key;
        const std::size_t textAt = buffer_.size();
        json_text::Append(buffer_, value);
        members_.push_back({.key = {keyAt, key.size()}, .text = {textAt, buffer_.size() - textAt}});
    }

    /// A member whose value is JSON text already.
    void AddText(std::string_view key, std::string_view text) {
        const std::size_t keyAt = buffer_.size();
        buffer_ += key;
        buffer_ += text;
        members_.push_back({.key = {keyAt, key.size()}, .text = {keyAt + key.size(), text.size()}});
    }

    /// The tree keeps its keys in order, and a key given twice keeps its last value.
    [[nodiscard]] std::string Text() && {
        const std::string_view buffer = buffer_;
        const auto key = [&](const Member& member) { return buffer.substr(member.key.at, member.key.size); };
        // Members were added in order, so the first of equal keys was added first.
        std::ranges::sort(members_, [&](const Member& left, const Member& right) {
            return std::pair(key(left), left.key.at) < std::pair(key(right), right.key.at);
        });
        std::string out = "{";
        out.reserve(buffer.size() + 4 * members_.size());
        for (std::size_t index = 0; index < members_.size(); ++index) {
            if (index + 1 < members_.size() && key(members_[index + 1]) == key(members_[index])) {
                continue;
            }
            if (out.size() > 1) {
                out += ',';
            }
            json_text::AppendString(out, key(members_[index]));
            out += ':';
            out += buffer.substr(members_[index].text.at, members_[index].text.size);
        }
        out += '}';
        return out;
    }

private:
    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
    };
    struct Member {
        Span key;
        Span text;
    };
    std::string buffer_;
    std::vector<Member> members_;
};

}  // namespace quorvane
