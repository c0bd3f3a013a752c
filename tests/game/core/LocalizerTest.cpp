/*
 * Tests the way from a source text or its hash to the text shown: find the row, walk the
 * language's columns until one is filled, then turn written line breaks into real ones. Most
 * lookups run on a four-row table that the fixture installs, with cells left empty to force the
 * fallbacks. Later tests cover number formats, decoding the table from JSON, the language code
 * maps and the cultures. Table and current culture are shared by the whole process, so the fixture
 * resets both.
 */
#include "game/core/Localizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/CultureInfo.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/LocalizeOds.h"
#include "game/core/SystemLanguageExtension.h"
#include "game/core/Utf16.h"
#include "support/LocalizeRows.h"

namespace LocalApplication::localizer_test {

using X = LocalizationSheetX;
using L = LanguageCode;

// Cells not named stay empty, which is what the fallback cases rely on. The last argument is the
// Arabic text before shaping.
LocalizeOds Row(int id, const std::string& ja, std::vector<std::pair<X, std::string>> cells,
                std::string notFixedArabic = {}) {
    return testsupport::LocalizeRow(id, ja, std::move(cells), std::move(notFixedArabic));
}

class LocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizeOds::SetTable({
            Row(1, "はな", {{X::en_us, "Flower"}, {X::en_gb, "Flower (UK)"}, {X::fr_ca, "Fleur"},
                          {X::ar, "ﺓﺭﻫﺯ"}}, "زهرة"),
            Row(2, "に\\nぎょう", {{X::en_us, "Two\\nlines"}}),
            Row(3, "{0}まい", {{X::en_us, "{0} petals"}, {X::de, "{0:N0} Blätter"}, {X::fr, "{0} {oops"}}),
            Row(4, "", {}),
        });
        // Number formats follow the current culture, so each test starts from a known one; the
        // format test changes it and TearDown puts it back.
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("en-US"));
    }
    void TearDown() override {
        LocalizeOds::ResetAssetSource();
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("en-US"));
    }
};

TEST_F(LocalizerTest, FallsBackAlongTheColumnChainByTextAndByHash) {
    struct Case {
        L language;
        X column;
        const char* text;
    };
    const Case cases[] = {
        {L::en_au, X::en_us, "Flower"},       // Australian cell empty: US next
        {L::en_gb, X::en_gb, "Flower (UK)"},
        {L::fr, X::fr_ca, "Fleur"},           // French falls back to Canadian French
        {L::ja, X::ja, "はな"},
        {L::de, X::unknown, "はな"},          // no German cell: the source text
        {L::unknown, X::unknown, "はな"},
        {static_cast<L>(99), X::unknown, "はな"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // Starts at a column that most cases do not expect, so a Get that failed to write it would
        // be noticed, also where the answer is unknown.
        X column = X::ja;
        EXPECT_EQ(Localizer::Get("はな", c.language, column), c.text);
        EXPECT_EQ(column, c.column);
        // A hash cannot be turned back into its text, so where the text form returns the source,
        // the hash form returns an empty string.
        EXPECT_EQ(Localizer::Get(LocalizationHash("はな"), c.language, column),
                  c.column == X::unknown ? "" : c.text);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(Localizer::FindOdsColumn("はな", c.language), c.column);
    }
}

TEST_F(LocalizerTest, MissingTextsComeBackAsSourceOrEmptyWithLineBreaksRestored) {
    X column = X::ja;
    // No row matches, yet the written break still becomes a real line feed in the returned source
    // text.
    EXPECT_EQ(Localizer::Get("ない\\nもの", L::en_us, column), "ない\nもの");
    EXPECT_EQ(column, X::unknown);
    EXPECT_EQ(Localizer::Get(LocalizationHash("ない"), L::en_us, column), "");
    EXPECT_EQ(column, X::unknown);
    EXPECT_EQ(Localizer::Get(std::string_view(), L::en_us), "");
    EXPECT_EQ(Localizer::Get("に\\nぎょう", L::en_us), "Two\nlines");
    // A source text with a real line feed finds the row written with \n.
    EXPECT_EQ(Localizer::Get("に\nぎょう", L::en_us), "Two\nlines");
    // Looks up by row id and column. A column out of range or an id without a row gives an empty
    // text.
    EXPECT_EQ(Localizer::GetDictionary(2, X::en_us), "Two\nlines");
    EXPECT_EQ(Localizer::GetDictionary(2, 99), "");
    EXPECT_EQ(Localizer::GetDictionary(42, X::ja), "");
}

TEST_F(LocalizerTest, TextWithCarriageReturnFindsItsRow) {
    // Row keys turn CR into \n as well; the lookup hashes the same way.
    // CR LF makes two breaks, so this one is not the two-line row.
    EXPECT_EQ(Localizer::Get("に\r\nぎょう", L::en_us), "に\r\nぎょう");
    // A lone CR counts as one break, so the key equals that of row 2.
    EXPECT_EQ(Localizer::Get("に\rぎょう", L::en_us), "Two\nlines");
    EXPECT_TRUE(LocalizeOds::IsContainsData("に\rぎょう"));
}

TEST_F(LocalizerTest, EmptyJapaneseCellGivesNoColumn) {
    // Row 4 exists but its Japanese cell is empty, so a row found does not yet mean a column; a
    // null row gives the same answer.
    EXPECT_EQ(Localizer::FindOdsColumn(LocalizeOds::GetData(4), L::ja), X::unknown);
    EXPECT_EQ(Localizer::FindOdsColumn(nullptr, L::ja), X::unknown);
}

TEST_F(LocalizerTest, SystemStringGivesUnshapedArabic) {
    // For Arabic the system string is the text before shaping, while Get gives the shaped cell.
    // Missing texts and other languages behave as with Get.
    EXPECT_EQ(Localizer::GetSystemString("はな", L::ar), "زهرة");
    EXPECT_EQ(Localizer::Get("はな", L::ar), "ﺓﺭﻫﺯ");
    EXPECT_EQ(Localizer::GetSystemString(LocalizationHash("はな"), L::ar), "زهرة");
    EXPECT_EQ(Localizer::GetSystemString("ない", L::ar), "ない");
    EXPECT_EQ(Localizer::GetSystemString(LocalizationHash("ない"), L::ar), "");
    EXPECT_EQ(Localizer::GetSystemString("はな", L::en_us), "Flower");
}

TEST_F(LocalizerTest, FormatFillsPlaceholdersAndLeavesBrokenFormatsAlone) {
    struct Case {
        L language;
        const char* culture;
        const char* expected;
    };
    const Case cases[] = {
        {L::en_us, "en-US", "1200 petals"},
        {L::de, "de-DE", "1.200 Blätter"},  // N0 groups in the culture
        {L::fr, "fr-FR", "{0} {oops"},      // malformed: shown unformatted
        {L::ja, "ja-JP", "1200まい"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        // Must come before Format, which reads the current culture: N0 then groups 1200 as 1.200
        // in German.
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo(c.culture));
        // A broken format comes back whole: in the French case even the valid {0} stays unfilled.
        EXPECT_EQ(CompositeFormat::Format(Localizer::Get("{0}まい", c.language),
                                          std::vector<CompositeFormat::Argument>{std::int64_t{1200}}),
                  c.expected);
    }
    const std::vector<CompositeFormat::Argument> two{std::string("a"), 2.5};
    // Argument 1 is written with one decimal, argument 0 is padded on the left to three
    // characters, and doubled braces become single ones.
    EXPECT_EQ(CompositeFormat::Format("{1:F1}-{0,3}-{{x}}", two), "2.5-  a-{x}");
    // Two arguments have the indexes 0 and 1, so index 2 makes the format invalid and it is
    // returned as it stands.
    EXPECT_EQ(CompositeFormat::Format("{2}", two), "{2}");
    EXPECT_EQ(CompositeFormat::Format("}{", two), "}{");
}

TEST(LocalizeOdsDecodeTest, DerivesHashAndShapedArabicAndRejectsBrokenTables) {
    const std::string json = R"([{"id": 7, "ja": "はな", "en_us": "Flower", "ar": "زهرة"}])";
    std::string error;
    const auto rows = LocalizeOds::Decode({reinterpret_cast<const std::uint8_t*>(json.data()), json.size()}, error);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(rows[0].Hash(), LocalizationHash("はな"));
    EXPECT_EQ(rows[0].NotFixedArabic(), "زهرة");
    // The first letter does not join the next, so it keeps its isolated form; the second takes its
    // initial form, the third its final form, and the last stands alone again.
    EXPECT_EQ(rows[0][X::ar], "\uFEAF\uFEEB\uFEAE\uFE93");  // contextual forms, logical order
    EXPECT_EQ(rows[0][X::de], "");
    // A column missing from the JSON and an index out of range both read as empty, so callers need
    // no check of their own.
    EXPECT_EQ(rows[0][-1], "");

    // In turn: cut short, an object instead of a list, no id, no Japanese text, and a Japanese
    // value that is no string. One bad row is enough to reject the table.
    for (const std::string broken : {"{", "{}", R"([{"ja": "x"}])", R"([{"id": 1}])", R"([{"id": 1, "ja": 5}])"}) {
        SCOPED_TRACE(broken);
        EXPECT_TRUE(LocalizeOds::Decode({reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size()}, error)
                        .empty());
        EXPECT_FALSE(error.empty());
    }
}

TEST(LanguageCodeTest, CodesMapToNamesCulturesChainsAndDeviceLanguages) {
    EXPECT_TRUE(LanguageCodeExtension::IsValid(L::ar));
    EXPECT_TRUE(LanguageCodeExtension::IsValid(L::zh_tw));
    EXPECT_FALSE(LanguageCodeExtension::IsValid(L::unknown));
    EXPECT_FALSE(LanguageCodeExtension::IsValid(static_cast<L>(18)));

    EXPECT_EQ(LanguageCodeExtension::ToLanguageName(L::fr_ca), "Français (Canada)");
    // Shaped, in left-to-right visual order: U+FE94 U+FEF4 U+FE91 U+FEAE
    // U+FECC U+FEDF U+0627.
    EXPECT_EQ(LanguageCodeExtension::ToLanguageName(L::ar), "ﺔﻴﺑﺮﻌﻟا");
    EXPECT_EQ(Utf16::FromUtf8(LanguageCodeExtension::ToLanguageName(L::ar)),
              (std::u16string{0xFE94, 0xFEF4, 0xFE91, 0xFEAE, 0xFECC, 0xFEDF, 0x0627}));
    EXPECT_EQ(LanguageCodeExtension::ToLanguageName(static_cast<L>(40)), "");
    EXPECT_EQ(LanguageCodeExtension::ToCultureInfo(L::ar).PercentSymbol(), "\u066A");
    EXPECT_EQ(LanguageCodeExtension::ToCultureInfo(L::ar).FormatPercent(0.5), "50\u066A");
    // A code outside the known ones gets the US English culture instead of failing.
    EXPECT_EQ(LanguageCodeExtension::ToCultureInfo(static_cast<L>(40)).Name(), "en-US");
    EXPECT_EQ(LanguageCodeExtension::ToSpriteLanguageCode(L::ja), "ja");
    EXPECT_EQ(LanguageCodeExtension::ToSpriteLanguageCode(L::ko), "en");

    const auto au = LanguageCodeExtension::ToSheetColumnXsByInt(L::en_au);
    // The numbers stand in the order in which the columns are tried, so 2 before 1 is deliberate
    // and must not be sorted.
    EXPECT_EQ(std::vector<int>(au.begin(), au.end()), (std::vector<int>{2, 1, 3}));
    const auto other = LanguageCodeExtension::ToSheetColumnXs(L::unknown);
    // An unknown language has US English as its chain here, yet Localizer::Get returns the source
    // text for it, as the fallback test shows.
    EXPECT_EQ(std::vector<X>(other.begin(), other.end()), std::vector<X>{X::en_us});

    using engine::SystemLanguage;
    EXPECT_EQ(SystemLanguageExtension::ToLanguageCode(SystemLanguage::Chinese, L::en_us), L::zh_tw);
    EXPECT_EQ(SystemLanguageExtension::ToLanguageCode(SystemLanguage::English, L::ja), L::en_us);
    // The second argument is the fallback for Other. Unknown ignores it and stays unknown.
    EXPECT_EQ(SystemLanguageExtension::ToLanguageCode(SystemLanguage::Other, L::de), L::de);
    EXPECT_EQ(SystemLanguageExtension::ToLanguageCode(SystemLanguage::Unknown, L::de), L::unknown);
    // Plain Chinese matches Simplified Chinese here although it converts to Traditional above, so
    // Equals is wider than comparing the converted codes.
    EXPECT_TRUE(LanguageCodeExtension::Equals(L::zh_cn, SystemLanguage::Chinese));
    EXPECT_TRUE(LanguageCodeExtension::Equals(L::en_gb, SystemLanguage::English));
    EXPECT_FALSE(LanguageCodeExtension::Equals(L::zh_tw, SystemLanguage::ChineseSimplified));
}

TEST(CultureTest, ShortDatesAndNumbersFollowTheCulture) {
    const engine::DateTime date(2024, 3, 5, 14, 7, 0);
    EXPECT_EQ(engine::CultureInfo("ja-JP").FormatShortDate(date), "2024/03/05");
    // 14:07 becomes 2:07 on a twelve-hour clock. Comparing just four characters leaves out the
    // afternoon mark and the space before it.
    EXPECT_EQ(engine::CultureInfo("en-US").FormatShortTime(date).substr(0, 4), "2:07");
    // German groups thousands with a point and sets decimals off with a comma, the reverse of
    // English.
    EXPECT_EQ(engine::CultureInfo("de-DE").FormatNumber(1234.5, 1), "1.234,5");
    // Western digits even where the culture's own are others.
    EXPECT_EQ(engine::CultureInfo("ar-EG").FormatNumber(12, 0), "12");
}

}  // namespace LocalApplication::localizer_test
