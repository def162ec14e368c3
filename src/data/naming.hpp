#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

/// The length of a UTF-8 text in UTF-16 code units, in which the limits on names are stated.
std::size_t Utf16Length(std::string_view text);

/// The shortest password of an e-mail login, in UTF-16 code units.
inline constexpr std::size_t MinPasswordLength = 8;

/// The language key of the reason why a text cannot be an account name; empty when it can.
std::string_view AccountNameRefusal(std::string_view name);

namespace Calculator {

/// Whether an account name has only allowed letters and digits, and whether it is short enough.
bool CheckNicknameRange(std::string_view nicknameInput);
bool CheckNicknameLength(std::string_view text);
/// True when a whole word of the text is blocked.
bool CheckForProfanity(std::string_view text);
/// Whether a character name is not empty and has only Hangul, kana, ASCII letters and digits.
bool CheckRegexPatternMatch(std::string_view name);

std::string RandomName();
std::string CreateRandomNickName();

}  // namespace Calculator
}  // namespace quorvane
