#pragma once
// A scene for window tests: the builder scene (bundles, main canvas of
// 750 x 1334 units on a 375 x 667 screen, scripted pointers, silent sound
// effects) with helpers to find a panel's parts and to tap beside a window.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/BuilderScene.h"

namespace LocalApplication::window_test {

using builder_test::BuilderScene;
using engine::Vector2;

class WindowScene : public BuilderScene {
protected:
    void TearDown() override {
        engine::RenderDevice::SetSafeArea(std::nullopt);
        BuilderScene::TearDown();
    }

    static engine::RectTransform* Rect(const engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform());
    }
    static engine::RectTransform* Rect(const engine::Component* c) {
        return static_cast<engine::RectTransform*>(c->transform());
    }
    // Screen pixels covered by an object's rectangle.
    static engine::Rect ScreenRect(const engine::GameObject* go) {
        engine::Vector3 corners[4];
        Rect(go)->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    // A point on the panel far from any centred window.
    void TapBeside() { pointers->Tap({12.0f, 12.0f}); }
    // The main canvas's safe area becomes this one, as on a phone with a
    // notch (the canvas reads it when its safe-area object is enabled).
    static void UseSafeArea(engine::Rect area) {
        engine::RenderDevice::SetSafeArea(area);
        Util::GetSafeArea()->Apply();
        Frame();
    }
};

}  // namespace LocalApplication::window_test
