#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextShaper.h"
#include "engine/core/Utf.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/LocalizableLanguage.h"

namespace LocalApplication {
namespace {

// The Arabic name is kept in display order; shown through the text engine,
// which lays Arabic out right to left, it must still come out in that order.
TEST(LanguageNameShown, ArabicNameKeepsItsDisplayOrderOnScreen) {
    struct ShownName : LocalizableLanguage {
        using LocalizableLanguage::localized;
    } name;
    name.Localize(LanguageCode::ar);
    const std::u32string text = engine::Utf::Utf8ToCodePoints(name.localized);
    engine::TextShaper::Paragraph paragraph;
    engine::TextShaper::Shape(std::vector<char32_t>(text.begin(), text.end()), *engine::Font::gameFont(),
                              engine::FontStyle::Normal, 32, paragraph);

    const std::u32string stored = engine::Utf::Utf8ToCodePoints(LanguageCodeExtension::ToLanguageName(LanguageCode::ar));
    std::vector<int> clusters;
    for (const auto& run : paragraph.runs)
        for (const auto& glyph : run.glyphs)
            if (glyph.advance > 0) clusters.push_back(glyph.cluster);
    ASSERT_EQ(clusters.size(), stored.size());
    for (std::size_t i = 1; i < clusters.size(); ++i) EXPECT_LT(clusters[i - 1], clusters[i]) << "glyph " << i;
}

}  // namespace
}  // namespace LocalApplication
