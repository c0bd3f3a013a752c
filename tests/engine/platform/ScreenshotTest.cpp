/*
 * Draws a known picture, saves it as PNG and reads it back with SDL_image, so both the capture and
 * the written file are checked.
 */
#include "engine/platform/Screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/platform/Display.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(Screenshot, WritesTheDrawnFrameAsPng) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    testsupport::TempFolder folder;
    {
        // The inner block destroys the display and the captured picture before SDL_Quit below.
        std::string error;
        auto display = Display::OpenHeadless(45, 80, &error);
        ASSERT_NE(display, nullptr) << error;
        display->Clear(10, 200, 30, 255);
        const SDL_Rect corner{0, 0, 5, 5};
        SDL_SetRenderDrawColor(display->Renderer(), 255, 0, 0, 255);
        SDL_RenderFillRect(display->Renderer(), &corner);
        const auto file = (folder.Path() / "shot.png").string();
        const Screenshot::Surface picture = Screenshot::Capture(display->Renderer());
        ASSERT_TRUE(Screenshot::WritePng(picture.get(), file, &error)) << error;

        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so they can
        // be indexed directly.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        EXPECT_EQ(rgba->w, 45);
        EXPECT_EQ(rgba->h, 80);
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        EXPECT_EQ(pixels[0], 255);  // the red corner
        // Row 40, column 20, four bytes a pixel. Rows are stepped by the pitch because they may be
        // padded.
        const std::uint8_t* inside = pixels + 40 * rgba->pitch + 20 * 4;
        EXPECT_EQ(inside[0], 10);
        EXPECT_EQ(inside[1], 200);
        EXPECT_EQ(inside[2], 30);
        EXPECT_EQ(inside[3], 255);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);

        // The folder "no" was not created, so the write has to fail and give a reason.
        EXPECT_FALSE(Screenshot::WritePng(picture.get(), (folder.Path() / "no" / "such.png").string(), &error));
        EXPECT_FALSE(error.empty());
    }
    SDL_Quit();
}

}  // namespace
}  // namespace engine
