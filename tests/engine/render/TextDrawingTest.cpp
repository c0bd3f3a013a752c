/*
 * Draws greetings in several scripts onto a software screen and counts bright pixels to show that
 * glyphs reach the target. Populate lays out the quads, Draw hands them to RenderDevice, and the
 * pixels are read back from the same screen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SoftwareScreen.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Draws a text's quads with its lower-left corner at origin.
void Draw(const TextGenerator& gen, Vector2 origin) {
    for (const TextGlyphQuad& q : gen.quads()) {
        RenderVertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = RenderVertex(q.position[i] + origin, q.color, q.uv[i]);
        // Two triangles sharing the edge between corners 0 and 2.
        static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
        RenderDevice::DrawTriangles(q.texture, v, kQuad);
    }
}

TEST(TextDrawingTest, EveryLanguageLeavesInkOnScreen) {
    test::SoftwareScreen screen(420, 320);
    screen.Clear(Color32(0, 0, 0, 255));
    const char* lines[] = {"ポメリンの庭へようこそ", "Welcome to the garden", "정원에 오신 것을 환영합니다",
                           "欢迎来到花园 歡迎來到花園", "مرحبا بكم في الحديقة", "Добро пожаловать"};
    float y = 320;
    for (const char* text : lines) {
        TextGenerator gen;
        TextGenerationSettings s;
        s.font = Font::gameFont();
        s.fontSize = 28;
        s.generationExtents = Vector2(400, 45);
        s.alignment = 4;
        // Boxes are 45 high in steps of 50, so their lower edges run 270, 220 and on down to 20
        // without overlapping.
        y -= 50;
        ASSERT_TRUE(gen.Populate(text, s));
        Draw(gen, Vector2(10, y));
        // Ink: bright pixels inside the text's box.
        const Rect box = gen.rectExtents();
        int ink = 0;
        // rectExtents is relative to the text's own corner, so the offset given to Draw is added
        // again. Pixel counts y from the bottom, as the quads do.
        for (int py = static_cast<int>(y + box.yMin()); py < static_cast<int>(y + box.yMax()); ++py) {
            for (int px = static_cast<int>(10 + box.xMin()); px < static_cast<int>(10 + box.xMax()); ++px) {
                ink += screen.Pixel(px, py).r > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 100) << text;
    }
    // Kept for a look by eye.
    Texture2D shot(420, 320);
    // Reads the current render target, here the screen with all six lines on it.
    shot.ReadPixels(Rect(0, 0, 420, 320), 0, 0);
    const auto png = shot.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    std::ofstream("text_languages.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                 static_cast<std::streamsize>(png.size()));
}

}  // namespace
