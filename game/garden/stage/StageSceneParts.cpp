/*
 * Builds a stage's camera and its on-screen buttons in code. The controller that BuildCamera
 * returns is handed to BuildSceneUi, which gives it the zoom toggle, so the camera comes first.
 * The finished UI objects are stored in the scene, which shows and hides them from then on. Scene
 * and controller may each be null; the UI is then built without that link.
 */
#include "game/garden/stage/StageSceneParts.h"

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/CameraUtil.h"
#include "game/core/ResourceManager.h"
#include "game/garden/services/MenuServices.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {
namespace {

// The off-screen camera's layer, which the stage never draws.
constexpr int kOffscreenLayer = 11;
constexpr engine::Color kSky{0.72f, 0.88f, 0.96f, 1.0f};

// Canvas units: the buttons' size and their margin from the screen's edges.
constexpr float kMenuButtonSize = 144.0f;
constexpr float kCornerButtonSize = 112.0f;
constexpr float kMargin = 24.0f;

// The cast is unchecked, so pass only objects created with a RectTransform.
engine::RectTransform* Rect(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// A corner button sized by the layout, not by its sprite, so that a missing
// picture still leaves something to tap.
engine::GameObject* CornerButton(const char* name, const char* sprite, engine::Transform* parent,
                                 engine::Vector2 anchor, engine::Vector2 position, float size,
                                 std::function<void()> action, bool sound) {
    // The anchor doubles as the pivot, so the position is the gap between the screen's corner and
    // the button's same corner. With anchor (1, 0) and position (-24, 24), a button of size 144
    // spans 24 to 168 units from the right and bottom edges.
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(name);
    button->SetImage(sprite);
    button->SetSize(size, size);
    button->SetParent(parent);
    button->SetAnchor(anchor);
    button->SetPivot(anchor);
    button->SetPosition(position.x, position.y);
    if (!sound) button->NoSound();
    button->SetAction(std::move(action));
    return button->Show();
}

}  // namespace

// Scales finger pixels so that a swipe over the same share of the screen pans equally far at any
// resolution: a screen twice kFingerScreenWidth wide gives 0.5. A width of 0 or less falls back to
// 1, which also avoids dividing by zero.
float StageSceneParts::PanSpeed() {
    const int width = engine::RenderDevice::screenWidth();
    return width > 0 ? kFingerScreenWidth / static_cast<float>(width) : 1.0f;
}

CameraController* StageSceneParts::BuildCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag(CameraUtil::kMainCameraTag);
    go->transform()->SetPositionAndRotation(kCameraHome, engine::Quaternion::Euler({kCameraTilt, 0.0f, 0.0f}));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kStartSize);
    camera->SetBackgroundColor(kSky);
    // Every layer except 11, so what is set up for the off-screen camera does not show up in the
    // stage.
    camera->SetCullingMask(~(1 << kOffscreenLayer));
    // Added last: it takes the camera's size and place as its home.
    auto* controller = go->AddComponent<CameraController>();
    controller->camera = camera;
    controller->speed = PanSpeed();
    return controller;
}

// Returns null, leaving the scene's references untouched, when there is no UI root to build under.
engine::GameObject* StageSceneParts::BuildSceneUi(HedgehogScene* scene, CameraController* controller) {
    engine::Transform* root = UIBuilder::defaultParent();
    if (!root) return nullptr;
    engine::Ref<HedgehogScene> self(scene);

    engine::GameObject* sceneUi = engine::GameObject::Create<engine::RectTransform>("SceneUi", root);
    // Anchors from corner to corner with no size delta stretch SceneUi over the whole root, so its
    // children can anchor to the screen's corners.
    Rect(sceneUi)->SetAnchorMin({0.0f, 0.0f});
    Rect(sceneUi)->SetAnchorMax({1.0f, 1.0f});
    Rect(sceneUi)->SetSizeDelta({0.0f, 0.0f});

    engine::GameObject* menuButton =
        CornerButton("MenuButton", kMenuButtonSprite, sceneUi->transform(), {1.0f, 0.0f}, {-kMargin, kMargin},
                     kMenuButtonSize, [] { MenuServices::openMenu(); }, true);

    engine::GameObject* zoom = engine::GameObject::Create<engine::RectTransform>("ZoomButton", sceneUi->transform());
    Rect(zoom)->SetAnchorMin({1.0f, 1.0f});
    Rect(zoom)->SetAnchorMax({1.0f, 1.0f});
    Rect(zoom)->SetPivot({1.0f, 1.0f});
    Rect(zoom)->SetSizeDelta({kCornerButtonSize, kCornerButtonSize});
    // Sits below the camera button, which spans 24 to 136 units from the top: 2 * 24 + 112 = 160
    // leaves one margin between them.
    Rect(zoom)->SetAnchoredPosition({-kMargin, -(2.0f * kMargin + kCornerButtonSize)});
    auto* zoomImage = zoom->AddComponent<engine::Image>();
    zoomImage->SetSprite(ResourceManager::GetSprite(CameraController::ZoomSprite(0)));
    // The controller gives each step's picture its own size; without one
    // the button keeps the layout's.
    if (zoomImage->sprite()) zoomImage->SetNativeSize();
    auto* toggle = zoom->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(zoomImage);
    if (controller) {
        controller->zoomButton = toggle;
        // The controller was enabled before it had a button.
        toggle->SetIsOnWithoutNotify(false);
    }

    // A child of the root rather than of SceneUi, so SetUiActive can switch it separately. Its own
    // tap sound is off because OpenPhotoMode plays one, and the Ref makes a tap do nothing once
    // the scene is gone.
    engine::GameObject* cameraButton =
        CornerButton("CameraButton", kCameraButtonSprite, root, {1.0f, 1.0f}, {-kMargin, -kMargin}, kCornerButtonSize,
                     [self] {
                         if (self) self->OpenPhotoMode();
                     },
                     false);

    MenuServices::attachMenu(menuButton, cameraButton);

    engine::GameObject* moneyFrames = MenuServices::createMoneyFrames(root->gameObject());
    if (scene) {
        // The references go in before SetUiActive, which skips those that are unset. That call
        // also hides the camera button when its option is off.
        scene->sceneUi = sceneUi;
        scene->cameraButton = cameraButton;
        scene->moneyFrames = moneyFrames;
        scene->SetUiActive(true);
    }
    return sceneUi;
}

}  // namespace LocalApplication
