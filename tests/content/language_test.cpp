/*
 * Checks the localization table row by row: every language has a text, bracketed tokens resolve,
 * Chinese punctuation is full-width, patterns take the same arguments, and Korean particles fit
 * the item names before them. Most helpers turn one text into a list of faults, so a test expects
 * an empty list and a failure prints the faults themselves. Several tests first run their helper
 * on short samples, which shows that it can find a fault before it is trusted with the table. The
 * last test goes the other way, from keys composed out of names and numbers to the table.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <utf8cpp/utf8.h>

#include "content/content_tables.hpp"
#include "data/talent.hpp"
#include "engine/text/rich_text.hpp"

namespace quorvane {
namespace {

// These are column names of the table. The first test also uses them as forbidden values.
constexpr std::array<std::string_view, 5> Languages{"Korean", "English", "Japanese", "Chinese", "Spanish"};

bool HasText(std::string_view key) {
    return Content().localizeDB.FindRow(key).has_value();
}

// The token arrives without its brackets. "i-statFruit" is looked up as the item "statFruit", the
// one accepted "c-" token is "c-name", and any other token has to be a key of this same table.
bool IsKnownToken(const std::string& token) {
    if (Contains(token, "i-")) {
        return Content().itemDB.HasCode(ReplaceAll(token, "i-", ""));
    }
    return Contains(token, "c-") ? token == "c-name" : HasText(token);
}

// Splitting at "[" leaves the text before the first token in piece 0, which is why the loop starts
// at 1 and piece 0 may not hold a stray "]". Each later piece must split at "]" into exactly two:
// "c-name]倍" gives "c-name" and "倍", while an unclosed token or a second "]" gives another count
// and fails.
bool TokensResolve(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, "[");
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const std::vector<std::string> token = Split(pieces[index], "]");
        if (token.size() != 2 || !IsKnownToken(token[0])) {
            return false;
        }
    }
    return !Contains(pieces[0], "]");
}

/// Korean particles come in pairs: the first follows a syllable that ends in a consonant, the second one that does not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> KoreanParticles{
    {{"이", "가"}, {"을", "를"}, {"은", "는"}, {"과", "와"}}};

// Unicode orders the Hangul syllables so that each run of 28 shares its first consonant and vowel,
// and the first of the run has no final consonant. "가" is 0xAC00, remainder 0, so false; "각" is
// 0xAC01, remainder 1, so true. An empty word, or one ending in a digit or Latin letter, lies
// outside the range and counts as not ending in a consonant.
bool EndsInConsonant(std::string_view word) {
    constexpr char32_t FirstSyllable = 0xAC00;
    constexpr char32_t LastSyllable = 0xD7A3;
    constexpr char32_t Finals = 28;
    const std::u32string letters = utf8::utf8to32(word);
    const char32_t last = letters.empty() ? 0 : letters.back();
    return last >= FirstSyllable && last <= LastSyllable && (last - FirstSyllable) % Finals != 0;
}

/// What is wrong with the particles after the item names of a Korean text: since every item's name is known, each takes
/// the one form that fits it rather than a hedge such as "이(가)".
std::vector<std::string> ParticleFaults(const std::string& text) {
    std::vector<std::string> faults;
    // Each piece after the first begins with an item code, so token[0] is the code and token[1]
    // the text up to the next item token.
    const std::vector<std::string> pieces = Split(text, "[i-");
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const std::vector<std::string> token = Split(pieces[index], "]");
        // Unknown or unclosed tokens are passed over here because TokensResolve already fails them
        // in the first test.
        if (token.size() != 2 || !Content().itemDB.HasCode(token[0])) {
            continue;
        }
        const std::string name = Content().itemDB.GetNameLanguage(token[0], GameLanguage::Korean);
        const std::string& after = token[1];
        for (const auto& [afterConsonant, afterVowel] : KoreanParticles) {
            const std::string hedge = fmt::format("{}({})", afterConsonant, afterVowel);
            const std::string_view wanted = EndsInConsonant(name) ? afterConsonant : afterVowel;
            const std::string_view unwanted = EndsInConsonant(name) ? afterVowel : afterConsonant;
            // The text behind the particle, if the unwanted one stands there. The min keeps substr
            // from throwing when the text is shorter than the particle. Requiring the end, a space
            // or a full stop next avoids reporting a longer word that merely begins with the same
            // syllable.
            const std::string_view next = std::string_view{after}.substr(std::min(after.size(), unwanted.size()));
            // A hedge is a fault whichever form fits the name, so it is tested before the choice
            // between the two forms matters.
            if (after.starts_with(hedge)) {
                faults.push_back(fmt::format("{}{} should be {}{}", name, hedge, name, wanted));
            } else if (after.starts_with(unwanted) && (next.empty() || next.front() == ' ' || next.front() == '.')) {
                faults.push_back(fmt::format("{}{} should be {}{}", name, unwanted, name, wanted));
            }
        }
    }
    return faults;
}

TEST(LanguageTable, EveryKeyHasFiveTextsWhoseTokensResolve) {
    const Localize& table = Content().localizeDB;
    for (int row = 1; row < table.LineSize(); ++row) {
        for (const std::string_view language : Languages) {
            const std::string& text = table.Cell(row, language);
            EXPECT_NE(text, "") << table.Cell(row, 0) << " in " << language;
            // The match is against the whole text: "Korean" alone fails, but a sentence that
            // mentions Korean passes.
            EXPECT_THAT(Languages, testing::Not(testing::Contains(text))) << "this text reads as a missing key";
            EXPECT_TRUE(TokensResolve(text)) << text;
        }
    }
}

/// Han characters, and the full-width marks and brackets that sit among them.
bool IsHan(char32_t letter) {
    // The marks are included on purpose: "。" is U+3002 and "，" is U+FF0C, so a half-width mark
    // next to either one is reported too.
    return (letter >= U'\u3000' && letter <= U'\u303f') || (letter >= U'\u3400' && letter <= U'\u9fff') ||
           (letter >= U'\uf900' && letter <= U'\ufaff') || (letter >= U'\uff00' && letter <= U'\uff60');
}

/// Chinese sentences take the full-width marks; a half-width one beside a Han character is a slip of the keyboard.
/// Tags and numbers such as "1.5" keep theirs.
std::vector<std::string> HalfWidthMarksBesideHan(const std::string& text) {
    // Tags are dropped first so that a mark is compared with the letter shown beside it. Decoding
    // to UTF-32 makes one index step one character, where UTF-8 bytes would split a Han character.
    const std::u32string letters = utf8::utf8to32(WithoutTags(text));
    std::vector<std::string> found;
    constexpr std::u32string_view Marks = U",.!?:;()";
    for (std::size_t index = 0; index < letters.size(); ++index) {
        if (Marks.find(letters[index]) == std::u32string_view::npos) {
            continue;
        }
        const bool before = index > 0 && IsHan(letters[index - 1]);
        const bool after = index + 1 < letters.size() && IsHan(letters[index + 1]);
        if (before || after) {
            // The excerpt starts one letter before the mark and holds up to three; substr shortens
            // it at the end of the text. In "胜利!" the mark is at index 2, so the excerpt is "利!".
            found.push_back(utf8::utf32to8(letters.substr(index > 0 ? index - 1 : 0, 3)));
        }
    }
    return found;
}

/// A full-width mark holds its own space; a space typed after it, as after a Latin full stop, shows as a gap.
std::vector<std::string> SpacesAfterFullWidthMarks(const std::string& text) {
    const std::u32string letters = utf8::utf8to32(WithoutTags(text));
    std::vector<std::string> found;
    constexpr std::u32string_view Marks = U"。，、！？：；";
    // Stopping one short keeps letters[index + 1] in range; a mark that ends the text has no space
    // after it.
    for (std::size_t index = 0; index + 1 < letters.size(); ++index) {
        if (Marks.find(letters[index]) != std::u32string_view::npos && letters[index + 1] == U' ') {
            found.push_back(utf8::utf32to8(letters.substr(index > 0 ? index - 1 : 0, 3)));
        }
    }
    return found;
}

/// A Chinese text with its tokens filled in as the game shows it, since a mark beside a token is beside what it reads.
std::string ExpandedChinese(std::string text) {
    // Each pass replaces the first token, and the value put in may bring tokens of its own, which
    // later passes expand. The limit of 20 ends the loop even if a text leads back to itself.
    for (int pass = 0; pass < 20; ++pass) {
        const std::size_t open = text.find('[');
        // When no "[" is found, open is npos and this search yields npos as well, so the one check
        // below covers both brackets.
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos) {
            break;
        }
        // For "[c-name]" open is 0 and close is 7: six characters are taken from index 1, and the
        // replacement below covers all eight.
        const std::string token = text.substr(open + 1, close - open - 1);
        const std::string value =
            token.starts_with("i-")   ? Content().itemDB.GetNameLanguage(token.substr(2), GameLanguage::Chinese)
            : token.starts_with("c-") ? "名字"
                                      : Content().localizeDB.RenderString(token, GameLanguage::Chinese);
        text.replace(open, close - open + 1, value);
    }
    return text;
}

TEST(LanguageTable, ChineseTextsUseFullWidthMarks) {
    EXPECT_THAT(HalfWidthMarksBesideHan("胜利!"), testing::ElementsAre("利!"));
    // Two faults: "(" stands before 对 and ":" stands after 手.
    EXPECT_THAT(HalfWidthMarksBesideHan("(对手: "), testing::SizeIs(2));
    // Just ")" is reported, since it touches the full-width "。"; "(" has a space and a digit
    // beside it.
    EXPECT_THAT(HalfWidthMarksBesideHan("乘以 (1 + 5)。"), testing::ElementsAre("5)。"));
    EXPECT_THAT(HalfWidthMarksBesideHan("<color=#ffd000>1.5</color>倍，[c-name]。"), testing::IsEmpty());
    EXPECT_THAT(SpacesAfterFullWidthMarks("降低1级。 连续强化，直到+10。"), testing::ElementsAre("级。 "));
    const Localize& table = Content().localizeDB;
    for (int row = 1; row < table.LineSize(); ++row) {
        EXPECT_THAT(HalfWidthMarksBesideHan(ExpandedChinese(table.Cell(row, "Chinese"))), testing::IsEmpty())
            << table.Cell(row, 0);
        EXPECT_THAT(SpacesAfterFullWidthMarks(table.Cell(row, "Chinese")), testing::IsEmpty()) << table.Cell(row, 0);
    }
}

/// Which of two values a pattern text shows, in order; "broken" if it cannot be filled at all.
std::string PlacesOf(const std::string& text) {
    // The bytes 1 and 2 are passed as arguments and then filtered out of the result, so "{1} of
    // {0}" yields "\x02\x01". A text without places yields an empty string, and a named place or a
    // third argument throws and yields "broken".
    try {
        const std::string filled = fmt::format(fmt::runtime(text), "\x01", "\x02");
        std::string places;
        std::ranges::copy_if(filled, std::back_inserter(places), [](char byte) { return byte == 1 || byte == 2; });
        return places;
    } catch (const fmt::format_error&) {
        return "broken";
    }
}

TEST(LanguageTable, APatternHasTheSamePlacesInEveryLanguage) {
    EXPECT_EQ(PlacesOf("{1} of {0}"), "\x02\x01");
    EXPECT_EQ(PlacesOf("{name}"), "broken");
    const Localize& table = Content().localizeDB;
    for (int row = 1; row < table.LineSize(); ++row) {
        const std::string& korean = table.Cell(row, "Korean");
        if (!Contains(korean, "{")) {
            continue;
        }
        const std::string places = PlacesOf(korean);
        // Needed besides the comparison below, because two broken texts would compare as equal.
        EXPECT_NE(places, "broken") << table.Cell(row, 0);
        for (const std::string_view language : Languages) {
            std::string wanted = places;
            std::string found = PlacesOf(table.Cell(row, language));
            // Languages may order the places differently, so just the number of uses of each one
            // has to agree.
            std::ranges::sort(wanted);
            std::ranges::sort(found);
            EXPECT_EQ(found, wanted) << table.Cell(row, 0) << " in " << language;
        }
    }
}

TEST(LanguageTable, KoreanItemNamesTakeTheParticleThatFitsThem) {
    EXPECT_THAT(
        ParticleFaults("[i-statFruit]을(를) 먹일까요? [i-createStone]가 부족합니다. [i-exs1]이 [i-statFruit]를"),
        testing::ElementsAre(testing::HasSubstr("을(를)"), testing::HasSubstr("가 should be")));
    const Localize& table = Content().localizeDB;
    for (int row = 1; row < table.LineSize(); ++row) {
        EXPECT_THAT(ParticleFaults(table.Cell(row, "Korean")), testing::IsEmpty()) << table.Cell(row, 0);
    }
}

TEST(LanguageTable, HasTheKeysThatAreBuiltFromNames) {
    std::vector<std::string> keys;
    for (const std::string_view talent : MemberNames(Talent{})) {
        keys.emplace_back(talent);
    }
    for (const Equipment::EquipType type : AllSlots) {
        keys.emplace_back(EnumName(type));
    }
    for (const char* stat : {"str", "dex", "int", "con", "wis", "luk"}) {
        for (const int bonus : {1, 3, 6, 10}) {
            keys.push_back(fmt::format("j{}{}", stat, bonus));
        }
    }
    for (int awakening = 0; awakening <= 4; ++awakening) {
        keys.push_back(fmt::format("각{}", awakening));
    }
    // The stand-in store writes each product's price at the tier of the player's language.
    const VariousData& values = Content().variousDataDB;
    int products = 0;
    // Products are numbered from 0 without gaps; the first missing number ends the loop.
    for (; values.Has(fmt::format("storeProduct{}", products)); ++products) {
        const std::string& product = values.GetData(fmt::format("storeProduct{}", products));
        keys.push_back(fmt::format("가격:{}", values.GetInt(product + "Price")));
    }
    // Without this, a table with no products would skip the price keys and still pass.
    EXPECT_GT(products, 0);
    // What remains are the keys that have no text, so a failure lists them by name.
    std::erase_if(keys, HasText);
    EXPECT_THAT(keys, testing::IsEmpty());
}

}  // namespace
}  // namespace quorvane
