/*
 * Checks how localized values take their text from the sheet table by the current language, how a
 * LocalizationText fills a format with its arguments and picks font and size, and how Arabic
 * letters are shaped. The fixture installs a small table and a new preference store, so a test
 * moves between languages with Settings::SetLanguage alone. A value looks its text up again once
 * the language has changed, while the widget test calls Localize after the change and then reads
 * the result. The shaping test works on plain strings and needs no world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/LocalizableHash.h"
#include "game/core/LocalizableLanguage.h"
#include "game/core/LocalizableString.h"
#include "game/ui/LocalizationText.h"
#include "game/core/LocalizeOds.h"
#include "game/core/NonLocalizable.h"
#include "game/core/RtlString.h"
#include "game/core/Settings.h"
#include "support/HeadlessWorld.h"
#include "support/LocalizeRows.h"

namespace LocalApplication::localizable_text_test {

using X = LocalizationSheetX;

using testsupport::LocalizeRow;

class LocalizableTextTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>());
        // Unloading comes after the new store is in, so settings read from an earlier store do not
        // carry into the test.
        Settings::Unload();
        Settings::SetLanguage(LanguageCode::ja);
        // The doubled backslash puts a backslash and an n into the cell, two characters rather
        // than a line break.
        LocalizeOds::SetTable({LocalizeRow(1, "はな", "Flower"), LocalizeRow(2, "{0}と{1}", "{0} and {1}"),
                               LocalizeRow(3, "いち\\nに", "one\\ntwo"), LocalizeRow(4, "ながい", "a\\nb\\nc\\nd")});
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        LocalizeOds::ResetAssetSource();
        Settings::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    // The size is set before any text, because the shrinking for extra lines starts from it.
    LocalizationText* MakeText(int size) {
        auto* text = engine::GameObject::Create("label")->AddComponent<LocalizationText>();
        text->SetFont(engine::Font::gameFont());
        text->SetFontSize(size);
        return text;
    }
};

TEST_F(LocalizableTextTest, ValuesLocalizeOncePerLanguage) {
    LocalizableString value("はな");
    EXPECT_EQ(value.text(), "はな");
    EXPECT_EQ(value.currentSheetX(), X::ja);
    // The table changing under a value does not show until the language does.
    LocalizeOds::SetTable({LocalizeRow(1, "はな", "Blossom")});
    EXPECT_EQ(value.text(), "はな");
    Settings::SetLanguage(LanguageCode::en_au);
    EXPECT_EQ(value.text(), "Blossom");
    // The language is en_au but the text came from the en_us column; currentSheetX names the
    // column used, not the language asked for.
    EXPECT_EQ(value.currentSheetX(), X::en_us);

    LocalizableHash missing(LocalizationHash("ない"));
    // A key with no row gives an empty text and the unknown column, not an error.
    EXPECT_EQ(missing.text(), "");
    EXPECT_EQ(missing.currentSheetX(), X::unknown);
    NonLocalizable fixed("12\n34");
    EXPECT_EQ(fixed.CountLine(), 2);
    EXPECT_EQ(fixed.currentLanguage(), LanguageCode::en_au);
    EXPECT_EQ(LocalizableLanguage::Instance()->text(), "English (Australia)");
    // The language's own name reports en_au, where the table value above reported en_us under the
    // same setting.
    EXPECT_EQ(LocalizableLanguage::Instance()->currentSheetX(), X::en_au);
}

TEST_F(LocalizableTextTest, FontFollowsTheColumnsOfFormatAndArguments) {
    auto* text = MakeText(30);
    text->SetText(std::make_shared<LocalizableString>("{0}と{1}"),
                  {std::make_shared<NonLocalizable>("7"), std::make_shared<LocalizableString>("はな")});
    EXPECT_EQ(text->text(), "7とはな");
    EXPECT_EQ(text->font(), engine::Font::gameFont());

    Settings::SetLanguage(LanguageCode::en_us);
    text->Localize();
    EXPECT_EQ(text->text(), "7 and Flower");
    EXPECT_EQ(text->font(), engine::Font::builtinFont());

    // Argument indexes count from zero, so 1 replaces "Flower" and leaves the 7.
    text->ChangeArg(std::make_shared<NonLocalizable>("8"), 1);
    EXPECT_EQ(text->text(), "7 and 8");
    text->ChangeArg(std::make_shared<NonLocalizable>("9"), 5);  // no such argument
    EXPECT_EQ(text->text(), "7 and 8");

    text->SetText(std::make_shared<LocalizableHash>(LocalizationHash("ない")));
    EXPECT_EQ(text->text(), "");
}

// Each line beyond the format's two takes 12 percent of the designed size. From 30 that is 3.6 a
// line: 26.4 rounds to 26, and 22.8 to 23. The ten-line argument and the "z" make 11 lines, nine
// extra, so 2 - 9 * 0.24 = -0.16 is held at 1.
TEST_F(LocalizableTextTest, ExtraLinesShrinkTheFontButNeverBelowOne) {
    struct Case {
        const char* arg;
        int designed;
        int expected;
    };
    // The format has 2 lines when set; the first argument adds lines.
    const Case cases[] = {
        {"c", 30, 30},                    // 2 lines shown
        {"a\nb", 30, 26},                 // 3 lines: 26.4
        {"a\nb\nc", 30, 23},              // 4 lines: 22.8
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 2, 1},  // below zero, held at 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        auto* text = MakeText(c.designed);
        text->SetText(std::make_shared<NonLocalizable>("{0}\n{1}"),
                      {std::make_shared<NonLocalizable>(c.arg), std::make_shared<NonLocalizable>("z")});
        EXPECT_EQ(text->fontSize(), c.expected);
    }
}

// A letter with no neighbour to join takes its isolated form, as the one after "ab " does. In the
// long word the fourth letter does not join onward, so the fifth starts again with its initial
// form, U+FE91.
TEST(RtlStringTest, ShapesOnlyTextsWithRightToLeftLetters) {
    EXPECT_EQ(RtlString::CheckRtl("abc"), "abc");
    EXPECT_EQ(RtlString::CheckRtl("ab ب"), "ab \uFE8F");
    // Contextual forms in logical order: the widget lays the run out right to left.
    EXPECT_EQ(RtlString::CheckRtl("العربية"), "\uFE8D\uFEDF\uFECC\uFEAE\uFE91\uFEF4\uFE94");
    EXPECT_EQ(RtlString::CheckRtl("\u05D0bc"), "\u05D0bc");  // Hebrew passes through the shaper unchanged
}

}  // namespace LocalApplication::localizable_text_test
