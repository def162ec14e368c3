#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_tables.hpp"
#include "data/talent.hpp"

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
