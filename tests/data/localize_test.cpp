/*
 * Checks text lookup: the fallback between languages, the expansion of bracketed tokens and the
 * limits on texts that contain themselves. The fixture loads language and item rows with gaps,
 * which the tests query under different game languages.
 */
#include "small_tables.hpp"

namespace quorvane {
namespace {

class Texts : public SmallTables {
protected:
    Texts() {
        Load("Language", R"(
key|Korean|English|Japanese|Chinese|Spanish
all|한|en|ja|zh|es
two|한|en
one|한
none
gift||[c-name] gets [i-ore], [i-ore] and [more][c-other]
more||[two]/nmore
loop||<[loop]
twins||[twins][twins]
language||English
)");
        Load("Item", R"(
code|KoreanName|EnglishName|JapaneseName|ChineseName|SpanishName
ore|광석|Ore|鉱石
gem|보석
)");
    }
};

TEST_F(Texts, FallBackToEnglishAndThenKorean) {
    for (const char* code : {"en", "ja", "zh", "es"}) {
        Game::gameLanguage = LanguageFromCode(code);
        EXPECT_EQ(Localize::Get("all"), code);
        EXPECT_EQ(Localize::Get("two"), "en");
        EXPECT_EQ(Localize::Get("one"), "한");
        EXPECT_EQ(Localize::Get("none"), "");
        EXPECT_EQ(Localize::Get("unknown"), "ErrorString");
    }
    Game::gameLanguage = GameLanguage::Korean;
    EXPECT_EQ(Localize::Get("all"), "한");
    // The row has an English text but no Korean one, and Korean does not borrow it.
    EXPECT_EQ(Localize::Get("[language]"), "ErrorString");
}

TEST_F(Texts, ExpandTokensAndLineBreaks) {
    // Tokens expand inside expanded texts, and "/n" becomes a line break. Without a hook the
    // character name is empty.
    EXPECT_EQ(Localize::Get("gift"), " gets Ore, Ore and en\nmore");
    Game::hooks.shownCharacterName = [] { return "Ada"; };
    EXPECT_EQ(Localize::Get("gift"), "Ada gets Ore, Ore and en\nmore");
    EXPECT_EQ(Localize::Get("a] [two]"), "a] en");
    EXPECT_EQ(Localize::Get("a] [b"), "a] [b");
}

TEST_F(Texts, ThatHoldThemselvesStopGrowing) {
    // Expansion stops after 200 replacements and leaves the last token as it is.
    EXPECT_EQ(Localize::Get("[loop]"), std::string(200, '<') + "[loop]");
    // Each replacement brings two new tokens, so unlimited rounds would double the text.
    EXPECT_LT(Localize::Get("twins").size(), 200'000U);
}

TEST_F(Texts, NamesInOtherTablesFallBackByLanguage) {
    const ItemData& items = Game::itemDB;
    EXPECT_EQ(items.GetNameLanguage("ore", GameLanguage::Japanese), "鉱石");
    EXPECT_EQ(items.GetNameLanguage("ore", GameLanguage::Spanish), "Ore");
    EXPECT_EQ(items.GetNameLanguage("gem", GameLanguage::English), "보석");
    // Failed lookups return cells of the header row.
    EXPECT_EQ(items.GetNameLanguage("unknown", GameLanguage::Chinese), "KoreanName");
    EXPECT_EQ(items.GetNameLanguageFromKoreanName("광석"), "Ore");
    EXPECT_EQ(items.GetCodeFromKoreanName("없음"), "code");
}

}  // namespace
}  // namespace quorvane
