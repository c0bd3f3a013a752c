#include <gtest/gtest.h>

#include <string>

#include "UiScene.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/UnmaskRaycastFilter.h"

using namespace engine;
using uitest::UiScene;

namespace {

// 375 x 667 pixels; the canvas is 750 x 1334 units, two units a pixel.
constexpr int kWidth = 375;
constexpr int kHeight = 667;

const Color32 kBackground{51, 51, 51, 255};

class UiRenderTest : public ::testing::Test {
protected:
    UiRenderTest() : scene_(kWidth, kHeight), canvas_(scene_.MakeCanvas()) {}

    // A rectangle placed from its parent's upper-left corner, y downwards.
    static RectTransform* Box(Transform* parent, const std::string& name, float x, float y, float w, float h) {
        return UiScene::Rect(parent, name, {0, 1}, {x, -y}, {w, h}, {0, 1});
    }
    static Image* Solid(Transform* parent, const std::string& name, float x, float y, float w, float h, Color c) {
        auto* image = Box(parent, name, x, y, w, h)->gameObject()->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }
    // The pixel under canvas point (x, y), measured from the canvas's upper-left corner.
    Color32 At(float x, float y) const {
        return scene_.Pixel(static_cast<int>(x * 0.5f), kHeight - 1 - static_cast<int>(y * 0.5f));
    }
    void Draw() {
        scene_.Clear({0, 0, 0, 255});
        PlayerLoop::RunFrame(1.0 / 30.0);
    }

    // A 32 x 32 sprite with an 8-pixel black frame around a white middle.
    static std::shared_ptr<Sprite> FramedSprite() {
        auto texture = std::make_shared<Texture2D>(32, 32);
        std::vector<Color32> pixels;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                bool frame = x < 8 || x >= 24 || y < 8 || y >= 24;
                pixels.push_back(frame ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255));
            }
        }
        texture->SetPixels32(pixels);
        texture->SetFilterMode(FilterMode::Point);
        texture->Apply();
        return Sprite::Create(texture, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f, Vector4(8, 8, 8, 8));
    }

    UiScene scene_;
    Canvas* canvas_;
};

bool Near(Color32 a, Color32 b) {
    auto d = [](int p, int q) { return p > q ? p - q : q - p; };
    return d(a.r, b.r) < 8 && d(a.g, b.g) < 8 && d(a.b, b.b) < 8;
}

#define EXPECT_PIXEL(actual, expected)                                                                      \
    do {                                                                                                    \
        Color32 a_ = (actual);                                                                              \
        Color32 e_ = (expected);                                                                            \
        EXPECT_TRUE(Near(a_, e_)) << "got " << int(a_.r) << "," << int(a_.g) << "," << int(a_.b) << " want " \
                                  << int(e_.r) << "," << int(e_.g) << "," << int(e_.b);                     \
    } while (0)

TEST_F(UiRenderTest, SceneOfPanelsImagesTextsAndMasks) {
    Transform* root = canvas_->transform();
    auto* background = UiScene::Rect(root, "background", {0, 0}, {0, 0}, {0, 0});
    background->SetAnchorMax({1, 1});
    background->gameObject()->AddComponent<Image>()->SetColor(Color32(51, 51, 51, 255));

    // Nested panels.
    Image* a = Solid(root, "panelA", 20, 20, 710, 300, Color::blue());
    Image* b = Solid(a->transform(), "panelB", 20, 20, 300, 200, Color::green());
    Solid(b->transform(), "panelC", 20, 20, 100, 100, Color::red());

    // Sliced images, with and without their middle.
    auto framed = FramedSprite();
    for (int i = 0; i < 2; ++i) {
        Image* sliced = Solid(root, "sliced", 20, 340 + i * 110.0f, 300, 100, Color::white());
        sliced->SetSprite(framed);
        sliced->SetType(Image::Type::Sliced);
        sliced->SetFillCenter(i == 0);
    }

    // Filled images: half of a horizontal fill, a quarter of a radial one
    // clockwise from the top.
    Image* half = Solid(root, "half", 360, 340, 200, 100, Color::white());
    half->SetType(Image::Type::Filled);
    half->SetFillMethod(Image::FillMethod::Horizontal);
    half->SetFillAmount(0.5f);
    Image* radial = Solid(root, "radial", 600, 340, 100, 100, Color::white());
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    radial->SetFillClockwise(true);
    radial->SetFillAmount(0.25f);

    // A scroll viewport with a child sticking out, and a nested mask.
    RectTransform* viewport = Box(root, "viewport", 20, 580, 300, 150);
    viewport->gameObject()->AddComponent<RectMask2D>();
    Solid(viewport, "overflowing", 200, 0, 300, 150, Color::yellow());
    RectTransform* inner = Box(viewport, "inner", 0, 0, 250, 75);
    inner->gameObject()->AddComponent<RectMask2D>();
    Solid(inner, "nested", 0, 0, 300, 150, Color::magenta());

    // Texts in five languages.
    const char* texts[] = {"ポメリンの庭", "Pomelin Garden", "포멜린 정원", "波美林花园", "حديقة بوميلين"};
    for (int i = 0; i < 5; ++i) {
        auto* text = Box(root, "text", 360, 580 + i * 70.0f, 370, 60)->gameObject()->AddComponent<Text>();
        text->SetFont(Font::gameFont());
        text->SetFontSize(40);
        text->SetText(texts[i]);
    }

    // A spotlight: a cover with a hole over a cyan panel.
    Solid(root, "under", 20, 960, 710, 300, Color::cyan());
    RectTransform* spotlight = Box(root, "spotlight", 20, 960, 710, 300);
    RectTransform* holes = Box(spotlight, "holes", 0, 0, 710, 300);
    Image* hole = Solid(holes, "hole", 100, 50, 150, 100, Color::white());
    auto* unmask = hole->gameObject()->AddComponent<Unmask>();
    Image* cover = Solid(spotlight, "cover", 0, 0, 710, 300, Color::black());
    cover->gameObject()->AddComponent<UnmaskRaycastFilter>()->SetTargetUnmask(unmask);

    Draw();
    const char* picture = "ui_scene.png";
    EXPECT_TRUE(scene_.SavePng(picture));
    std::printf("picture: %s/%s\n", std::getenv("PWD") ? std::getenv("PWD") : ".", picture);

    // Nested panels: each drawn over its parent.
    EXPECT_PIXEL(At(30, 30), Color32(0, 0, 255, 255));
    EXPECT_PIXEL(At(50, 300), Color32(0, 0, 255, 255));
    EXPECT_PIXEL(At(200, 200), Color32(0, 255, 0, 255));
    EXPECT_PIXEL(At(100, 100), Color32(255, 0, 0, 255));
    EXPECT_PIXEL(At(10, 10), kBackground);

    // Sliced: 8-unit frame, white middle; the second has no middle.
    EXPECT_PIXEL(At(22, 390), Color32(0, 0, 0, 255));
    EXPECT_PIXEL(At(170, 390), Color32(255, 255, 255, 255));
    EXPECT_PIXEL(At(170, 344), Color32(0, 0, 0, 255));
    EXPECT_PIXEL(At(170, 500), kBackground);
    EXPECT_PIXEL(At(22, 500), Color32(0, 0, 0, 255));

    // Filled at 0.5 covers the left half only.
    EXPECT_PIXEL(At(370, 390), Color32(255, 255, 255, 255));
    EXPECT_PIXEL(At(450, 390), Color32(255, 255, 255, 255));
    EXPECT_PIXEL(At(470, 390), kBackground);
    EXPECT_PIXEL(At(550, 390), kBackground);
    // A quarter clockwise from the top is the upper-right quarter.
    EXPECT_PIXEL(At(675, 365), Color32(255, 255, 255, 255));
    EXPECT_PIXEL(At(625, 365), kBackground);
    EXPECT_PIXEL(At(675, 415), kBackground);

    // Masks: the overflow beyond the viewport leaves the background; the
    // nested mask shows only where both masks agree.
    EXPECT_PIXEL(At(20 + 280, 580 + 100), Color32(255, 235, 4, 255));
    EXPECT_PIXEL(At(20 + 340, 580 + 100), kBackground);
    EXPECT_PIXEL(At(20 + 100, 580 + 40), Color32(255, 0, 255, 255));
    EXPECT_PIXEL(At(20 + 100, 580 + 110), kBackground);
    EXPECT_PIXEL(At(20 + 240, 580 + 40), Color32(255, 0, 255, 255));

    // Every text left glyph pixels in its box.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i]);
        int lit = 0;
        for (float y = 580 + i * 70.0f; y < 640 + i * 70.0f; y += 2) {
            for (float x = 360; x < 730; x += 2) lit += At(x, y).r > 200 ? 1 : 0;
        }
        EXPECT_GT(lit, 40);
    }

    // The hole shows the panel below the cover.
    EXPECT_PIXEL(At(20 + 175, 960 + 100), Color32(0, 255, 255, 255));
    EXPECT_PIXEL(At(20 + 400, 960 + 100), Color32(0, 0, 0, 255));
    EXPECT_PIXEL(At(20 + 50, 960 + 100), Color32(0, 0, 0, 255));
}

}  // namespace
