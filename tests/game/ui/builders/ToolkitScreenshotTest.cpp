// Pictures of the toolkit's widgets as the game draws them, each written to
// its own PNG in the test's build folder for a look by eye; the checks are
// on pixels where a fault would show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/PlayerLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiScene.h"
#include "game/core/ImageId.h"
#include "game/core/UtilScene.h"
#include "game/ui/CanvasScreenshotFixture.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/InputFieldBuilder.h"
#include "game/ui/builders/SliderBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Color32;
using engine::Vector2;

int Brightness(Color32 c) { return (c.r + c.g + c.b) / 3; }

class ToolkitScreenshotTest : public testing_support::CanvasScreenshotTest {
protected:
    void SetUp() override {
        CanvasScreenshotTest::SetUp();
        ASSERT_NE(Util::GetMainCanvasObject(true), nullptr);
        ShowPage();
    }
    static void Caption(const std::string& text, Vector2 at) {
        TextBuilder caption(text, false);
        caption.SetSize(700, 50);
        caption.SetPosition(at);
        caption.Show();
    }

};

TEST_F(ToolkitScreenshotTest, TabRow) {
    Caption("Tab row, tab 1 on", {0, 200});
    TogglemenuBuilder row;
    row.SetPosition(0, 0);
    const char* labels[] = {"Flowers", "Goods", "Garden"};
    for (int i = 0; i < 3; ++i) {
        auto tab = std::make_shared<ImageBuilder>(std::string(ImageId::icon_off_waku), false);
        tab->SetSize(200, 90);
        tab->SetPosition(-220.0f + 220.0f * i, 0);
        auto label = std::make_shared<TextBuilder>(labels[i], false);
        label->SetSizeByParent();
        tab->AddChild(label);
        // Each tab restyles itself, as the game's tab rows do.
        row.AppendToggle(tab, [tab](bool on, engine::Toggle* toggle) {
            engine::Image* image = toggle ? toggle->image() : tab->go->GetComponent<engine::Image>();
            image->SetSprite(ResourceManager::GetSprite(on ? ImageId::icon_on_waku : ImageId::icon_off_waku));
        });
    }
    ASSERT_NE(row.Show(1), nullptr);
    Snap("toolkit_tab_row.png");
    for (int i = 0; i < 3; ++i) {
        const auto* image = row.toggles[i]->go->GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite()->name(), i == 1 ? ImageId::icon_on_waku : ImageId::icon_off_waku);
    }
    // The tab that is on looks unlike its neighbours at the same spot.
    EXPECT_NE(At(-60, -20), At(-280, -20));
}

TEST_F(ToolkitScreenshotTest, Toggles) {
    Caption("Toggles: off, on, on with a label", {0, 200});
    for (int i = 0; i < 3; ++i) {
        ToggleBuilder toggle;
        toggle.SetSize(100, 100);
        toggle.SetPosition(-220.0f + 220.0f * i, 0);
        if (i == 2) {
            toggle.SetLabel("ON", false, 28);
            toggle.tb->SetPosition(90, 0);
        }
        ASSERT_NE(toggle.Show(i > 0), nullptr);
    }
    Snap("toolkit_toggles.png");
    // The check mark shows only on the toggles that are on.
    EXPECT_NE(At(-220, 0), At(0, 0));
}

TEST_F(ToolkitScreenshotTest, Slider) {
    Caption("Volume slider at 0.3, display-only bar at 0.7", {0, 200});
    SliderBuilder volume("Volume");
    volume.SetBg(ImageId::sound_bar);
    volume.SetFill(ImageId::sound_slider);
    volume.SetHandle(ImageId::tumami);
    volume.SetValue(0.3f, 0, 1);
    volume.SetSize(500, 40);
    volume.SetPosition(0, 60);
    ASSERT_NE(volume.Show(), nullptr);
    SliderBuilder bar("Gauge");
    bar.SetBg(engine::Color(0.8f, 0.7f, 0.6f, 1));
    bar.SetFill(ImageId::sound_slider, engine::Color(0.4f, 0.8f, 0.3f, 1));
    bar.SetValue(0.7f, 0, 1);
    bar.SetSize(500, 40);
    bar.SetPosition(0, -60);
    ASSERT_NE(bar.Show(), nullptr);
    Snap("toolkit_slider.png");
    // The bar's fill reaches 0.7 of its width and no further.
    EXPECT_NE(At(-200, -60), At(200, -60));
}

TEST_F(ToolkitScreenshotTest, InputField) {
    Caption("Input field", {0, 200});
    InputFieldBuilder field("Pomelin");
    field.SetSize(500, 70);
    field.SetColor(UiColors::textColor);
    ASSERT_NE(field.Show(), nullptr);
    Snap("toolkit_input_field.png");
    // Some glyph pixels in the text colour's darkness inside the field.
    int dark = 0;
    for (float x = -230; x < 230; x += 2) dark += Brightness(At(x, 0)) < 120 ? 1 : 0;
    EXPECT_GT(dark, 5);
}

TEST_F(ToolkitScreenshotTest, SpotlightOverAButton) {
    Caption("Spotlight over a button", {0, 400});
    ButtonBuilder ok;
    ok.SetImage(std::string(ImageId::button_box));
    ok.SetSize(240, 110);
    ok.SetLabel("OK", false, 36);
    ok.SetPosition(0, -100);
    ASSERT_NE(ok.Show(), nullptr);
    ButtonBuilder other;
    other.SetImage(std::string(ImageId::button_box));
    other.SetSize(240, 110);
    other.SetPosition(0, 150);
    ASSERT_NE(other.Show(), nullptr);

    auto hole = std::make_shared<ImageBuilder>(std::string(ImageId::circle), false);
    hole->SetSize(300, 170);
    hole->SetPosition(0, -100);
    UnmaskBuilder spotlight(hole);
    ASSERT_NE(spotlight.Show(), nullptr);
    Snap("toolkit_spotlight.png");
    // The hole shows the page as it is; beyond it the cover darkens it.
    EXPECT_GT(Brightness(At(-140, -100)), 200);
    EXPECT_LT(Brightness(At(-150, 150)), 140);
    EXPECT_LT(Brightness(At(-300, -300)), 140);
}

}  // namespace
}  // namespace LocalApplication::builder_test
