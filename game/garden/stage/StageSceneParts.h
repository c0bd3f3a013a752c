#pragma once
// What the garden's and the rooms' scene builders share: the stage camera
// and the scene UI's fixed parts (the menu button, the photo-camera button,
// the zoom toggle and the slot of the money frames), laid out for the
// 750 x 1334 canvas. Missing sprites leave a button without a picture.
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {

class StageSceneParts {
public:
    // Half the view's height at zoom step 0: about 11 world units across on
    // the 750 x 1334 canvas.
    static constexpr float kStartSize = 9.8f;
    // Degrees the camera looks down at the ground plane.
    static constexpr float kCameraTilt = 45.0f;
    // Home position: the small garden's front edge (z = -4) sits a little
    // above the screen's bottom, its fence near the middle.
    static constexpr engine::Vector3 kCameraHome{0.0f, 14.2f, -8.5f};
    // The pan per pixel follows the finger on a screen this wide; the
    // camera's speed makes up for a narrower or wider one.
    static constexpr float kFingerScreenWidth = 750.0f;
    static float PanSpeed();

    static constexpr const char* kMenuButtonSprite = "menu_button";
    static constexpr const char* kCameraButtonSprite = "home_btn_camera";

    // The object tagged "MainCamera": an orthographic camera tilted down
    // over the ground, with its CameraController.
    static CameraController* BuildCamera();
    // "SceneUi" under the default UI root with its child "MenuButton" (the
    // menu's action), the camera button (photo mode), the zoom toggle
    // (given to the controller, which may be null) and the money frames;
    // fills the scene's sceneUi, cameraButton and moneyFrames.
    static engine::GameObject* BuildSceneUi(HedgehogScene* scene, CameraController* controller);
};

}  // namespace LocalApplication
