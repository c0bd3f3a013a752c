// The UI kit as the engine's own widgets show it: windows sliced at three
// sizes, buttons in their states, toggles and tabs, slider and scroll bar,
// frames, badges and icons, drawn from the built sprite atlas. The picture
// is written to ui-kit.png in the test's build folder to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiScene.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using uitest::UiScene;

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
const Color32 kPaper{0xfb, 0xf1, 0xdc, 255};  // "paper" of the palette: the plain middle of a window

// A button held in one state, to show each state side by side.
class ShownButton : public Button {
public:
    void Show(SelectionState state) {
        shown_ = state;
        DoStateTransition(state, true);
    }

protected:
    void DoStateTransition(SelectionState, bool) override { Button::DoStateTransition(shown_, true); }

private:
    SelectionState shown_ = SelectionState::Normal;
};

class UiKitSceneTest : public ::testing::Test {
protected:
    UiKitSceneTest() : scene_(kWidth, kHeight), canvas_(scene_.MakeCanvas()) {
        auto bundle = AssetDelivery::LoadBundle("spriteatlas");
        if (bundle) atlas_ = bundle->LoadAsset<SpriteAtlas>("atlas");
    }

    std::shared_ptr<engine::Sprite> Find(const std::string& name) {
        auto sprite = atlas_ ? atlas_->GetSprite(name) : nullptr;
        if (!sprite) missing_ += name + " ";
        return sprite;
    }

    // Rectangles are placed from the canvas's upper-left corner, y down.
    RectTransform* Box(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
        return UiScene::Rect(parent ? parent : canvas_->transform(), name, {0, 1}, {x, -y}, {w, h}, {0, 1});
    }
    Image* Picture(const std::string& sprite, float x, float y, float w = 0, float h = 0, Transform* parent = nullptr) {
        auto s = Find(sprite);
        if (s && w == 0) {
            w = s->rect().width;
            h = s->rect().height;
        }
        auto* image = Box(sprite, x, y, w, h, parent)->gameObject()->AddComponent<Image>();
        image->SetSprite(s);
        if (s && s->border() != Vector4()) image->SetType(Image::Type::Sliced);
        return image;
    }
    ShownButton* ButtonIn(const std::string& sprite, float x, float y, float w, float h, Selectable::SelectionState state) {
        Image* image = Picture(sprite, x, y, w, h);
        auto* button = image->gameObject()->AddComponent<ShownButton>();
        button->SetTargetGraphic(image);
        if (state == Selectable::SelectionState::Disabled) button->SetInteractable(false);
        button->Show(state);
        return button;
    }
    Toggle* CheckBox(float x, float y, bool on) {
        Image* box = Picture("toggle_box", x, y);
        Image* check = Picture("toggle_check", 0, 0, 50, 50, box->transform());
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->SetTargetGraphic(box);
        toggle->SetGraphic(check);
        toggle->SetIsOnWithoutNotify(on);
        return toggle;
    }
    // The pixel under canvas point (x, y) from the upper left.
    Color32 At(float x, float y) const { return scene_.Pixel(static_cast<int>(x), kHeight - 1 - static_cast<int>(y)); }
    void Draw() {
        scene_.Clear({128, 128, 128, 255});
        PlayerLoop::RunFrame(1.0 / 30.0);
    }

    UiScene scene_;
    Canvas* canvas_;
    std::shared_ptr<SpriteAtlas> atlas_;
    std::string missing_;
};

TEST_F(UiKitSceneTest, ShowsTheKitThroughTheWidgets) {
    ASSERT_TRUE(atlas_) << "the sprite-atlas bundle of the build is missing";
    using State = Selectable::SelectionState;

    // Windows sliced at three sizes, a title bar on the largest.
    Picture("window_common", 20, 20, 160, 120);
    Picture("window_common", 200, 20, 240, 180);
    Picture("window_common", 460, 20, 270, 260);
    Picture("window_white", 485, 0, 220, 64);
    Picture("close", 686, 8);

    // Buttons: normal, pressed, disabled; the confirm and close pair.
    ButtonIn("button_box", 20, 300, 200, 80, State::Normal);
    ButtonIn("button_box", 240, 300, 200, 80, State::Pressed);
    ButtonIn("button_box", 460, 300, 200, 80, State::Disabled);
    ButtonIn("check", 20, 400, 200, 88, State::Normal);
    ButtonIn("close_00", 240, 400, 200, 88, State::Normal);
    ButtonIn("back_button", 460, 396, 96, 96, State::Normal);
    ButtonIn("yajirusi_button", 570, 396, 96, 96, State::Normal);

    // Toggles and tabs.
    CheckBox(20, 520, true);
    CheckBox(90, 520, false);
    Picture("icon_on", 160, 508);
    Picture("icon_off_0", 290, 508);
    Picture("icon_on_0", 420, 508);
    Picture("icon_off", 550, 508);
    Picture("icon_on_waku", 20, 600, 340, 72);
    Picture("icon_off_waku", 380, 600, 340, 72);

    // A slider and a scroll bar.
    Image* bar = Picture("sound_bar", 20, 710, 400, 24);
    Image* fill = Picture("sound_slider", 0, 0, 0, 0, bar->transform());
    Image* knob = Picture("tumami", 0, 0, 48, 48, bar->transform());
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    fill->rectTransform()->SetAnchorMin({0, 0});
    fill->rectTransform()->SetSizeDelta({0, 0});
    knob->rectTransform()->SetAnchoredPosition({0, 0});
    knob->rectTransform()->SetPivot({0.5f, 0.5f});
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(knob->rectTransform());
    slider->SetValue(0.6f);
    Picture("loading_bar0", 20, 760, 400, 32);
    Picture("loading_bar1", 20, 760, 250, 32);
    Picture("loading_bar2", 20, 760, 400, 32);
    Image* track = Picture("scroll_bar1", 700, 700, 24, 220);
    Image* handle = Picture("scroll_slider", 0, 0, 0, 0, track->transform());
    handle->rectTransform()->SetSizeDelta({0, 0});
    auto* scrollbar = track->gameObject()->AddComponent<Scrollbar>();
    scrollbar->SetDirection(Scrollbar::Direction::TopToBottom);
    scrollbar->SetHandleRect(handle->rectTransform());
    scrollbar->SetSize(0.35f);
    scrollbar->SetValue(0.3f);
    Picture("scroll_bar2", 660, 700, 24, 220);
    Picture("left", 460, 700);
    Picture("right", 560, 700);

    // Frames, money, badges and marks.
    Picture("frame", 20, 820, 120, 120);
    Picture("waku", 150, 820, 120, 120);
    Picture("item_waku", 280, 820, 120, 120);
    Image* money = Picture("money_frame_gold", 420, 820, 300, 64);
    Picture("money_frame_silver", 420, 890, 300, 64);
    Picture("motimononew", 100, 800, 0, 0, nullptr);
    Picture("waku_goods_count", 340, 900);
    Picture("circle", 20, 960, 120, 120);
    Picture("arrow", 160, 970);
    Picture("pencil", 250, 990);
    Picture("select_toggle", 310, 985);
    Picture("coincounter0", 400, 980);
    Picture("menu_frame", 660, 970, 80, 110);

    // Icons: the garden's buttons, zoom steps, seasons, the menu.
    const char* icons[] = {"icon_help", "icon_option", "icon_albam", "home_camera_shutter", "camera_shutter",
                           "zoom_1", "zoom_1_2", "zoom_1_5", "zoom_2", "icon_haru", "icon_natu", "icon_aki",
                           "icon_fuyu", "menu_shop", "menu_item", "menu_illust", "menu_album", "menu_option",
                           "menu_room", "menu_post", "menu_garden"};
    for (int i = 0; i < static_cast<int>(std::size(icons)); ++i) {
        Picture(icons[i], 20.0f + static_cast<float>(i % 9) * 80.0f, 1100.0f + static_cast<float>(i / 9) * 76.0f, 72, 72);
    }
    ASSERT_TRUE(missing_.empty()) << "sprites not in the atlas: " << missing_;

    // A few frames let the toggles' fades and the tints settle.
    for (int i = 0; i < 6; ++i) Draw();
    EXPECT_TRUE(scene_.SavePng("ui-kit.png"));

    // Slicing keeps the plain paper middle at every size.
    EXPECT_EQ(At(100, 80), kPaper);
    EXPECT_EQ(At(320, 110), kPaper);
    EXPECT_EQ(At(595, 150), kPaper);
    // The pressed and disabled tints darken the same spot of the same sprite.
    const Color32 normal = At(120, 330);
    const Color32 pressed = At(340, 330);
    EXPECT_LT(pressed.r + pressed.g + pressed.b, normal.r + normal.g + normal.b);
    EXPECT_NE(At(560, 330), normal);
    // The tick shows only in the box that is on.
    EXPECT_NE(At(45, 545), At(115, 545));
    EXPECT_NE(money, nullptr);
}

}  // namespace
