/*
 * Opens the language window and follows a switch from the tapped row through Settings to the row
 * pictures and the texts on screen. The fixture starts from Japanese, so the row that is marked
 * and the one that can be tapped are known. After a tap the rows are looked up again by language,
 * while text objects are kept and must change in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/LanguageContent.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilLanguage.h"
#include "WindowScene.h"

namespace LocalApplication::window_test {
namespace {

class LanguageWindowTest : public WindowScene {
protected:
    // The tests switch the language, so it is set anew each time, once the base scene stands.
    void SetUp() override {
        WindowScene::SetUp();
        Settings::SetLanguage(LanguageCode::ja);
    }

    static std::vector<LanguageContent*> Rows(engine::RectTransform* window) {
        std::vector<LanguageContent*> rows;
        // The search can still return rows already marked for destruction; leaving them out keeps
        // replaced rows from being counted.
        for (auto* row : window->gameObject()->GetComponentsInChildren<LanguageContent>()) {
            if (!row->gameObject()->IsBeingDestroyed()) rows.push_back(row);
        }
        return rows;
    }
    // Gives null when the language has no row; callers use the result unchecked.
    static LanguageContent* Row(engine::RectTransform* window, LanguageCode language) {
        for (LanguageContent* row : Rows(window)) {
            if (row->language() == language) return row;
        }
        return nullptr;
    }
    static std::string Picture(LanguageContent* row) {
        return row->GetComponent<engine::Image>()->sprite()->name();
    }
    // Open, and grown to full size.
    engine::RectTransform* Open() {
        engine::RectTransform* window = UIUtil::OpenLanguageWindow();
        // Eight idle steps cover the opening, so taps are aimed at rows in their final place and
        // size.
        pointers->Idle(8);
        return window;
    }
};

TEST_F(LanguageWindowTest, RowsShowEachLanguageInOrderInTwoColumnsAndMarkTheCurrentOne) {
    engine::RectTransform* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(500, 600));
    const std::vector<LanguageContent*> rows = Rows(window);
    // Protects the fixed indexes used below.
    ASSERT_GE(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LanguageCode language = GameConst::SupportedLanguages[i];
        EXPECT_EQ(rows[i]->language(), language);
        EXPECT_VEC2_EQ(Rect(rows[i])->sizeDelta(), Vector2(160, 75));
        // The current language has the "on" frame and a button that cannot be pressed.
        const bool current = language == LanguageCode::ja;
        EXPECT_EQ(Picture(rows[i]), current ? "icon_on_waku" : "icon_off_waku");
        EXPECT_EQ(rows[i]->GetComponent<engine::Button>()->interactable(), !current);
    }
    // Columns 210 apart (160 + 50), rows 85 (75 + 10).
    EXPECT_NEAR(Rect(rows[1])->anchoredPosition().x - Rect(rows[0])->anchoredPosition().x, 210, 1e-3f);
    // Two columns put index 2 straight below index 0. Positions fall going down, so the upper row
    // comes first in the subtraction.
    EXPECT_NEAR(Rect(rows[0])->anchoredPosition().y - Rect(rows[2])->anchoredPosition().y, 85, 1e-3f);
    // The Arabic name, stored in display order, keeps it under an override.
    const std::string arabic = Row(window, LanguageCode::ar)->GetComponentInChildren<engine::Text>()->text();
    // U+202D forces left-to-right order and U+202C ends it. Without them the text layout would
    // reverse the already ordered Arabic letters.
    EXPECT_EQ(arabic, "\u202D" + LanguageCodeExtension::ToLanguageName(LanguageCode::ar) + "\u202C");
    EXPECT_EQ(Row(window, LanguageCode::de)->GetComponentInChildren<engine::Text>()->text(), "Deutsch");
}

TEST_F(LanguageWindowTest, ATapSwitchesTheLanguageAndRedrawsTheTextsUnderTheMainCanvas) {
    engine::RectTransform* window = Open();
    auto* title = window->GetComponentInChildren<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "言語設定");

    Tap(Row(window, LanguageCode::en_us)->gameObject());
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    EXPECT_EQ(Settings::Language(), LanguageCode::en_us);
    // The pointer was taken before the tap: the title is redrawn, not replaced, and no frame is
    // needed.
    EXPECT_EQ(title->text(), "Language Settings");
    EXPECT_EQ(Picture(Row(window, LanguageCode::en_us)), "icon_on_waku");
    EXPECT_EQ(Picture(Row(window, LanguageCode::ja)), "icon_off_waku");
    // Clears the first tap's sound, which the check below would otherwise find.
    Silence();
    // The current language's row does nothing.
    Tap(Row(window, LanguageCode::en_us)->gameObject());
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);
}

TEST_F(LanguageWindowTest, ClosingTheWindowLetsTheNextOneRedrawTextsMadeSince) {
    engine::RectTransform* first = Open();
    Tap(Row(first, LanguageCode::en_us)->gameObject());
    EXPECT_TRUE(PanelBuilder::CloseNewestPanel());
    Frame();

    // Made while no language window is open and English is current, so the Japanese source text
    // shows translated at once.
    TextBuilder later("言語設定", true);
    auto* text = later.Show<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Language Settings");
    engine::RectTransform* second = Open();
    // The second window must reach this text too; a list of texts kept from the first window would
    // miss it.
    Tap(Row(second, LanguageCode::ja)->gameObject());
    EXPECT_EQ(text->text(), "言語設定");
}

}  // namespace
}  // namespace LocalApplication::window_test
