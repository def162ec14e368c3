#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <utf8.h>

#include "content/content_tables.hpp"
#include "data/talent.hpp"
#include "engine/text/rich_text.hpp"

namespace quorvane {
namespace {

constexpr std::array<std::string_view, 5> Languages{"Korean", "English", "Japanese", "Chinese", "Spanish"};

bool HasText(std::string_view key) {
    return Content().localizeDB.FindRow(key).has_value();
}

bool IsKnownToken(const std::string& token) {
    if (Contains(token, "i-")) {
        return Content().itemDB.HasCode(ReplaceAll(token, "i-", ""));
    }
    return Contains(token, "c-") ? token == "c-name" : HasText(token);
}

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

TEST(LanguageTable, EveryKeyHasFiveTextsWhoseTokensResolve) {
    const Localize& table = Content().localizeDB;
    for (int row = 1; row < table.LineSize(); ++row) {
        for (const std::string_view language : Languages) {
            const std::string& text = table.Cell(row, language);
            EXPECT_NE(text, "") << table.Cell(row, 0) << " in " << language;
            EXPECT_THAT(Languages, testing::Not(testing::Contains(text))) << "this text reads as a missing key";
            EXPECT_TRUE(TokensResolve(text)) << text;
        }
    }
}

/// Han characters, and the full-width marks and brackets that sit among them.
bool IsHan(char32_t letter) {
    return (letter >= U'\u3000' && letter <= U'\u303f') || (letter >= U'\u3400' && letter <= U'\u9fff') ||
           (letter >= U'\uf900' && letter <= U'\ufaff') || (letter >= U'\uff00' && letter <= U'\uff60');
}

/// Chinese sentences take the full-width marks; a half-width one beside a Han character is a slip of the keyboard.
/// Tags and numbers such as "1.5" keep theirs.
std::vector<std::string> HalfWidthMarksBesideHan(const std::string& text) {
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
            found.push_back(utf8::utf32to8(letters.substr(index > 0 ? index - 1 : 0, 3)));
        }
    }
    return found;
}

TEST(LanguageTable, ChineseTextsUseFullWidthMarks) {
    EXPECT_THAT(HalfWidthMarksBesideHan("胜利!"), testing::ElementsAre("利!"));
    EXPECT_THAT(HalfWidthMarksBesideHan("(对手: "), testing::SizeIs(2));
    EXPECT_THAT(HalfWidthMarksBesideHan("乘以 (1 + 5)。"), testing::ElementsAre("5)。"));
    EXPECT_THAT(HalfWidthMarksBesideHan("<color=#ffd000>1.5</color>倍，[c-name]。"), testing::IsEmpty());
    const Localize& table = Content().localizeDB;
    for (int row = 1; row < table.LineSize(); ++row) {
        EXPECT_THAT(HalfWidthMarksBesideHan(table.Cell(row, "Chinese")), testing::IsEmpty()) << table.Cell(row, 0);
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
    std::erase_if(keys, HasText);
    EXPECT_THAT(keys, testing::IsEmpty());
}

}  // namespace
}  // namespace quorvane
