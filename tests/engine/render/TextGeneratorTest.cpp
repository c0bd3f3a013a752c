/*
 * Tests text layout from a UTF-8 string to glyph quads: face choice, direction, wrapping, colour
 * tags, size fitting, carets and bad input. The tests fill settings, call Populate and inspect the
 * quads, lines and extents it left in the generator, which the next Populate replaces. Expected
 * widths come from GetPreferredWidth, so they follow the font's own metrics. The layout and
 * rasterisation counters are shared by all generators and are compared with earlier readings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "engine/render/Font.h"
#include "engine/render/FontFace.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextGenerator.h"

using namespace engine;

namespace {

// The font stays at its default. In the wrap cases below, alignment 0 starts lines at the left
// edge, 2 ends them at the right edge and 4 centres them.
TextGenerationSettings Settings(float width, float height, int alignment = 0) {
    TextGenerationSettings s;
    s.fontSize = 20;
    s.generationExtents = Vector2(width, height);
    s.alignment = alignment;
    return s;
}

bool IsBlank(char32_t c) { return c == ' ' || c == 0x3000; }

TEST(TextGeneratorTest, EveryLanguageIsDrawnWithFacesThatHaveItsCharacters) {
    struct Case {
        const char* language;
        const char* font;
        std::string text;
        const char* expectedFile;  // part of the file name of the face drawing the first character
    };
    const Case cases[] = {
        {"Japanese", Font::kGameFontName, "ポメリンの庭へようこそ", "Mplus1"},
        {"English", Font::kBuiltinFontName, "Welcome to the garden", "NotoSans-Regular"},
        {"Russian", Font::kBuiltinFontName, "Добро пожаловать", "NotoSans-Regular"},
        {"Korean", Font::kBuiltinFontName, "정원에 오신 것을 환영합니다", "NotoSansCJK"},
        {"Simplified Chinese", Font::kBuiltinFontName, "欢迎来到花园", "NotoSansCJK"},
        {"Traditional Chinese", Font::kGameFontName, "歡迎來到花園", ""},
        {"Arabic", Font::kBuiltinFontName, "مرحبا بكم في الحديقة", "NotoSansArabic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TextGenerator gen;
        TextGenerationSettings s = Settings(2000, 100);
        s.font = Font::Find(c.font);
        ASSERT_NE(s.font, nullptr);
        ASSERT_TRUE(gen.Populate(c.text, s));
        // characterIndex counts code points, not bytes, so the text is decoded before it is
        // indexed.
        const std::u32string cps = Utf::Utf8ToCodePoints(c.text);
        int drawable = 0;
        for (char32_t cp : cps) drawable += IsBlank(cp) ? 0 : 1;
        // Half is enough here because Arabic shaping may join letters into one glyph; the other
        // scripts get an exact check below.
        ASSERT_GE(static_cast<int>(gen.quads().size()), drawable / 2) << "too few glyphs";
        std::vector<bool> covered(cps.size(), false);
        for (const TextGlyphQuad& q : gen.quads()) {
            ASSERT_NE(q.face, nullptr);
            ASSERT_GE(q.characterIndex, 0);
            ASSERT_LT(q.characterIndex, static_cast<int>(cps.size()));
            EXPECT_NE(q.glyphIndex, 0u) << "missing-glyph box";
            EXPECT_TRUE(q.face->HasCharacter(cps[static_cast<std::size_t>(q.characterIndex)])) << q.face->path();
            EXPECT_NE(q.texture, nullptr);
            covered[static_cast<std::size_t>(q.characterIndex)] = true;
        }
        // Apart from Arabic ligatures, every visible character has a glyph.
        if (std::string(c.language) != "Arabic") {
            for (std::size_t i = 0; i < cps.size(); ++i) {
                if (!IsBlank(cps[i])) {
                    EXPECT_TRUE(covered[i]) << "character " << i;
                }
            }
        }
        EXPECT_NE(gen.quads().front().face->path().find(c.expectedFile), std::string::npos)
            << gen.quads().front().face->path();
    }
}

TEST(TextGeneratorTest, ArabicReadsRightToLeftInsideLatinText) {
    TextGenerator gen;
    const std::string text = "ab سلام cd";  // logical order: a b space س ل ا م space c d
    ASSERT_TRUE(gen.Populate(text, Settings(1000, 100)));
    // Horizontal position of a character's first quad. ASSERT macros need a function returning
    // void, so a missing glyph is recorded with ADD_FAILURE and 0 is returned.
    auto x = [&](int index) {
        for (const auto& q : gen.quads()) {
            if (q.characterIndex == index) return q.position[0].x;
        }
        ADD_FAILURE() << "no glyph for " << index;
        return 0.0f;
    };
    EXPECT_LT(x(0), x(3));  // Latin before the Arabic word
    // Index 6 is the word's last letter, hence its leftmost. Indices 4 and 5 are not asked for:
    // lam and alef may merge into one glyph, leaving one of them without a quad.
    EXPECT_GT(x(3), x(6));  // first Arabic letter is the rightmost of the word
    EXPECT_LT(x(6), x(8));  // Latin after it
}

TEST(TextGeneratorTest, UnchangedTextIsNeitherLaidOutNorRasterisedAgain) {
    TextGenerator gen;
    const TextGenerationSettings s = Settings(300, 100);
    ASSERT_TRUE(gen.Populate("Unchanged 変わらない", s));
    // Read after the first Populate, which may itself lay out and rasterise; only growth from here
    // on counts.
    const auto layouts = TextGenerator::layoutCount();
    const auto rasterized = GlyphAtlas::rasterizedCount();
    const auto quads = gen.quads().size();
    for (int frame = 0; frame < 5; ++frame) gen.Populate("Unchanged 変わらない", s);
    EXPECT_EQ(TextGenerator::layoutCount(), layouts);
    EXPECT_EQ(GlyphAtlas::rasterizedCount(), rasterized);
    EXPECT_EQ(gen.quads().size(), quads);

    // A new layout of known glyphs reuses the atlas.
    TextGenerator other;
    ASSERT_TRUE(other.Populate("Unchanged 変わらない", s));
    EXPECT_EQ(TextGenerator::layoutCount(), layouts + 1);
    EXPECT_EQ(GlyphAtlas::rasterizedCount(), rasterized);

    // A changed colour lays out again without rasterising.
    TextGenerationSettings red = s;
    red.color = Color::red();
    // Colour travels in the quads, not in the atlas image, so glyphs already rasterised serve the
    // red text too.
    ASSERT_TRUE(gen.Populate("Unchanged 変わらない", red));
    EXPECT_EQ(GlyphAtlas::rasterizedCount(), rasterized);
    EXPECT_EQ(gen.quads().front().color, Color32(255, 0, 0, 255));
}

TEST(TextGeneratorTest, WrapsAlignsAndTruncates) {
    TextGenerator probe;
    // Preferred width is measured unwrapped, so the 0 x 0 box does not limit it.
    const float lineWidth = probe.GetPreferredWidth("aaaa aaaa", Settings(0, 0));
    const float wordWidth = probe.GetPreferredWidth("aaaa", Settings(0, 0));
    ASSERT_GT(wordWidth, 0.0f);

    struct Case {
        const char* name;
        float width, height;
        int alignment;
        HorizontalWrapMode wrap;
        VerticalWrapMode vertical;
        int lines;
        float xMin, xMax;  // expected extents of the ink, within a few units
    };
    // With words of 40 and a space of 5, the line is 85 and w is 59.5: one word fits, two do not.
    // Right alignment then expects ink from 19.5 to 59.5, centring from 9.75 to 49.75.
    const float w = lineWidth * 0.7f;  // room for one word per line
    // A line at size 20 is taller than 20 units, so a height of 30 holds one line but not two.
    const Case cases[] = {
        {"wraps at the space", w, 200, 0, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 2, 0, wordWidth},
        {"overflows on one line", w, 200, 0, HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow, 1, 0, lineWidth},
        {"right-aligned lines end at the edge", w, 200, 2, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 2,
         w - wordWidth, w},
        {"centred", w, 200, 4, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 2, (w - wordWidth) / 2,
         (w + wordWidth) / 2},
        {"truncated to the one line that fits", w, 30, 0, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 1, 0,
         wordWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextGenerator gen;
        TextGenerationSettings s = Settings(c.width, c.height, c.alignment);
        s.horizontalOverflow = c.wrap;
        s.verticalOverflow = c.vertical;
        ASSERT_TRUE(gen.Populate("aaaa aaaa", s));
        EXPECT_EQ(gen.lineCount(), c.lines);
        EXPECT_NEAR(gen.rectExtents().xMin(), c.xMin, 4.0f);
        EXPECT_NEAR(gen.rectExtents().xMax(), c.xMax, 4.0f);
        // y grows upwards from the bottom of the box, so this catches a first line rising above
        // its top.
        EXPECT_LE(gen.rectExtents().yMax(), c.height + 1.0f);
    }
}

TEST(TextGeneratorTest, LongWordsBreakBetweenCharactersAndCjkBreaksAnywhere) {
    TextGenerator gen;
    const float one = gen.GetPreferredWidth("あ", Settings(0, 0));
    // Two whole characters fit in 2.5 widths, so 6 / 2 gives 3 lines although there is no space to
    // break at.
    ASSERT_TRUE(gen.Populate("ああああああ", Settings(one * 2.5f, 500)));
    EXPECT_EQ(gen.lineCount(), 3);
    // A single word wider than the box must be split inside rather than run past the edge.
    ASSERT_TRUE(gen.Populate("aaaaaaaaaaaaaaaaaaaa", Settings(one * 2.5f, 500)));
    EXPECT_GT(gen.lineCount(), 1);
    EXPECT_LE(gen.rectExtents().xMax(), one * 2.5f + 1.0f);
}

TEST(TextGeneratorTest, RichTextColoursAndLeavesUnknownTagsVisible) {
    TextGenerator gen;
    TextGenerationSettings s = Settings(1000, 100);
    s.color = Color(1, 1, 1, 0.5f);
    ASSERT_TRUE(gen.Populate("<color=#ff9700>AB</color>C", s));
    ASSERT_EQ(gen.quads().size(), 3u);
    // 0.5 * 255 = 127.5, which rounds to 128.
    EXPECT_EQ(gen.quads()[0].color, Color32(0xff, 0x97, 0x00, 128));  // the text's alpha fades the tag colour
    // Tags produce no quads but still count as source characters: the opening tag fills indices 0
    // to 14, so A is 15.
    EXPECT_EQ(gen.quads()[0].characterIndex, 15);
    EXPECT_EQ(gen.quads()[2].color, Color32(255, 255, 255, 128));

    ASSERT_TRUE(gen.Populate("<b>x</color>", s));
    // All 12 characters are drawn: 3 of the first tag, the x, and 8 of a closing tag that has
    // nothing to close.
    EXPECT_EQ(gen.quads().size(), 12u);  // nothing here is a tag we know

    s.richText = false;
    ASSERT_TRUE(gen.Populate("<color=#0000aa>A</color>", s));
    EXPECT_EQ(gen.quads().size(), 24u);
}

TEST(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
    TextGenerator gen;
    TextGenerationSettings s = Settings(120, 40);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 8;
    s.resizeTextMaxSize = 40;
    ASSERT_TRUE(gen.Populate("OK", s));
    // "OK" is narrow: the height alone limits it.
    const int best = gen.fontSizeUsedForBestFit();
    // This size fits and the next does not, which makes it the largest; 0.5 is tolerance on the
    // height of 40.
    EXPECT_LE(Font::builtinFont()->LineHeight(static_cast<float>(best)), 40.5f);
    EXPECT_GT(Font::builtinFont()->LineHeight(static_cast<float>(best + 1)), 40.5f);

    ASSERT_TRUE(gen.Populate("a much longer sentence that has to shrink to fit", s));
    const int shrunk = gen.fontSizeUsedForBestFit();
    EXPECT_LT(shrunk, best);
    EXPECT_GE(shrunk, 8);
    EXPECT_LE(gen.rectExtents().xMax(), 121.0f);
    EXPECT_GE(gen.rectExtents().yMin(), -1.0f);

    s.generationExtents = Vector2(5, 5);  // nothing fits: the minimum size
    ASSERT_TRUE(gen.Populate("a much longer sentence", s));
    // The minimum is a floor: Populate still succeeds at 8 instead of shrinking further or
    // failing.
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 8);
}

TEST(TextGeneratorTest, PreferredSizesAndCarets) {
    TextGenerator gen;
    const TextGenerationSettings s = Settings(1000, 100);
    const float a = gen.GetPreferredWidth("a", s);
    EXPECT_NEAR(gen.GetPreferredWidth("aaaa", s), 4 * a, 0.5f);
    // The widest line decides: four letters, not six.
    EXPECT_NEAR(gen.GetPreferredWidth("aa\naaaa", s), 4 * a, 0.5f);
    const float oneLine = gen.GetPreferredHeight("a", s);
    EXPECT_GT(oneLine, 20.0f);
    EXPECT_NEAR(gen.GetPreferredHeight("a\nb\nc", s), 3 * oneLine, 0.5f);

    ASSERT_TRUE(gen.Populate("ab\ncd", s));
    // Five characters including the line break, plus one entry for the caret after the last.
    ASSERT_EQ(gen.characterCount(), 6);
    ASSERT_EQ(gen.lineCount(), 2);
    // a, b and the line break take 0 to 2, so c opens the second line at 3.
    EXPECT_EQ(gen.lines()[1].startCharIdx, 3);
    EXPECT_NEAR(gen.characters()[1].cursorPos.x, a, 0.5f);
    EXPECT_NEAR(gen.characters()[3].cursorPos.x, 0.0f, 0.5f);
    EXPECT_LT(gen.characters()[3].cursorPos.y, gen.characters()[0].cursorPos.y);
}

TEST(TextGeneratorTest, BadInputGivesNothingRatherThanFailing) {
    TextGenerator gen;
    TextGenerationSettings s = Settings(100, 100);
    EXPECT_TRUE(gen.Populate("", s));
    EXPECT_TRUE(gen.quads().empty());
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte sequence that the end of the
    // text cuts off.
    EXPECT_TRUE(gen.Populate(std::string("\xff\xfe ok \xc3", 7), s));  // invalid UTF-8 shows replacement marks
    EXPECT_FALSE(gen.quads().empty());
    s.fontSize = 0;
    EXPECT_FALSE(gen.Populate("x", s));
    // A refused Populate also drops the quads of the text before it.
    EXPECT_TRUE(gen.quads().empty());
}

}  // namespace
