/*
 * Checks how a page title is cut out of raw HTML and made fit for display. Extract is a pure
 * function from document to title, so tables of inputs and outputs are enough. An empty result
 * stands for no usable title.
 */
#include "engine/device/web/PageTitle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf.h"

namespace {

using engine::PageTitle;

std::string Page(const std::string& title) { return "<html><head><title>" + title + "</title></head></html>"; }

TEST(PageTitle, ReadsTheTitleElementDecodedFoldedAndEscaped) {
    const std::string zwnj = "\u200C";
    struct Case {
        const char* name;
        std::string document;
        std::string title;
    };
    // The expected texts also fix the order of the steps. References are decoded before white
    // space folds, so &#10; disappears at the end, and before escaping, so &lt;b&gt; gets its
    // joiner just like a literal tag. Zero, a surrogate and a number beyond Unicode each become
    // one U+FFFD.
    const Case cases[] = {
        {"plain", Page("Terms of use"), "Terms of use"},
        {"any case, attributes", "<HEAD><Title lang=\"ja\">利用規約</TITLE>", "利用規約"},
        {"named and numeric references", Page("A &amp; B &quot;&#x41;&#66;&quot; &hellip; &nbsp;x"), "A & B \"AB\" … x"},
        {"unknown or broken references stay", Page("&bogus; &amp &#; &#xZZ;"), "&bogus; &amp &#; &#xZZ;"},
        {"references to nothing", Page("a&#0;b&#xD800;c&#99999999999999;"), "a\uFFFDb\uFFFDc\uFFFD"},
        {"markup stays text", Page("<color=#ff3e3d>red</color>"), "<" + zwnj + "color=#ff3e3d>red<" + zwnj + "/color>"},
        {"decoded markup stays text", Page("&lt;b&gt;"), "<" + zwnj + "b>"},
        {"white space and control characters fold", Page("\n  Two\t\r\n lines \x01 here&#10;  "), "Two lines here"},
        {"other elements named alike", "<titlebar>no</titlebar><title>yes</title>", "yes"},
        {"no title", "<html><head></head></html>", ""},
        {"unclosed title", "<title>never ends", ""},
        {"empty title", Page("  "), ""},
        {"ill-formed bytes", Page("a\xFF" "b"), "a\uFFFDb"},
    };
    for (const Case& c : cases) EXPECT_EQ(PageTitle::Extract(c.document), c.title) << c.name;
}

TEST(PageTitle, KeepsToHundredTwentyCharactersWithAnEllipsis) {
    std::string exact, longer;
    for (int i = 0; i < 120; ++i) exact += "あ";
    longer = exact + "いう";
    EXPECT_EQ(PageTitle::Extract(Page(exact)), exact);

    // Compared as code points, because each of these letters takes three bytes in UTF-8. The 122
    // letters shrink to 119 and the ellipsis, 120 in all.
    const std::u32string cut = engine::Utf::Utf8ToCodePoints(PageTitle::Extract(Page(longer)));
    ASSERT_EQ(cut.size(), 120u);
    EXPECT_EQ(cut.back(), U'\u2026');
    EXPECT_EQ(cut.substr(0, 119), std::u32string(119, U'あ'));
    // Escaping adds no visible character, so a tag breaks no count.
    const std::u32string marked =
        engine::Utf::Utf8ToCodePoints(PageTitle::Extract(Page(std::string(200, '<'))));
    // 119 brackets, each followed by its joiner, and one ellipsis make 239 code points, of which
    // 120 are visible.
    EXPECT_EQ(marked.size(), 2u * 119u + 1u);
}

TEST(PageTitle, LooksOnlyAtTheFirstSixtyFourKibibytes) {
    const std::size_t limit = PageTitle::kMaxDocumentBytes;
    const std::string open = "<title>", close = "</title>";
    // The spaces fill up whatever the tags and the two letters leave, so the closing tag ends
    // exactly on the last byte examined.
    const std::string inside = std::string(limit - open.size() - 2 - close.size(), ' ') + open + "in" + close;
    ASSERT_EQ(inside.size(), limit);
    EXPECT_EQ(PageTitle::Extract(inside), "in");
    // The closing tag one byte past the limit.
    const std::string straddling = std::string(1, ' ') + inside;
    // One more leading space pushes the final > out of reach, and the title counts as unclosed.
    EXPECT_EQ(PageTitle::Extract(straddling), "");
    EXPECT_EQ(PageTitle::Extract(std::string(limit, ' ') + "<title>late</title>"), "");
}

}  // namespace
