/*
 * Checks account and character names and measures texts in UTF-16 units. The letter checks convert
 * the UTF-8 text and compare each unit with a list of allowed ranges, one list for each kind of
 * name. AccountNameRefusal runs the account checks in a fixed order and reports only the first
 * that fails.
 */
#include "data/naming.hpp"

#include <algorithm>
#include <span>

#include <utf8cpp/utf8.h>

namespace quorvane {
namespace {

// Both ends belong to the range. A range covers single UTF-16 units, so characters above U+FFFF,
// which take two surrogates, match none of the ranges below.
struct LetterRange {
    char16_t first;
    char16_t last;
};

constexpr LetterRange Digits{u'0', u'9'};
constexpr LetterRange Lower{u'a', u'z'};
constexpr LetterRange Upper{u'A', u'Z'};
constexpr LetterRange Hangul{u'가', u'힣'};
constexpr LetterRange AccentedLatin{0x00C0, 0x00FF};
constexpr LetterRange Greek{0x0370, 0x03FF};
constexpr LetterRange Cyrillic{0x0400, 0x04FF};
constexpr LetterRange KanaBlocks{0x3040, 0x30FF};
constexpr LetterRange IdeographBlock{0x4E00, 0x9FFF};

constexpr LetterRange AccountLetters[] = {Digits,         Lower,          Upper,    Hangul, {u'ぁ', u'ん'},
                                          {u'ァ', u'ン'}, {u'一', u'龥'}, Cyrillic, Greek,  AccentedLatin};
constexpr LetterRange CharacterLetters[] = {Digits, Lower, Upper, Hangul, {u'ぁ', u'ゔ'}, {u'ァ', u'ヴ'}};
constexpr LetterRange WideLetters[] = {KanaBlocks, IdeographBlock, Hangul};

constexpr std::size_t ShortestAccountName = 3;
constexpr std::size_t MaxWideLetters = 9;
constexpr std::size_t MaxNarrowBytes = 18;

/// Bytes that are not UTF-8 become U+FFFD, which no name may hold.
std::u16string ToUtf16(std::string_view text) {
    const std::string valid = utf8::replace_invalid(std::string{text});
    return utf8::utf8to16(valid);
}

auto IsIn(std::span<const LetterRange> ranges) {
    // The returned test keeps a view of the ranges and not a copy, so the array must outlive it.
    return [ranges](char16_t letter) {
        return std::ranges::any_of(
            ranges, [letter](LetterRange range) { return letter >= range.first && letter <= range.last; });
    };
}

}  // namespace

std::size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string_view AccountNameRefusal(std::string_view name) {
    if (name.empty()) {
        return "닉빈칸";
    }
    if (!Calculator::CheckNicknameRange(name) || Calculator::CheckForProfanity(name)) {
        return "사용불가문자";
    }
    if (Utf16Length(name) < ShortestAccountName) {
        return "닉너무짧";
    }
    return Calculator::CheckNicknameLength(name) ? "" : "닉너무김";
}

bool Calculator::CheckNicknameRange(std::string_view nicknameInput) {
    // An empty text passes, since all_of finds nothing to object to. AccountNameRefusal therefore
    // tests for it first.
    return std::ranges::all_of(ToUtf16(nicknameInput), IsIn(AccountLetters));
}

bool Calculator::CheckNicknameLength(std::string_view text) {
    const std::u16string letters = ToUtf16(text);
    // A single wide letter puts the whole name under the limit of 9 units; any other name may have
    // 18 bytes. Ten Hangul letters are too long while ten ASCII letters pass, and Greek, Cyrillic
    // or accented letters take two bytes each, so nine of them fit.
    return std::ranges::any_of(letters, IsIn(WideLetters)) ? letters.size() <= MaxWideLetters
                                                           : text.size() <= MaxNarrowBytes;
}

bool Calculator::CheckRegexPatternMatch(std::string_view name) {
    return !name.empty() && std::ranges::all_of(ToUtf16(name), IsIn(CharacterLetters));
}

}  // namespace quorvane
