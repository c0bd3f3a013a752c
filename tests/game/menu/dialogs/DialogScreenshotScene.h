#pragma once
// A software screen with the game's main canvas and a "Main" object, in
// Japanese, over a fresh save: the stage of the windows' pictures.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/ui/CanvasScreenshotFixture.h"
#include "DialogSave.h"

namespace LocalApplication::dialog_test {

class DialogScreenshotScene : public testing_support::CanvasScreenshotTest {
protected:
    void SetUp() override {
        CanvasScreenshotTest::SetUp();
        engine::GameObject::Create("Main")->SetTag("Main");
        Settings::SetLanguage(LanguageCode::ja);
        ASSERT_NE(Util::GetMainCanvasObject(true), nullptr);
        ShowPage();
    }
    // The window's plain background, `inset` pixels inside its left edge.
    engine::Color32 AtPlainWindow(const engine::RectTransform* window, int inset) const {
        engine::Vector3 c[4];
        window->GetWorldCorners(c);
        return screen->Pixel(static_cast<int>(c[0].x) + inset, static_cast<int>((c[0].y + c[2].y) / 2));
    }

    DialogSave save;
};

}  // namespace LocalApplication::dialog_test
