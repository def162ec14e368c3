#pragma once

// Writes a record's JSON text straight from its fields, without building the tree first. The text is the tree's
// own dump to the byte: keys in order, the same numbers and escapes. Only the JSON mapping and its tests include this.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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

/// An ASCII letter that stands for itself inside a JSON string.
inline bool IsPlain(char letter) {
    const auto code = static_cast<unsigned char>(letter);
    return code >= ' ' && code < 0x80 && letter != '"' && letter != '\\';
}

inline void AppendString(std::string& out, std::string_view text) {
    if (std::ranges::all_of(text, IsPlain)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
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
        const fmt::format_int digits(+value);
        out.append(digits.data(), digits.size());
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

/// The members to write, by their places among the keys given: in the order of their keys, and of equal keys only
/// the last.
using KeyOrder = std::vector<std::uint32_t>;

inline KeyOrder SortedOrder(const std::vector<std::string_view>& keys) {
    KeyOrder order(keys.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    // Equal keys stay in the order that they were given.
    std::ranges::sort(order, {}, [&](std::uint32_t place) { return std::pair(keys[place], place); });
    KeyOrder kept;
    kept.reserve(order.size());
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (index + 1 == order.size() || keys[order[index + 1]] != keys[order[index]]) {
            kept.push_back(order[index]);
        }
    }
    return kept;
}

/// Appends a key's length so that the keys that follow one another cannot be read otherwise.
inline void AppendLength(std::string& shape, std::size_t length) {
    constexpr std::size_t Bits = 7;
    constexpr std::size_t Low = (std::size_t{1} << Bits) - 1;
    for (; length > Low; length >>= Bits) {
        shape += static_cast<char>((length & Low) | (Low + 1));
    }
    shape += static_cast<char>(length);
}

/// Objects of one kind come with the same keys in the same order time after time, so each thread keeps the order of
/// each such shape that it has met, and sorts only a new one.
inline const KeyOrder& OrderOf(const std::vector<std::string_view>& keys) {
    /// Beyond this many shapes, which only records with keys of their own reach, the orders start again.
    constexpr std::size_t MostShapes = 512;
    thread_local std::unordered_map<std::string, KeyOrder> orders;
    thread_local std::string shape;
    shape.clear();
    for (const std::string_view key : keys) {
        AppendLength(shape, key.size());
        shape += key;
    }
    if (const auto known = orders.find(shape); known != orders.end()) {
        return known->second;
    }
    if (orders.size() >= MostShapes) {
        orders.clear();
    }
    return orders.emplace(shape, SortedOrder(keys)).first->second;
}

/// The keys of the object being written; an object's members are written before the object, so one list serves.
inline std::vector<std::string_view>& KeysInHand() {
    thread_local std::vector<std::string_view> keys;
    return keys;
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
        std::vector<std::string_view>& keys = json_text::KeysInHand();
        keys.clear();
        for (const Member& member : members_) {
            keys.push_back(buffer.substr(member.key.at, member.key.size));
        }
        std::string out = "{";
        out.reserve(buffer.size() + 4 * members_.size());
        for (const std::uint32_t index : json_text::OrderOf(keys)) {
            if (out.size() > 1) {
                out += ',';
            }
            json_text::AppendString(out, keys[index]);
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
