#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quorvane {

/// An enumeration numbered from 0 has names when a `MemberNames` overload stands beside it.
using EnumNames = std::span<const std::string_view>;

/// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    const EnumNames names = MemberNames(Enum{});
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const EnumNames names = MemberNames(Enum{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

template <class Enum>
std::optional<Enum> EnumFromNumber(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= MemberNames(Enum{}).size()) {
        return std::nullopt;
    }
    return static_cast<Enum>(number);
}

}  // namespace quorvane
