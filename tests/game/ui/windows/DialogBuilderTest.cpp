/*
 * Opens dialogs and bare panels in a simulated scene, acts on them as a player or owner would, and
 * checks the objects, callbacks and sounds that result. Show() hands back a content object:
 * PanelBuilder::PanelRoot leads from it up to the panel, while a dialog's window is its first
 * child. Settings go into the builder before Show(), and input follows after it. Destruction takes
 * effect over a frame, so the tests let Frame() pass before they ask a Ref whether its object is
 * gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/core/UtilScene.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "WindowScene.h"

namespace LocalApplication::window_test {
namespace {

class DialogBuilderTest : public WindowScene {
protected:
    // The dialog's buttons, in index order.
    static std::vector<PressButton*> Buttons(engine::GameObject* content) {
        // Only direct children of the window are scanned and those without a PressButton are
        // skipped, so an index here counts buttons, not children. The order matches
        // DialogBuilder's own indexes: 0 is YES, or the single button of an Ok dialog, and 1 is
        // NO.
        std::vector<PressButton*> buttons;
        engine::Transform* window = content->transform()->GetChild(0);
        for (int i = 0; i < window->childCount(); ++i) {
            if (auto* b = window->GetChild(i)->gameObject()->GetComponent<PressButton>()) buttons.push_back(b);
        }
        return buttons;
    }
};

TEST_F(DialogBuilderTest, ShowGivesThePanelsContentWithTheWindowAndItsButtons) {
    DialogBuilder dialog(DialogType::YesNo);
    dialog.SetText("はい か いいえ", false);
    engine::GameObject* content = dialog.Show();
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->GetComponent<SafeAreaResize>(), nullptr);
    // The default tag and colour sit on the panel root, which is a different object from the
    // content that Show() returns.
    engine::GameObject* panel = PanelBuilder::PanelRoot(content);
    EXPECT_EQ(panel->tag(), "UiPanel");
    EXPECT_EQ(panel->GetComponent<engine::Image>()->color(), PanelBuilder::DefaultColor);

    engine::GameObject* window = content->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(window->GetComponent<engine::Image>()->sprite()->name(), "window_common");
    EXPECT_VEC2_EQ(Rect(window)->sizeDelta(), Vector2(600, 400));
    auto* text = window->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "はい か いいえ");
    // The insets leave room for the buttons below: with the text stretched over the 600 by 400
    // window it gets 600 - 30 - 30 = 540 across and 400 - 160 - 40 = 200 in height.
    EXPECT_VEC2_EQ(Rect(text)->offsetMin(), Vector2(30, 160));
    EXPECT_VEC2_EQ(Rect(text)->offsetMax(), Vector2(-30, -40));

    const std::vector<PressButton*> buttons = Buttons(content);
    // An assertion, not an expectation, because the lines below index the vector directly.
    ASSERT_EQ(buttons.size(), 2u);
    // YES on the right, NO on the left, both 50 above the bottom edge.
    EXPECT_EQ(buttons[DialogBuilder::YES]->image()->sprite()->name(), "check");
    EXPECT_EQ(buttons[DialogBuilder::NO]->image()->sprite()->name(), "close_00");
    // The anchors are fractions of the window's width: on 600 units YES is centred at 420 and NO
    // at 180.
    EXPECT_VEC2_EQ(Rect(buttons[0])->anchorMin(), Vector2(0.7f, 0));
    EXPECT_VEC2_EQ(Rect(buttons[1])->anchorMin(), Vector2(0.3f, 0));
    for (PressButton* b : buttons) {
        // With the pivot on the button's bottom edge, the 50 is the gap under the button whatever
        // its height.
        EXPECT_VEC2_EQ(Rect(b)->pivot(), Vector2(0.5f, 0));
        EXPECT_VEC2_EQ(Rect(b)->anchoredPosition(), Vector2(0, 50));
    }
}

TEST_F(DialogBuilderTest, TheTypeDecidesButtonsAndTextInsets) {
    struct Case {
        DialogType type;
        std::size_t buttons;
        // The expected bottom inset also tells the side inset: 0 means no insets at all, any other
        // value goes with 30 at the left.
        float bottom;
    };
    const Case cases[] = {
        {DialogType::NoButton, 0, 40}, {DialogType::Ok, 1, 160}, {DialogType::YesNo, 2, 160},
        // Unknown: no buttons, the text over the whole window.
        {static_cast<DialogType>(7), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        DialogBuilder dialog(c.type);
        engine::GameObject* content = dialog.Show();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(Buttons(content).size(), c.buttons);
        auto* text = content->GetComponentInChildren<engine::Text>();
        EXPECT_FLOAT_EQ(Rect(text)->offsetMin().y, c.bottom);
        EXPECT_FLOAT_EQ(Rect(text)->offsetMin().x, c.bottom == 0 ? 0.0f : 30.0f);
        // Each round removes its panel and lets a frame pass, so the next dialog does not open on
        // top of it.
        engine::Object::Destroy(PanelBuilder::PanelRoot(content));
        Frame();
    }
    // A single button stands in the middle, not in the place YES has in a pair.
    DialogBuilder ok(DialogType::Ok);
    engine::GameObject* content = ok.Show();
    EXPECT_VEC2_EQ(Rect(Buttons(content)[0])->anchorMin(), Vector2(0.5f, 0));
}

// Each row opens a dialog, closes it or tries to in one way, and counts the callbacks. OnDestroy
// has to follow the panel's end whatever caused it, whereas OnCancel reports the tap on the
// background, even when that tap leaves the dialog open.
TEST_F(DialogBuilderTest, EveryWayOfClosingRunsOnDestroyAndOnlyTheBackgroundRunsOnCancel) {
    enum class How { Background, Yes, No, Ok, BackKey, Owner };
    struct Case {
        const char* name;
        DialogType type;
        // The first two flags go to the constructor and say whether a background tap or a button
        // press closes the dialog. The back key and the owner close it regardless, as their rows
        // show with bgCloses false.
        bool bgCloses, buttonCloses;
        bool disableBg;
        How how;
        bool closed;
        int cancels, listened;
        // Left empty where no sound is checked, as in the owner row.
        std::string_view sound;
    };
    // Two rows keep the panel after a background tap: one because bgCloses is false, the other
    // because DisableBg() wins over bgCloses being true. Both still expect one cancel and the
    // cancel sound. "button kept" is the counterpart for buttons: the listener runs once, yet
    // nothing is destroyed.
    const Case cases[] = {
        {"background", DialogType::YesNo, true, true, false, How::Background, true, 1, 0, SoundId::se04_cancel},
        {"background kept", DialogType::YesNo, false, true, false, How::Background, false, 1, 0,
         SoundId::se04_cancel},
        {"clear background", DialogType::NoButton, true, true, true, How::Background, false, 1, 0,
         SoundId::se04_cancel},
        {"yes", DialogType::YesNo, false, true, false, How::Yes, true, 0, 1, SoundId::se03_kettei},
        {"no", DialogType::YesNo, false, true, false, How::No, true, 0, 1, SoundId::se04_cancel},
        {"ok", DialogType::Ok, true, true, false, How::Ok, true, 0, 1, SoundId::se01_sentaku},
        {"button kept", DialogType::YesNo, true, false, false, How::Yes, false, 0, 1, SoundId::se03_kettei},
        {"back key", DialogType::NoButton, false, true, false, How::BackKey, true, 0, 0, SoundId::se04_cancel},
        {"owner", DialogType::NoButton, false, true, false, How::Owner, true, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0, cancelled = 0, listened = 0;
        DialogBuilder dialog(c.type, c.bgCloses, c.buttonCloses);
        if (c.disableBg) dialog.DisableBg();
        // The callbacks hold the counters by reference, so the panel must be gone before the
        // round's counters go out of scope.
        dialog.SetOnDestroy([&] { ++destroyed; });
        dialog.SetOnCancel([&] { ++cancelled; });
        // Both listeners raise one counter, as a round taps one button at most. An Ok dialog has
        // just the first index, so its tap is counted through YES and the NO listener is ignored;
        // a NoButton dialog ignores both.
        dialog.SetButtonListener(DialogBuilder::YES, [&] { ++listened; });
        dialog.SetButtonListener(DialogBuilder::NO, [&] { ++listened; });
        engine::GameObject* content = dialog.Show();
        ASSERT_NE(content, nullptr);
        // The Ref turns false once the panel is destroyed, so it can be tested after closing,
        // where a plain pointer would dangle.
        const engine::Ref<engine::GameObject> panel = PanelBuilder::PanelRoot(content);
        Frame();
        switch (c.how) {
            case How::Background: TapBeside(); break;
            case How::Yes:
            case How::Ok: Tap(Buttons(content)[0]->gameObject()); break;
            case How::No: Tap(Buttons(content)[1]->gameObject()); break;
            case How::BackKey: EXPECT_TRUE(PanelBuilder::CloseNewestPanel()); break;
            // Destroys the content, not the panel root; the panel must go with it and OnDestroy
            // must still run.
            case How::Owner: engine::Object::Destroy(content); break;
        }
        if (!c.sound.empty()) EXPECT_NE(Playing(c.sound), nullptr);
        Frame();
        EXPECT_EQ(static_cast<bool>(panel), !c.closed);
        // Exactly once when closed: a second call on the way down would show up here as 2.
        EXPECT_EQ(destroyed, c.closed ? 1 : 0);
        EXPECT_EQ(cancelled, c.cancels);
        EXPECT_EQ(listened, c.listened);
        // Rows that keep the dialog open still have a panel here. It is removed while the counters
        // its callbacks refer to are alive.
        if (panel) engine::Object::Destroy(panel.get());
        Frame();
        // Keeps this round's sound from being found by the next round's check.
        Silence();
    }
}

TEST_F(DialogBuilderTest, ButtonSettingsFollowTheCurrentButtonsOnly) {
    int earlier = 0;
    DialogBuilder dialog(DialogType::YesNo, false, true);
    dialog.SetButtonListener(DialogBuilder::YES, [&] { ++earlier; });
    // New buttons: the earlier listener goes with the old ones.
    dialog.SetDialogType(DialogType::Ok);
    // Outside the buttons: ignored.
    dialog.SetButtonListener(DialogBuilder::NO, [&] { ++earlier; });
    // Indexes 5 and -1 lie outside the one button there is now; both calls must pass without
    // effect.
    dialog.SetSound(5, "se02_page");
    dialog.NoSound(-1);
    // This index is valid, so the tap below must be silent, although an Ok button otherwise plays
    // se01_sentaku.
    dialog.NoSound(DialogBuilder::OK);
    engine::GameObject* content = dialog.Show();
    ASSERT_EQ(Buttons(content).size(), 1u);
    Frame();
    Tap(Buttons(content)[0]->gameObject());
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);
    // The tapped button has the same index as the old YES, so a listener kept by index across
    // SetDialogType() would have counted here.
    EXPECT_EQ(earlier, 0);
}

// The tag matters beyond the label: NewestPanel() no longer finds a panel whose default "UiPanel"
// tag was replaced.
TEST_F(DialogBuilderTest, ANameOrTagSetOnTheDialogGoesToThePanel) {
    DialogBuilder dialog(DialogType::Ok);
    dialog.SetName("Terms");
    dialog.SetTag("Untagged");
    engine::GameObject* content = dialog.Show();
    engine::GameObject* panel = PanelBuilder::PanelRoot(content);
    EXPECT_EQ(panel->name(), "Terms");
    EXPECT_EQ(panel->tag(), "Untagged");
    EXPECT_NE(content->transform()->GetChild(0)->gameObject()->name(), "Terms");
    // Retagged, it is no panel of the back key any more.
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

TEST_F(DialogBuilderTest, TheBackKeyClosesTheNewestPanelNotOneAlreadyGoing) {
    // With no panel open the call reports false and plays nothing.
    EXPECT_FALSE(PanelBuilder::CloseNewestPanel());
    EXPECT_EQ(Playing(SoundId::se04_cancel), nullptr);
    PanelBuilder first, second, third;
    engine::GameObject* a = PanelBuilder::PanelRoot(first.Show());
    engine::GameObject* b = PanelBuilder::PanelRoot(second.Show());
    engine::GameObject* c = PanelBuilder::PanelRoot(third.Show());
    // No frame passes after this, so c is only marked for destruction. NewestPanel() must already
    // pass over it and give b.
    engine::Object::Destroy(c);
    EXPECT_EQ(PanelBuilder::NewestPanel(), b);
    EXPECT_TRUE(PanelBuilder::CloseNewestPanel());
    // The same holds for a panel closed by the back key itself: a is the newest at once, and still
    // is after the frame that removes b.
    EXPECT_EQ(PanelBuilder::NewestPanel(), a);
    Frame();
    EXPECT_EQ(PanelBuilder::NewestPanel(), a);
}

TEST_F(DialogBuilderTest, DestroyingTheContentDestroysThePanel) {
    PanelBuilder builder;
    engine::GameObject* content = builder.Show();
    const engine::Ref<engine::GameObject> panel = PanelBuilder::PanelRoot(content);
    // Makes sure two objects are involved; otherwise the panel's end would follow trivially from
    // destroying the content.
    ASSERT_NE(panel.get(), content);
    engine::Object::Destroy(content);
    Frame();
    EXPECT_FALSE(panel);
}

TEST_F(DialogBuilderTest, AnInvisiblePanelCatchesClicksFromTheNextFrame) {
    int clicks = 0;
    PanelBuilder builder;
    builder.SetInvisible();
    builder.SetAction([&] { ++clicks; });
    engine::GameObject* panel = PanelBuilder::PanelRoot(builder.Show());
    // The replacement is not there in the frame of Show(). After one frame the Image is gone and
    // the NonDrawingGraphic stands in its place, which is why the tap waits for Frame().
    EXPECT_EQ(panel->GetComponent<engine::NonDrawingGraphic>(), nullptr);
    Frame();
    EXPECT_EQ(panel->GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(panel->GetComponent<engine::NonDrawingGraphic>(), nullptr);
    TapBeside();
    EXPECT_EQ(clicks, 1);
    // Not closing unless told.
    Frame();
    EXPECT_FALSE(panel->IsBeingDestroyed());
}

TEST_F(DialogBuilderTest, APanelCoversTheUnsafeMarginsAndItsContentKeepsToTheSafeArea) {
    struct Case {
        const char* name;
        // Without a value UseSafeArea() is not called. Nothing in the loop resets the area, so the
        // whole-screen case has to stay first.
        std::optional<engine::Rect> area;
    };
    // The screen is 375 by 667. The second area leaves 667 - 637 = 30 uncovered in height; the
    // third leaves 20 at each side (20 + 335 = 355) and 10 at top and bottom (10 + 647 = 657).
    const Case cases[] = {
        {"whole screen", std::nullopt},
        {"notch at the top", engine::Rect(0, 0, 375, 637)},
        {"rounded sides", engine::Rect(20, 10, 335, 647)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.area) UseSafeArea(*c.area);
        PanelBuilder builder;
        engine::GameObject* content = builder.Show();
        engine::GameObject* panel = PanelBuilder::PanelRoot(content);
        Frame();
        // Two rectangles are compared per case: the panel must fill the full screen whatever the
        // safe area is, while the content must match the safe area exactly.
        const engine::Rect cover = ScreenRect(panel);
        EXPECT_NEAR(cover.x, 0, 0.01f);
        EXPECT_NEAR(cover.y, 0, 0.01f);
        EXPECT_NEAR(cover.width, kWidth, 0.01f);
        EXPECT_NEAR(cover.height, kHeight, 0.01f);
        const engine::Rect safe = c.area.value_or(engine::Rect(0, 0, kWidth, kHeight));
        const engine::Rect inner = ScreenRect(content);
        EXPECT_NEAR(inner.x, safe.x, 0.01f);
        EXPECT_NEAR(inner.y, safe.y, 0.01f);
        EXPECT_NEAR(inner.width, safe.width, 0.01f);
        EXPECT_NEAR(inner.height, safe.height, 0.01f);
        if (!c.area) {
            // Nothing to cover: the template's placement stays.
            EXPECT_VEC2_EQ(Rect(panel)->sizeDelta(), Vector2(0, 0));
            EXPECT_VEC2_EQ(Rect(panel)->anchoredPosition(), Vector2(0, 0));
        }
        engine::Object::Destroy(panel);
        Frame();
    }
}

TEST_F(DialogBuilderTest, ADialogShownWithoutAMainCanvasMakesOne) {
    // With false the lookup creates nothing, so it can also serve to prove that the canvas is gone
    // and, after Show(), that a new one exists.
    engine::Object::Destroy(Util::GetMainCanvasObject(false));
    Frame();
    ASSERT_EQ(Util::GetMainCanvasObject(false), nullptr);
    DialogBuilder dialog(DialogType::Ok);
    engine::GameObject* content = dialog.Show();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(Util::GetMainCanvasObject(false), nullptr);
    EXPECT_EQ(PanelBuilder::PanelRoot(content)->transform()->parent(), UIBuilder::defaultParent());
}

TEST_F(DialogBuilderTest, WithoutThePanelTemplateNothingIsMade) {
    // Replaces the panel's template by an empty one, so that building the panel fails.
    engine::TemplateRegistry::Register(PrefabId::BlackPanel, {});
    // Counted before either builder exists: a failed Show() must return null and also leave no
    // half-built window or buttons behind.
    const std::size_t before = engine::World::ObjectCount();
    PanelBuilder panel;
    EXPECT_EQ(panel.Show(), nullptr);
    DialogBuilder dialog(DialogType::YesNo);
    EXPECT_EQ(dialog.Show(), nullptr);
    EXPECT_EQ(engine::World::ObjectCount(), before);
}

}  // namespace
}  // namespace LocalApplication::window_test
