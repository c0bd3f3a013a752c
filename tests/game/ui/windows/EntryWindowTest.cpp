#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/device/CultureInfo.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/core/SoundId.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilEntry.h"
#include "game/ui/windows/UIUtilObject.h"
#include "WindowScene.h"

namespace LocalApplication::window_test {
namespace {

class EntryWindowTest : public WindowScene {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        PanelBuilder panel;
        content = panel.Show();
        ASSERT_NE(content, nullptr);
        panelRoot = PanelBuilder::PanelRoot(content);
    }
    void TearDown() override {
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("en-US"));
        WindowScene::TearDown();
    }

    // The check or close button under root, by its sprite.
    static PressButton* ButtonShowing(engine::GameObject* root, const char* sprite) {
        for (auto* b : root->GetComponentsInChildren<PressButton>()) {
            if (b->image()->sprite() && b->image()->sprite()->name() == sprite) return b;
        }
        return nullptr;
    }

    // Another panel's content, as callers give each window its own.
    static engine::GameObject* NewPanel() {
        PanelBuilder panel;
        return panel.Show();
    }

    engine::GameObject* content = nullptr;
    engine::Ref<engine::GameObject> panelRoot;
};

TEST_F(EntryWindowTest, TheTextWindowRefusesEmojiAndReportsTheAcceptedText) {
    std::optional<std::string> entered;
    engine::InputField* field = UIUtil::CreateStrWindow("ぽめ", 10, [&](const std::string& t) { entered = t; },
                                                        content->transform());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "ぽめ");
    EXPECT_VEC2_EQ(Rect(field)->sizeDelta(), Vector2(400, 70));
    EXPECT_EQ(field->characterLimit(), 10);
    EXPECT_NE(field->gameObject()->GetComponentInChildren<engine::Image>(), nullptr);
    Frame();
    // Selected at once: typing goes into the field.
    pointers->Type("りん");
    EXPECT_EQ(field->text(), "ぽめりん");
    pointers->Type("\xF0\x9F\x98\x80");  // U+1F600, outside the basic plane
    EXPECT_EQ(field->text(), "ぽめりん");
    // A text set by code is checked the same way.
    field->SetText("a\xF0\x9F\x8C\xB8");
    EXPECT_EQ(field->text(), "ぽめりん");

    Tap(ButtonShowing(content, "check")->gameObject());
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    Frame();
    EXPECT_EQ(entered, "ぽめりん");
    EXPECT_FALSE(panelRoot);
}

TEST_F(EntryWindowTest, ThePatternIsASearchAndABadOneChecksNothing) {
    struct Case {
        const char* pattern;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"[0-9]", "ab1c", "ab1c"},  // a match anywhere is enough
        {"[0-9]", "abc", "7"},      // no match: back to the last accepted text
        {"^[a-z]+$", "abc", "abc"},
        {"(", "abc", "abc"},        // does not compile: no check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        engine::GameObject* holder = NewPanel();
        engine::InputField* field =
            UIUtil::CreateStrWindow("7", [](const std::string&) {}, std::string(c.pattern), holder->transform());
        ASSERT_NE(field, nullptr);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.shown);
    }
}

TEST_F(EntryWindowTest, TheCloseButtonClosesWithoutReporting) {
    bool reported = false;
    engine::InputField* field = UIUtil::CreateStrWindow([&](const std::string&) { reported = true; }, nullptr);
    ASSERT_NE(field, nullptr);
    // Without a parent, a new empty one under the UI root holds the window.
    const engine::Ref<engine::GameObject> holder = field->transform()->parent()->gameObject();
    EXPECT_EQ(holder->transform()->parent(), UIBuilder::defaultParent());
    Frame();
    Tap(ButtonShowing(holder.get(), "close_00")->gameObject());
    EXPECT_NE(Playing(SoundId::se04_cancel), nullptr);
    Frame();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(reported);
}

TEST_F(EntryWindowTest, TheNumberWindowCorrectsOnlyWhatMoreDigitsCannotMend) {
    struct Case {
        int min, max;
        const char* typed;
        const char* shown;
        int reported;
    };
    const Case cases[] = {
        {10, 100, "5", "5", 10},       // may still grow into range; the check clamps
        {0, 100, "150", "100", 100},   // above a positive maximum: at once
        {-50, 50, "-80", "-50", -50},  // below a negative minimum: at once
        {0, UIUtil::kNumberMax, "-7", "-7", 0},
        // Too long for 64 bits: left while typing, the nearest end at the
        // check (not 0 clamped into the range).
        {10, 100, "99999999999999999999999", "99999999999999999999999", 100},
        {-100, -10, "-99999999999999999999999", "-99999999999999999999999", -100},
        {5, 10, "", "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::optional<int> reported;
        engine::GameObject* holder = NewPanel();
        engine::InputField* field =
            UIUtil::CreateNumberWindow(0, c.min, c.max, [&](int v) { reported = v; }, holder->transform());
        ASSERT_NE(field, nullptr);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.shown);
        Frame();
        Tap(ButtonShowing(holder, "check")->gameObject());
        Frame();
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(EntryWindowTest, TheRangeLabelGroupsDigitsInTheCurrentCulture) {
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("en-US"));
    EXPECT_EQ(UIUtil::NumberRangeText(1000, 2000000), "1,000~2,000,000");
    engine::InputField* field = UIUtil::CreateNumberWindow(1500, 1000, 2000000, [](int) {}, content->transform());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "1500");
    EXPECT_EQ(field->characterValidation(), engine::InputField::CharacterValidation::Integer);
    engine::Text* label = nullptr;
    for (auto* text : content->GetComponentsInChildren<engine::Text>()) {
        if (text->text() == "1,000~2,000,000") label = text;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_VEC2_EQ(Rect(label)->anchoredPosition(), Vector2(0, 60));
    EXPECT_EQ(label->fontSize(), 30);
    auto* outline = label->GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->effectColor(), engine::Color::white());
}

}  // namespace
}  // namespace LocalApplication::window_test
