/*
 * Splits, joins, trims and parses text byte by byte, so the bytes of non-ASCII UTF-8 characters
 * pass through unchanged. SplitNonEmpty and ReplaceAll build on Split, and ParseInt on
 * TryParseInt, so a change to either base reaches its callers. Trim returns a view into its
 * argument, whose text must outlive the result; the other text functions return copies.
 */
#include "data/strings.hpp"

#include <charconv>

#include <fmt/format.h>

#include "data/data_error.hpp"

namespace quorvane {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at position 0 without consuming anything, so the loop would
    // never end. The text is returned whole instead.
    if (!separator.empty()) {
        for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
            pieces.emplace_back(text.substr(0, end));
            text.remove_prefix(end + separator.size());
        }
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in by a replacement is not searched again, so `to` may contain `from`.
    return Contains(text, from) ? Join(Split(text, from), to) : std::string{text};
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower{text};
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::optional<int> TryParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is removed first. "+-5" keeps its plus
    // and fails; otherwise it would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Digits followed by anything else are refused, as in "12a", and so are empty text and values
    // outside the range of int.
    return error == std::errc{} && stop == end ? std::optional{value} : std::nullopt;
}

int ParseInt(std::string_view text) {
    if (const auto value = TryParseInt(text)) {
        return *value;
    }
    throw DataError{fmt::format("'{}' is not a 32-bit integer", text)};
}

}  // namespace quorvane
