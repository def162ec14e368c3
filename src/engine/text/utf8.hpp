#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Characters here are Unicode code points.
namespace quorvane::Utf8 {

/// Replaces whatever is not UTF-8.
std::string Repaired(std::string_view text);
std::size_t Length(std::string_view text);
/// The byte at which a character starts; the text's size for one past its end.
std::size_t Offset(std::string_view text, std::size_t character);

}  // namespace quorvane::Utf8
