#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/enum_names.hpp"

namespace quorvane::server {

/// A call that no honest client makes. It changes nothing and is answered with a script error and this message.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws BadRequest unless `valid`. The message must not quote the client's text.
void Validate(bool valid, std::string_view message);

/// The text that a function was called with, or one field of it. Every reader throws BadRequest on a misfit.
class Parameter {
public:
    Parameter() = default;
    explicit Parameter(std::string text) : text_(std::move(text)) {}

    [[nodiscard]] bool Empty() const { return text_.empty(); }
    /// The text, which may be empty.
    [[nodiscard]] const std::string& Raw() const { return text_; }
    /// The text, which must not be empty.
    [[nodiscard]] const std::string& Text() const;

    /// A decimal number from `min` to `max`; unless `min` says otherwise, it is not negative.
    [[nodiscard]] int Integer(int min = 0, int max = std::numeric_limits<int>::max()) const;
    [[nodiscard]] std::optional<int> TryInteger() const;
    /// A position in a list of `size` entries.
    [[nodiscard]] std::size_t Index(std::size_t size) const;
    /// "True" or "False", or the same in lower case.
    [[nodiscard]] bool Boolean() const;
    /// The member of an enumeration with that name.
    template <class Enum>
    [[nodiscard]] Enum Member() const {
        const std::optional<Enum> member = ParseEnum<Enum>(text_);
        Validate(member.has_value(), "the parameter names no member");
        return *member;
    }

    /// All fields, empty ones included. An empty parameter has none.
    [[nodiscard]] std::vector<Parameter> Split(char separator) const;
    /// Exactly `count` fields.
    [[nodiscard]] std::vector<Parameter> Split(char separator, std::size_t count) const;
    /// One or more different positions in a list of `size` entries, in the given order.
    [[nodiscard]] std::vector<std::size_t> DistinctIndexes(char separator, std::size_t size) const;

private:
    std::string text_;
};

}  // namespace quorvane::server
