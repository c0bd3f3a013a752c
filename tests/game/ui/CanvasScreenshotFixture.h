#pragma once
// Pictures of the game's UI as it draws, on a software screen of half the
// main canvas (two canvas units a pixel) over the built bundles; each picture
// is written to its own PNG in the test's build folder for a look by eye.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Color32.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"
#include "game/prefabs/BuiltBundlesFixture.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication::testing_support {

class CanvasScreenshotTest : public BuiltBundlesTest {
protected:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 667;
    // The light page the game's windows stand on.
    static constexpr engine::Color32 kPage{250, 244, 226, 255};

    void SetUp() override {
        BuiltBundlesTest::SetUp();
        screen.emplace(kWidth, kHeight);
    }
    void TearDown() override {
        screen.reset();
        BuiltBundlesTest::TearDown();
    }

    // A full-size page under the UI root (the main canvas must exist).
    static void ShowPage() {
        ImageBuilder page;
        page.SetSizeByParent();
        page.SetColor32(kPage.r, kPage.g, kPage.b, kPage.a);
        page.Show();
    }
    // Draws one frame and writes it to name.
    void Snap(const std::string& name) {
        screen->Clear({0, 0, 0, 255});
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
        EXPECT_TRUE(screen->SavePng(name));
        std::printf("picture: %s/%s\n", std::getenv("PWD") ? std::getenv("PWD") : ".", name.c_str());
    }
    // The pixel under canvas point (x, y), measured from the screen's centre,
    // y up.
    engine::Color32 At(float x, float y) const {
        return screen->Pixel(static_cast<int>(kWidth / 2.0f + x * 0.5f), static_cast<int>(kHeight / 2.0f + y * 0.5f));
    }
    // The pixel at the centre of a UI object.
    engine::Color32 AtObject(const engine::GameObject* go) const {
        engine::Vector3 c[4];
        static_cast<const engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        return screen->Pixel(static_cast<int>((c[0].x + c[2].x) / 2), static_cast<int>((c[0].y + c[2].y) / 2));
    }

    std::optional<uitest::UiScene> screen;
};

}  // namespace LocalApplication::testing_support
