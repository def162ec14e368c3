/*
 * Follows a text from its markup to the pixels. RichText::Parse turns tags into spans over plain
 * text, ShapeText breaks text into lines for a width given in font sizes, and TextLayout::Fit
 * looks for a size and line breaks that suit a box. The last tests draw text nodes, then count lit
 * pixels or read the problems that drawing found. The text language is shared state, so tests that
 * change it end with it at "en".
 */
#include "engine/widgets/text.hpp"

#include "engine/text/rich_text.hpp"
#include "engine/text/shaping.hpp"
#include "engine/text/utf8.hpp"
#include "presentation_test.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Each span as "[text colour scale]", leaving out what is ordinary.
std::string Described(std::string_view text) {
    // With a base size of 20 the scales come out as plain ratios: a size tag of 40 gives 2, and
    // one of +10 gives (20 + 10) / 20 = 1.5.
    const RichText rich = RichText::Parse(text, 20);
    std::string described;
    for (const RichText::Span& span : rich.spans) {
        described += fmt::format("[{}{}{}{}]", rich.plain.substr(span.begin, span.end - span.begin),
                                 span.color ? " " + span.color->ToHex() : "",
                                 span.scale != 1 ? fmt::format(" x{}", span.scale) : "", span.bold ? " bold" : "");
    }
    return described;
}

TEST(RichText, ObeysTagsAndForgivesSloppyOnes) {
    // A closing tag returns to the colour around it, so d is yellow again after the red c. It may
    // repeat a value, and one with nothing to close vanishes. A tag with an unknown name or value,
    // or without its end, stays in the text as typed.
    const std::map<std::string, std::string> cases{
        {"a<color=yellow>b<color=#f00>c</color>d</color>e", "[a][b #ffff00][c #ff0000][d #ffff00][e]"},
        {"<color=yellow>open", "[open #ffff00]"},
        {"<color=yellow>a</color=yellow>b</color=white>c", "[a #ffff00][b][c]"},
        {"<size=40>a</size><size=50%>b</size><size=+10><b>c", "[a x2][b x0.5][c x1.5 bold]"},
        {"1 < 2 <T> <color=nothing> <color=", "[1 < 2 <T> <color=nothing> <color=]"},
        {"<<COLOR=\"yellow\">a<br>b", "[<][a\nb #ffff00]"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Described(text), expected);
    }
}

TEST(RichText, APlayersTextCannotOpenOrCloseTags) {
    // The name holds a closing tag, an opening one, a character of several bytes and a last
    // bracket that touches the real closing tag. Only that real tag may end the red span.
    const std::string name = "</color><size=900>가<";
    EXPECT_EQ(Described("<color=#ff0000>" + Inert(name) + "</color>!"), "[" + name + " #ff0000][!]");
    EXPECT_EQ(WithoutTags(Inert(Inert(name))), name);
}

// Lists where the lines start, as character positions in the whole text, not bytes. Each line
// needs a glyph, since front() is undefined on an empty one.
std::vector<int> LineStarts(const TextLayout& layout) {
    std::vector<int> starts;
    for (const ShapedText::Line& line : layout.shaped->lines) {
        starts.push_back(line.glyphs.front().character);
    }
    return starts;
}

TEST(TextLayout, WrapsAtWordsThenShrinksThenBreaksWords) {
    const TextStyle style{.size = 100, .leastScale = 0.5F};
    const TextLayout korean = TextLayout::Fit("가나다 라마바사 아자", style, {540, 1000});
    EXPECT_THAT(LineStarts(korean), ElementsAre(0, 4, 9));
    EXPECT_EQ(korean.fontSize, 100);

    const TextLayout shrunk = TextLayout::Fit("가나다라마바사", style, {500, 1000});
    EXPECT_THAT(LineStarts(shrunk), ElementsAre(0));
    EXPECT_NEAR(shrunk.Size().x, 485, 16);

    // Seven characters took about 485 at a size of at most 100, so fitting 200 on one line would
    // need a size near 41. That is under the floor of 100 * 0.5 = 50, and the word is broken
    // instead.
    const TextLayout broken = TextLayout::Fit("가나다라마바사", style, {200, 1000});
    EXPECT_LE(broken.Size().x, 200);
    EXPECT_FALSE(broken.overflows);
    EXPECT_TRUE(TextLayout::Fit("가나다라마바사", style, {200, 60}).overflows);
}

/// Which character the last glyph stands for; for an ellipsis, the first that it leaves out.
int LastCharacter(const TextLayout& layout) {
    return layout.shaped->lines.back().glyphs.back().character;
}

TEST(TextLayout, AnEllipsizedTextEndsInAnEllipsisWithinItsBox) {
    // Shrinking comes before cutting: the size falls to its floor, 100 * 0.8 = 80, and what still
    // does not fit at 80 is cut.
    const TextStyle style{.size = 100, .leastScale = 0.8F, .wrap = false, .ellipsis = true};
    const std::string text = "Genio del espejismo";
    const TextLayout cut = TextLayout::Fit(text, style, {500, 130});
    EXPECT_FALSE(cut.overflows);
    EXPECT_LE(cut.Size().x, 500.5F);
    EXPECT_EQ(cut.fontSize, 80);
    ASSERT_THAT(cut.shaped->lines, testing::SizeIs(1));
    // Compared by index with an ellipsis laid out by itself, so that the test does not depend on
    // how the font numbers its glyphs.
    const ShapedText::Glyph& ellipsis = cut.shaped->lines.front().glyphs.back();
    const TextLayout alone = TextLayout::Fit("…", style);
    EXPECT_EQ(ellipsis.index, alone.shaped->lines.front().glyphs.front().index);
    // The text has 19 characters, 0 to 18. The ellipsis carries the position of the first one left
    // out, so 4 to 17 means that at least four characters stay and at least two go.
    EXPECT_GT(LastCharacter(cut), 3);
    EXPECT_LT(LastCharacter(cut), 18);

    const TextStyle plain{.size = 100, .leastScale = 0.8F, .wrap = false};
    EXPECT_EQ(TextLayout::Fit("Genio", style, {500, 130}), TextLayout::Fit("Genio", plain, {500, 130}));
    EXPECT_EQ(TextLayout::Fit(text, style, {1200, 130}), TextLayout::Fit(text, plain, {1200, 130}));

    TextStyle wrapping = style;
    wrapping.wrap = true;
    const TextLayout lines = TextLayout::Fit(text + " de las dunas lejanas", wrapping, {520, 230});
    EXPECT_FALSE(lines.overflows);
    ASSERT_THAT(lines.shaped->lines, testing::SizeIs(2));
    EXPECT_EQ(lines.shaped->lines.back().glyphs.back().index, ellipsis.index);
}

TEST(TextLayout, TitlesShrinkOntoOneLineAndNoParagraphEndsInAStrandedWord) {
    struct Case {
        const char* language;
        const char* text;
        TextStyle style;
        Vec2 box;
        std::size_t lines;
        bool shrinks;
    };
    const TextStyle title{.size = 50, .lineHeight = 1};
    const TextStyle caption{.size = 28, .lineHeight = 1.15F};
    // Two lines are 2 * 26 = 52 high, exactly the height of the boxes used with it, so height
    // alone does not force those cases onto one line.
    const TextStyle label{.size = 26, .lineHeight = 1};
    const TextStyle body{.size = 30};
    for (const auto& [language, text, style, box, lines, shrinks] : std::initializer_list<Case>{
             // A box with room for one line at the full size: the title would otherwise break before its last kana.
             {"ja", "ゴールドダンジョン", title, {392, 92}, 1, true},
             // Room for two lines, but the second would hold one character or one short word.
             {"ja", "スキル使用", label, {118, 52}, 1, true},
             {"en", "Skill usage", label, {118, 52}, 1, true},
             // A word of kana is not broken where it could be shrunk whole.
             {"ja", "メインクエスト", label, {140, 52}, 1, true},
             // Longer texts wrap at their size, with more than a scrap on the last line.
             {"ja", "メインクエスト24の達成で開放", caption, {372, 84}, 2, false},
             {"ja", "ここを押して最初のクエストを確認", caption, {420, 84}, 2, false},
             {"en", "A companion who fights alone still fights for the company itself.", body, {700, 200}, 2, false},
             {"ko", "동료를 모아 함께 싸우면 밤이 길어도 두렵지 않습니다.", body, {640, 200}, 2, false},
         }) {
        SetTextLanguage(language);
        const TextLayout layout = TextLayout::Fit(text, style, box);
        EXPECT_EQ(layout.shaped->lines.size(), lines) << text;
        EXPECT_EQ(layout.fontSize < style.size, shrinks) << text << " at " << layout.fontSize;
        EXPECT_NE(WorstEnd(*layout.shaped), LineEnd::Lone) << text << " ends in " << layout.shaped->lines.back().text;
        EXPECT_FALSE(layout.overflows) << text;
    }
    SetTextLanguage("en");
}

TEST(TextLayout, EveningMovesWordsOnlyBetweenTheLastTwoLinesAndOnlyToSpareALoneCharacter) {
    // A least scale of 1 rules out shrinking, so line breaks are the one thing that Fit can change
    // here.
    const TextStyle body{.size = 30, .leastScale = 1};
    const auto linesOf = [](const ShapedText& shaped) {
        std::vector<std::string> texts;
        for (const ShapedText::Line& line : shaped.lines) {
            texts.push_back(line.text);
        }
        return texts;
    };
    struct Case {
        const char* language;
        const char* text;
        bool leavesALoneCharacter;
    };
    for (const auto& [language, text, leavesALoneCharacter] : std::initializer_list<Case>{
             {"zh",
              "生于北方山岭的民族，不惧寒冷与饥饿，只要朋友还站在身后，就绝不后退。他们的盾守护村庄，他们的斧开辟道路"
              "。",
              true},
             // Each paragraph is evened by itself.
             {"zh",
              "生于北方山岭的民族，不惧寒冷与饥饿，只要朋友还站在身后，就绝不后退。他们的盾守护村庄，他们的斧开辟道路"
              "。\n生于北方山岭的民族，不惧寒冷与饥饿，只要朋友还站在身后，就绝不后退。他们的盾守护村庄，他们的斧开辟"
              "道路。",
              true},
             // Its last line is at times a short word, which is left where it falls.
             {"en",
              "Born of the northern hills, this folk shrug off cold and hunger alike, and never give ground while a "
              "friend stands behind them.",
              false},
         }) {
        SetTextLanguage(language);
        int lone = 0;
        for (float width = 300; width <= 700; width += 6) {
            // The plain wrap is what the evened one is measured against. ShapeText takes its width
            // in font sizes: 300 becomes 300.25 / 30, about 10.01.
            const ShapedText plain = ShapeText(text, body, {.width = (width + 0.25F) / body.size});
            const TextLayout layout = TextLayout::Fit(text, body, {width, 1000});
            const std::vector<std::string> kept = linesOf(plain);
            const std::vector<std::string> shown = linesOf(*layout.shaped);
            // Evening may move words but not add or drop a line; the loop below also relies on
            // this to index both lists alike.
            ASSERT_EQ(shown.size(), kept.size()) << text << " at " << width;
            if (WorstEnd(plain) != LineEnd::Lone) {
                EXPECT_EQ(shown, kept) << "a line that ends in a word or more is left as it wraps, at " << width;
                continue;
            }
            ++lone;
            EXPECT_NE(WorstEnd(*layout.shaped), LineEnd::Lone) << text << " at " << width;
            for (std::size_t line = 0; line < kept.size(); ++line) {
                const bool ends = EndOf(plain.lines[line]) == LineEnd::Lone;
                const bool before = line + 1 < kept.size() && EndOf(plain.lines[line + 1]) == LineEnd::Lone;
                if (!ends && !before) {
                    EXPECT_EQ(shown[line], kept[line]) << "only the last two lines of a paragraph change, at " << width;
                }
            }
        }
        // Keeps the checks from passing idly: the Chinese texts must meet a lone character at some
        // width, the English one at none.
        EXPECT_EQ(lone > 0, leavesALoneCharacter) << text;
    }
    SetTextLanguage("en");
}

TEST(TextLayout, JapaneseBreaksBetweenPhrasesNotInsideAWordOfKatakanaOrAVerbsEnding) {
    SetTextLanguage("ja");
    const std::string text =
        "このパーティーにはまだ空きがあります。数字は速度の順です。1ポイントごとにレベル7に届きます。";
    for (float width = 4; width <= 12; width += 0.5F) {
        const ShapedText shaped = ShapeText(text, {}, {.width = width});
        ASSERT_GT(shaped.lines.size(), 1) << width;
        for (std::size_t line = 0; line + 1 < shaped.lines.size(); ++line) {
            const std::string& end = shaped.lines[line].text;
            const std::string& next = shaped.lines[line + 1].text;
            for (const std::string whole : {"パーティー", "あります", "数字は", "空きが", "1ポ", "ル7に"}) {
                bool split = false;
                // Tries each place inside the word: あります can split after its first, second or
                // third character. It is broken where one line ends with the first part and the
                // next starts with the rest.
                for (std::size_t character = 1; character < Utf8::Length(whole); ++character) {
                    // substr counts bytes, so the character position is turned into a byte offset;
                    // used as it is, it could cut a kana in two.
                    const std::size_t cut = Utf8::Offset(whole, character);
                    split = split || (end.ends_with(whole.substr(0, cut)) && next.starts_with(whole.substr(cut)));
                }
                EXPECT_FALSE(split) << whole << " broken at width " << width << ": " << end << " / " << next;
            }
        }
    }
    // A phrase wider than the line is still broken rather than spilling.
    const ShapedText narrow = ShapeText("キャラクター", {}, {.width = 2.5F, .breakWords = true});
    EXPECT_GT(narrow.lines.size(), 1);
    SetTextLanguage("en");
}

TEST(TextLayout, EveryFontHasEveryScriptAndDamagedTextIsSurvived) {
    for (const Font font : {Font::Body, Font::Bold, Font::Heading}) {
        // The text ends in two bytes that are not valid UTF-8: FF never occurs in it, and C3 opens
        // a pair that never comes. After two line breaks they form the third line, below an empty
        // one.
        const TextLayout layout =
            TextLayout::Fit("한글 日本語かな 简体 Ünï Жизнь Ελληνικά\t★…\n\n\xFF\xC3", {.font = font});
        EXPECT_EQ(layout.MissingCharacters(), "");
        EXPECT_EQ(layout.shaped->lines.size(), 3);
    }
}

/// The faces of a line's glyphs, spaces not counted, in order and without repeats.
std::vector<Typeface*> FacesOf(const ShapedText::Line& line) {
    std::vector<Typeface*> faces;
    for (const ShapedText::Glyph& glyph : line.glyphs) {
        // A glyph's character counts from the start of the whole text while line.text holds one
        // line, so the lookup suits a text's first line, which is what the callers pass.
        const bool space = line.text.at(Utf8::Offset(line.text, glyph.character)) == ' ';
        if (!space && std::ranges::find(faces, glyph.typeface) == faces.end()) {
            faces.push_back(glyph.typeface);
        }
    }
    return faces;
}

TEST(TextLayout, HeadingsSetLatinInsideCjkInTheFaceOfItsLetters) {
    const struct {
        std::string_view language, text;
        std::size_t faces;
    } cases[] = {
        {"ja", "レベル 5 ・ 1-4 Lv", 1}, {"zh", "第1天 1-4 Lv", 1}, {"ko", "레벨 5 1-4 Lv", 1}, {"en", "レベル 5", 2}};
    for (const auto& [language, text, faces] : cases) {
        SetTextLanguage(language);
        for (const Font font : {Font::Heading, Font::Body}) {
            const ShapedText shaped = ShapeText(text, {.font = font}, {});
            ASSERT_EQ(shaped.lines.size(), 1);
            EXPECT_EQ(FacesOf(shaped.lines[0]).size(), font == Font::Heading ? faces : 1) << language << ": " << text;
        }
    }
    // The game's name keeps the serif face of the Latin headings in every language.
    const auto faceOf = [](std::string_view language, const TextStyle& style) {
        SetTextLanguage(language);
        return FacesOf(ShapeText("Quorvane", style, {}).lines.at(0));
    };
    const std::vector<Typeface*> serif = faceOf("en", {.font = Font::Heading});
    // Shows that the Japanese heading has another face, without which the wordmark check below
    // would prove nothing.
    EXPECT_NE(faceOf("ja", {.font = Font::Heading}), serif);
    EXPECT_EQ(faceOf("ja", {.font = Font::Heading, .wordmark = true}), serif);
    SetTextLanguage("en");
}

using Texts = PresentationTest;

TEST_F(Texts, ATextFitsItsPreferredSizeUnshrunk) {
    const Node node = Scene::Build("<text>The quick brown fox jumps over the lazy dog.</text>");
    const Text& text = node.Get<Text>();
    for (const std::optional<float> width : {std::optional<float>(), std::optional(250.0F)}) {
        // The measured size becomes the node's own, and the text is then fitted into it. A measure
        // slightly too small would show as a smaller font or an extra line.
        node.SetSize(text.PreferredSize(width));
        EXPECT_EQ(text.CurrentLayout().fontSize, text.GetFontSize());
        EXPECT_EQ(text.CurrentLayout().shaped->lines.size(), width ? 3 : 1);
    }
}

TEST_F(Texts, TagsOutlineAndLiteralModeReachTheScreen) {
    const Node node =
        Scene::Build(R"(<text size="2000 400" font-size="200" color="#00ff00" outline-color="#0000ff"/>)");
    node.SetText("<color=#ff0000>H");
    EXPECT_GT(Lit(&Color::r), 100);
    EXPECT_EQ(Lit(&Color::g) + Lit(&Color::b), 0);

    node.Get<Text>().Look().outline = 10;
    EXPECT_GT(Lit(&Color::b), 100);

    // The tag is now drawn as letters, 16 characters with the H, in the node's own green; hence no
    // red and a higher count of green.
    node.SetLiteralText("<color=#ff0000>H");
    EXPECT_EQ(Lit(&Color::r), 0);
    EXPECT_GT(Lit(&Color::g), 1000);
}

TEST_F(Texts, TheEndOfAVeryLongTextIsDrawn) {
    const Node node = Scene::Build(R"(<text size="2000 1000" font-size="100" valign="bottom" overflow="true"/>)");
    // The empty lines run out above the box, as the text is aligned to its bottom and allowed to
    // overflow, so just the last line should be seen.
    node.SetText(std::string(3000, '\n') + "end");
    EXPECT_GT(Lit(), 50);
}

TEST_F(Texts, OverflowAndMissingGlyphsAreReported) {
    Scene::Build(R"(<text name="Tight" size="60 30">Far too much to say here</text>)");
    Scene::Build(R"(<text name="Free" size="60 30" overflow="true">Far too much to say here</text>)");
    Scene::Build(R"(<text name="Odd" size="600 60"/>)").SetText("a\U0010FFFD");
    // Too long for its band of one line even at its least size, a title fits only on two; a caption may.
    Scene::Build(
        R"(<text name="Band" font="heading" size="120 40" min-font-size="14">A rather long title here</text>)");
    Scene::Build(R"(<text name="Caption" size="120 40" min-font-size="14">A rather long caption here</text>)");
    DrawScene(renderer);
    // ElementsAre wants exactly these three in this order, which also proves that Free, allowed to
    // overflow, and Caption are not reported.
    EXPECT_THAT(renderer.Problems(), ElementsAre(HasSubstr("Tight: text"), HasSubstr("Odd: missing glyph"),
                                                 HasSubstr("Band: text \"A rather long title here\" is wrapped")));
}

TEST_F(Texts, ALoneCharacterOnALastLineIsReportedInChineseJapaneseAndKorean) {
    // The word cannot be broken and the size is fixed, so nothing keeps the kana company.
    Scene::Build(R"(<text name="Lone" size="230 120" min-font-size="30">Extraordinarily あ</text>)");
    for (const char* language : {"ja", "zh", "ko", "en"}) {
        SetTextLanguage(language);
        DrawScene(renderer);
        // Compared as a string_view, since == on two char pointers would compare addresses.
        if (language == std::string_view{"en"}) {
            EXPECT_THAT(renderer.Problems(), testing::IsEmpty());
        } else {
            // Exactly one problem in each of three draws shows that the list does not pile up from
            // one draw to the next.
            EXPECT_THAT(renderer.Problems(), ElementsAre(HasSubstr(R"(leaves "あ" alone)"))) << language;
        }
    }
}

}  // namespace
}  // namespace quorvane
