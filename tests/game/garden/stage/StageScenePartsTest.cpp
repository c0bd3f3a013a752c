/*
 * Builds the stage camera and the scene UI with no stage scene behind them and checks where things
 * land on the screen. World points are taken through the camera to viewport coordinates, and
 * buttons are measured by the corners of their rectangles, so a changed angle, anchor or size
 * shows up as a number out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraUtil.h"
#include "game/core/UtilScene.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/ui/CanvasScreenshotFixture.h"

namespace LocalApplication {
namespace {

class StageScenePartsTest : public testing_support::CanvasScreenshotTest {
protected:
    static engine::Rect ScreenRect(const engine::GameObject* go) {
        engine::Vector3 c[4];
        static_cast<const engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        // Corners 0 and 2 are the lower left and upper right, enough for a rectangle that is not
        // rotated.
        return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
    static engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
        // Inactive objects are searched too, so a hidden button is still found.
        for (auto* t : root->GetComponentsInChildren<engine::RectTransform>(true)) {
            if (t->gameObject()->name() == name) return t->gameObject();
        }
        return nullptr;
    }
};

TEST_F(StageScenePartsTest, TheCameraLooksDownOnTheGroundAndTheButtonsSitInTheCorners) {
    ASSERT_NE(Util::GetMainCanvasObject(true), nullptr);
    CameraController* controller = StageSceneParts::BuildCamera();
    engine::GameObject* sceneUi = StageSceneParts::BuildSceneUi(nullptr, controller);
    ASSERT_NE(sceneUi, nullptr);
    Snap("stage_scene_ui.png");

    EXPECT_EQ(CameraUtil::GetCameraComponent<CameraController>(), controller);
    // About 11 units across on the phone's canvas; the small garden's front
    // edge (z = -4) and fence (z = 5.8) both on screen, the front low.
    EXPECT_NEAR(controller->viewSize().x, 11.0f, 0.3f);
    engine::Camera* camera = controller->camera.get();
    // Viewport y runs from 0 at the bottom to 1 at the top, so below 0.3 means the lowest third of
    // the screen.
    const engine::Vector3 front = camera->WorldToViewportPoint({0.0f, 0.0f, -4.0f});
    const engine::Vector3 fence = camera->WorldToViewportPoint({0.0f, 0.0f, 5.8f});
    EXPECT_GT(front.y, 0.0f);
    EXPECT_LT(front.y, 0.3f);
    EXPECT_GT(fence.y, front.y);
    EXPECT_LT(fence.y, 0.7f);

    const engine::Rect screen(0.0f, 0.0f, kWidth, kHeight);
    engine::GameObject* menu = Named(sceneUi, "MenuButton");
    engine::GameObject* zoom = Named(sceneUi, "ZoomButton");
    // Searched from the parent, because the camera button sits beside the scene UI and not inside
    // it.
    engine::GameObject* cameraButton = Named(sceneUi->transform()->parent()->gameObject(), "CameraButton");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(cameraButton, nullptr);
    for (engine::GameObject* go : {menu, zoom, cameraButton}) {
        SCOPED_TRACE(go->name());
        const engine::Rect r = ScreenRect(go);
        EXPECT_GT(r.width, 0.0f);
        // Contains leaves out the far edges, so a button flush with the right or top edge would
        // fail without the 0.01 taken off.
        EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max() - engine::Vector2{0.01f, 0.01f}));
    }
    EXPECT_GT(ScreenRect(menu).center().x, kWidth / 2.0f);
    EXPECT_LT(ScreenRect(menu).center().y, kHeight / 4.0f) << "the menu at the bottom right";
    // Comparing its lower edge with the other's upper edge also rules out an overlap.
    EXPECT_GT(ScreenRect(cameraButton).yMin(), ScreenRect(zoom).yMax()) << "the camera button above the zoom";
    EXPECT_EQ(controller->zoomButton.get(), zoom->GetComponent<engine::Toggle>());
}

}  // namespace
}  // namespace LocalApplication
