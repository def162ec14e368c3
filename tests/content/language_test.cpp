#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <utf8cpp/utf8.h>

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

/// Korean particles come in pairs: the first follows a syllable that ends in a consonant, the second one that does not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> KoreanParticles{
    {{"이", "가"}, {"을", "를"}, {"은", "는"}, {"과", "와"}}};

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
    const std::vector<std::string> pieces = Split(text, "[i-");
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const std::vector<std::string> token = Split(pieces[index], "]");
        if (token.size() != 2 || !Content().itemDB.HasCode(token[0])) {
            continue;
        }
        const std::string name = Content().itemDB.GetNameLanguage(token[0], GameLanguage::Korean);
        const std::string& after = token[1];
        for (const auto& [afterConsonant, afterVowel] : KoreanParticles) {
            const std::string hedge = fmt::format("{}({})", afterConsonant, afterVowel);
            const std::string_view wanted = EndsInConsonant(name) ? afterConsonant : afterVowel;
            const std::string_view unwanted = EndsInConsonant(name) ? afterVowel : afterConsonant;
            const std::string_view next = std::string_view{after}.substr(std::min(after.size(), unwanted.size()));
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
            EXPECT_THAT(Languages, testing::Not(testing::Contains(text))) << "this text reads as a missing key";
            EXPECT_TRUE(TokensResolve(text)) << text;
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
    std::erase_if(keys, HasText);
    EXPECT_THAT(keys, testing::IsEmpty());
}

}  // namespace
}  // namespace quorvane
