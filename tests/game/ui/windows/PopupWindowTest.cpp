/*
 * Checks popup windows, plain and animated, along with the title bar and the small helpers for
 * sizes, coordinates and sprites that windows are built with. A popup sits in a panel's content,
 * so closing it means the panel goes; the tests hold that panel in a Ref and watch it turn false.
 * CreatePopupWindow gives a window at full size, while OpenPopupWindow grows it from almost
 * nothing and shrinks it on closing. Timing therefore matters in the animated tests, which step
 * time with pointers->Idle().
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CameraUtil.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/windows/UIUtilObject.h"
#include "game/ui/windows/UIUtilPopup.h"
#include "game/ui/windows/UIUtilSprite.h"
#include "WindowScene.h"

namespace LocalApplication::window_test {
namespace {

class PopupWindowTest : public WindowScene {
protected:
    // Null when the popup was made without a close button.
    static PressButton* CloseButton(engine::RectTransform* window) {
        return window->gameObject()->GetComponentInChildren<PressButton>();
    }
    static engine::Camera* MakeCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        // The tag marks it as the main camera; until such a camera exists the coordinate helpers
        // return their fallback values.
        go->SetTag(CameraUtil::kMainCameraTag);
        auto* camera = go->AddComponent<engine::Camera>();
        // The orthographic size is half the view's height, so the view is 10 world units high. The
        // expected numbers in the coordinate test rest on this.
        camera->SetOrthographicSize(5.0f);
        return camera;
    }
};

TEST_F(PopupWindowTest, APlainPopupClosesByItsButtonOrAClickBeside) {
    struct Case {
        const char* name;
        bool showClose;
        bool useButton;
    };
    // useButton needs showClose, since the button is dereferenced when it is tapped.
    const Case cases[] = {{"close button", true, true}, {"beside, with a button", true, false},
                          {"beside, without one", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform* window = UIUtil::CreatePopupWindow("window_common", {0, 100}, {400, 300}, c.showClose);
        ASSERT_NE(window, nullptr);
        EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(400, 300));
        EXPECT_VEC2_EQ(window->anchoredPosition(), Vector2(0, 100));
        EXPECT_EQ(window->GetComponent<engine::Image>()->sprite()->name(), "window_common");
        // Two steps up: the window's parent is the panel's content, and the content's parent is
        // the panel itself.
        const engine::Ref<engine::GameObject> panel = window->transform()->parent()->parent()->gameObject();
        EXPECT_EQ(panel->tag(), "UiPanel");
        PressButton* close = CloseButton(window);
        // The button must be there exactly when it was asked for; a surplus one fails as well.
        ASSERT_EQ(close != nullptr, c.showClose);
        if (close) {
            // Bottom centre, 25 above the edge.
            EXPECT_VEC2_EQ(Rect(close)->anchorMin(), Vector2(0.5f, 0));
            EXPECT_VEC2_EQ(Rect(close)->pivot(), Vector2(0.5f, 0));
            EXPECT_VEC2_EQ(Rect(close)->anchoredPosition(), Vector2(0, 25));
            EXPECT_EQ(close->image()->sprite()->name(), "close");
        }
        Frame();
        // A press on the window itself closes nothing.
        Tap(window->gameObject());
        // The frame gives a wrongly accepted close time to take effect before the panel is
        // checked.
        Frame();
        ASSERT_TRUE(panel);
        if (c.useButton) {
            Tap(close->gameObject());
        } else {
            TapBeside();
        }
        EXPECT_NE(Playing(SoundId::se04_cancel), nullptr);
        Frame();
        EXPECT_FALSE(panel);
        // Both ways of closing play the same sound, so it must be gone before the next case looks
        // for it.
        Silence();
    }
}

TEST_F(PopupWindowTest, AnAnimatedPopupIgnoresClosingWhileItOpensOrCloses) {
    engine::RectTransform* window = UIUtil::OpenPopupWindow(300, 300, false, true);
    ASSERT_NE(window, nullptr);
    const engine::Ref<engine::GameObject> panel = PanelBuilder::NewestPanel();
    // The opening starts at a hundredth of the size, not at zero.
    EXPECT_FLOAT_EQ(window->localScale().x, 0.01f);
    PressButton* close = CloseButton(window);
    ASSERT_NE(close, nullptr);

    // Still growing: neither the button nor the panel closes it.
    pointers->Down(ScreenCenter(close->gameObject()));
    // The button's centre is worked out again for the release, as a growing window can shift it
    // after the press.
    pointers->Up(ScreenCenter(close->gameObject()));
    TapBeside();
    EXPECT_EQ(Playing(SoundId::se04_cancel), nullptr);
    // Four idle steps are enough to finish the opening; from here on the same button is accepted.
    pointers->Idle(4);
    EXPECT_FLOAT_EQ(window->localScale().x, 1.0f);
    ASSERT_TRUE(panel);

    Tap(close->gameObject());
    EXPECT_NE(Playing(SoundId::se04_cancel), nullptr);
    // Read right after the tap: the sound and the shrink both start without waiting for a further
    // frame.
    const float shrinking = window->localScale().x;
    EXPECT_LT(shrinking, 1.0f);
    // The only step between the tap and the last check, so the time that passes in Silence() has
    // to cover the whole shrink.
    Silence();
    // Gone once shrunk.
    EXPECT_FALSE(panel);
}

TEST_F(PopupWindowTest, ASecondCloseWhileShrinkingIsIgnored) {
    engine::RectTransform* window = UIUtil::OpenPopupWindow("window_common", {400, 400}, false);
    const engine::Ref<engine::GameObject> panel = PanelBuilder::NewestPanel();
    // Lets the opening finish first; a tap during it would be ignored and there would be no shrink
    // to interrupt.
    pointers->Idle(7);
    TapBeside();
    ASSERT_NE(Playing(SoundId::se04_cancel), nullptr);
    // The baseline while one shrink runs. A second one would raise the count, so an equal number
    // after the next tap shows that the tap was ignored.
    const int shrinking = engine::Tweens::TotalPlayingTweens();
    EXPECT_TRUE(engine::Tweens::IsTweening(window));
    // No second shrink starts.
    TapBeside();
    EXPECT_EQ(engine::Tweens::TotalPlayingTweens(), shrinking);
    // The extra tap must not cut the animation short either: the panel stays until the shrink
    // ends, within the six steps below.
    EXPECT_TRUE(panel);
    pointers->Idle(6);
    EXPECT_FALSE(panel);
}

// Unlike the button and the background, the back key does not wait for the animation. It is used
// here one frame after opening, and the panel is gone a frame later with no shrink.
TEST_F(PopupWindowTest, TheBackKeyRemovesAnAnimatedPopupAtOnce) {
    UIUtil::OpenPopupWindow(300, 300, false, false);
    const engine::Ref<engine::GameObject> panel = PanelBuilder::NewestPanel();
    Frame();
    EXPECT_TRUE(PanelBuilder::CloseNewestPanel());
    Frame();
    EXPECT_FALSE(panel);
}

TEST_F(PopupWindowTest, ATitleBarSitsAtTheWindowsTopInTheTextColour) {
    engine::RectTransform* window = UIUtil::CreatePopupWindow(500, 600, false, false);
    engine::RectTransform* bar = UIUtil::CreateWindowTitle("言語設定", 400, -50, window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), window);
    EXPECT_EQ(bar->GetComponent<engine::Image>()->sprite()->name(), "window_white");
    EXPECT_VEC2_EQ(bar->sizeDelta(), Vector2(400, 50));
    // Anchored at the middle of the window's top edge, so the -50 handed in moves the bar down
    // from there.
    EXPECT_VEC2_EQ(bar->anchorMin(), Vector2(0.5f, 1));
    EXPECT_VEC2_EQ(bar->anchoredPosition(), Vector2(0, -50));
    auto* text = bar->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color(), UiColors::textColor);
    EXPECT_TRUE(text->resizeTextForBestFit());
    // The text box is smaller than the 400 by 50 bar, leaving 25 at each side and 5 above and
    // below if centred; best fit then scales the letters to it.
    EXPECT_VEC2_EQ(Rect(text)->sizeDelta(), Vector2(350, 40));
}

TEST_F(PopupWindowTest, EmptyObjectsAndTheSizeHelpers) {
    engine::GameObject* box = UIUtil::CreateEmpty("Box", 10, 20, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box");
    // A null parent does not leave the object loose: it goes under the default UI parent.
    EXPECT_EQ(box->transform()->parent(), UIBuilder::defaultParent());
    EXPECT_VEC2_EQ(Rect(box)->anchoredPosition(), Vector2(10, 20));
    engine::GameObject* inner = UIUtil::CreateEmpty(box->transform());
    EXPECT_EQ(inner->transform()->parent(), box->transform());

    UIUtil::SetUiSize(box, 120, 80);
    // Changes the width alone; the height of 80 set just before has to survive.
    UIUtil::SetUiWidth(box, 150);
    EXPECT_FLOAT_EQ(UIUtil::GetUiWidth(box), 150);
    EXPECT_FLOAT_EQ(UIUtil::GetUiHeight(box), 80);
    // This overload copies the other object's size, by now 150 by 80.
    UIUtil::SetUiSize(inner, box);
    EXPECT_VEC2_EQ(Rect(inner)->sizeDelta(), Vector2(150, 80));

    // Without a rectangle: nothing is set and the sizes read -1.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    UIUtil::SetUiSize(plain, 10, 10);
    UIUtil::SetUiSize(plain, box);
    EXPECT_FLOAT_EQ(UIUtil::GetUiWidth(plain), -1);
    // The getters take a transform as well as an object, with the same -1 when there is no
    // rectangle.
    EXPECT_FLOAT_EQ(UIUtil::GetUiHeight(plain->transform()), -1);
}

TEST_F(PopupWindowTest, WorldPointsAndSpriteMarkersMeetTheCanvas) {
    // The atlas hands out copies: this one is held for the test.
    const std::shared_ptr<engine::Sprite> held = ResourceManager::GetSprite("check");
    // A plain pointer is enough from here on, because held keeps the sprite alive to the end of
    // the test.
    const engine::Sprite* check = held.get();
    // Before a camera exists, any point maps to the origin and the scale is one, not an error. The
    // camera must therefore be made after these two checks.
    EXPECT_VEC2_EQ(UIUtil::WorldPos2ScreenPos({1, 2, 0}), Vector2(0, 0));
    EXPECT_EQ(UIUtil::SpriteScaleToUguiScale(check), engine::Vector3(1, 1, 1));

    MakeCamera();
    // The top edge of a view 10 units high, in canvas units (two a pixel).
    EXPECT_VEC2_EQ(UIUtil::WorldPos2ScreenPos({0, 5, 0}), Vector2(0, kHeight));
    // Results are measured from the middle of the view: its centre gives 0, and its top edge half
    // the canvas height, 1334 / 2 = 667.
    EXPECT_VEC2_EQ(UIUtil::WorldPos2ScreenPos({0, 0, 0}), Vector2(0, 0));
    // k = 0.5 (375 / 750 and 667 / 1334): s = 2 * 5 * 0.5 * 100 / 667.
    const float s = 500.0f / 667.0f;
    // The expected factor is 500 / 667, about 0.75, and equal on both axes.
    const engine::Vector3 scale = UIUtil::SpriteScaleToUguiScale(check);
    EXPECT_NEAR(scale.x, s, 1e-4f);
    EXPECT_NEAR(scale.y, s, 1e-4f);
    // A parent's scale is divided out per axis, so that the sprite ends up at the same size under
    // it: about 0.375 for x and 0.187 for y.
    const engine::Vector3 under = UIUtil::SpriteScaleToUguiScale(check, {2, 4, 1});
    EXPECT_NEAR(under.x, s / 2, 1e-4f);
    EXPECT_NEAR(under.y, s / 4, 1e-4f);
    EXPECT_FLOAT_EQ(under.z, 1);

    engine::RectTransform* window = UIUtil::CreatePopupWindow({0, 0}, {200, 100}, false, false);
    // No frame has passed since the window was made, so the canvases are updated by hand before
    // its rectangle is read.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect rect = UIUtil::GetUIRect(window);
    // GetUIRect answers in screen pixels: 200 by 100 canvas units at two per pixel make 100 by 50.
    EXPECT_NEAR(rect.width, 100, 0.01f);
    EXPECT_NEAR(rect.height, 50, 0.01f);
    EXPECT_NEAR(rect.center().x, kWidth / 2.0f, 0.01f);
}

TEST_F(PopupWindowTest, ReloadSpriteKeepsTheNameAndFollowsTheSizeOnlyOfImagesAtTheirSpritesSize) {
    Settings::SetLanguage(LanguageCode::en_us);
    // Fetched after the language is set, as the picture depends on it.
    const auto real = ResourceManager::GetLocalizedSprite("taptostart");
    ASSERT_NE(real, nullptr);
    // Another language's picture of the same name, of another size.
    auto other = [] {
        auto sprite = engine::Sprite::Create(engine::Texture2D::whiteTexture(), {0, 0, 4, 4});
        sprite->SetName("taptostart");
        return sprite;
    };
    struct Case {
        const char* name;
        Vector2 size;
        Vector2 after;
    };
    // An image as large as its 4 by 4 sprite takes the new sprite's 480 by 96; one given 200 by 50
    // keeps it and changes only the picture.
    const Case cases[] = {{"at the sprite's size", {4, 4}, {480, 96}}, {"resized", {200, 50}, {200, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = UIUtil::CreateEmpty(nullptr);
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(other());
        Rect(go)->SetSizeDelta(c.size);
        UIUtil::ReloadSprite(image);
        EXPECT_EQ(image->sprite()->name(), "taptostart");
        // Compared by name and width rather than by pointer, because sprites are handed out as
        // copies.
        EXPECT_FLOAT_EQ(image->sprite()->rect().width, real->rect().width);
        EXPECT_VEC2_EQ(Rect(go)->sizeDelta(), c.after);
    }
    // No language version, or no name: the picture stays.
    engine::GameObject* go = UIUtil::CreateEmpty(nullptr);
    auto* image = go->AddComponent<engine::Image>();
    // "check" has a name but no language version, and the created sprite has no name. In both
    // cases the very same sprite object must remain.
    for (auto sprite : {ResourceManager::GetSprite("check"),
                        engine::Sprite::Create(engine::Texture2D::whiteTexture(), {0, 0, 4, 4})}) {
        image->SetSprite(sprite);
        UIUtil::ReloadSprite(image);
        EXPECT_EQ(image->sprite(), sprite);
    }
    // A null image is accepted and ignored; the test passes by getting past this call.
    UIUtil::ReloadSprite(nullptr);
}

}  // namespace
}  // namespace LocalApplication::window_test
