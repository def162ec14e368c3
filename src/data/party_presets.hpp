#pragma once

#include <cstddef>
#include <string_view>

namespace quorvane {

inline constexpr std::size_t MaxPartySize = 5;
inline constexpr std::size_t MaxStagePartySize = 3;
inline constexpr std::size_t MaxPresets = 40;

/// The language key of the reason why a text cannot name a party preset; empty when it can.
std::string_view PresetNameRefusal(std::string_view name);

}  // namespace quorvane
