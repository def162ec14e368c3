/*
 * Turns the text of a client's call into checked values. The readers report a misfit through
 * Validate or a BadRequest of their own, except TryInteger, which returns null so that Integer can
 * name the range. Lists go through Split, whose fields are Parameters again and are read by the
 * same methods.
 */
#include "server/parameter.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/format.h>

namespace quorvane::server {

void Validate(bool valid, std::string_view message) {
    if (!valid) {
        throw BadRequest(std::string(message));
    }
}

const std::string& Parameter::Text() const {
    Validate(!Empty(), "a value is missing");
    return text_;
}

std::optional<int> Parameter::TryInteger() const {
    int value = 0;
    const char* const end = std::to_address(text_.end());
    const auto [stop, error] = std::from_chars(text_.data(), end, value);
    // The whole text must be used up, so "12x" fails, as do an empty text and a number too large
    // for int.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

int Parameter::Integer(int min, int max) const {
    const std::optional<int> value = TryInteger();
    if (!value || *value < min || *value > max) {
        throw BadRequest(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return *value;
}

std::size_t Parameter::Index(std::size_t size) const {
    // Integer refuses negative numbers by default, so the cast cannot wrap round.
    const auto index = static_cast<std::size_t>(Integer());
    Validate(index < size, "there is nothing at that position");
    return index;
}

bool Parameter::Boolean() const {
    const bool value = text_ == "True" || text_ == "true";
    Validate(value || text_ == "False" || text_ == "false", "expected true or false");
    return value;
}

std::vector<Parameter> Parameter::Split(char separator) const {
    std::vector<Parameter> fields;
    // The bound includes the size so that a separator at the end yields a last empty field: "a,"
    // gives "a" and "".
    for (std::size_t start = 0; !Empty() && start <= text_.size();) {
        const std::size_t end = std::min(text_.find(separator, start), text_.size());
        fields.emplace_back(text_.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::vector<Parameter> Parameter::Split(char separator, std::size_t count) const {
    std::vector<Parameter> fields = Split(separator);
    Validate(fields.size() == count, fmt::format("expected {} values separated by '{}'", count, separator));
    return fields;
}

std::vector<std::size_t> Parameter::DistinctIndexes(char separator, std::size_t size) const {
    std::vector<std::size_t> indexes;
    for (const Parameter& field : Split(separator)) {
        const std::size_t index = field.Index(size);
        Validate(std::ranges::find(indexes, index) == indexes.end(), "a position is named twice");
        indexes.push_back(index);
    }
    // An empty parameter has no fields, so the loop never ran.
    Validate(!indexes.empty(), "a value is missing");
    return indexes;
}

}  // namespace quorvane::server
