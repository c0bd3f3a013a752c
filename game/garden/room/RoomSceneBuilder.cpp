/*
 * Puts the Room scene together in code and registers it, so that loading the scene runs Build.
 * Build makes the controller first, then the camera, the stage's shared UI, the background and the
 * room's own objects, and stores these in the controller's references for RoomScene to use. Button
 * callbacks hold a checked reference to the scene and only call its actions, so the rules about
 * when a tap counts stay in RoomScene. The feed box and the plus button start hidden, as the save
 * decides which of them appears.
 */
#include "game/garden/room/RoomSceneBuilder.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/scenes/TitleScene.h"
#include "game/garden/garden/GardenSceneBuilder.h"
#include "game/garden/room/RoomScene.h"
#include "game/garden/scenery/RoomBackgroundBuilder.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

constexpr const char* kLeftSprite = "left";
constexpr const char* kRightSprite = "right";
constexpr const char* kGardenSprite = "home_btn_garden";
constexpr const char* kPlusSprite = "plus2";
// Above the floor, the wall and the parts.
constexpr int kPlusSortingOrder = 1000;

// A button of the room's UI at an anchor of its parent, pivoted on the same
// point, sized by its sprite. Silent: the scene's actions play the choose
// sound once they are taken (not while a scene loads).
engine::GameObject* SceneButton(const char* name, const char* sprite, engine::Transform* parent,
                                engine::Vector2 anchor, engine::Vector2 position, std::function<void()> action) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(name);
    button->SetImage(sprite);
    button->SetSizeBySprite();
    button->SetParent(parent);
    // With anchor and pivot on the same point, the position is the gap to that edge: at {1, 0.5}
    // an x of -16 keeps the whole button 16 inside the right edge, whatever the sprite's width.
    button->SetAnchor(anchor);
    button->SetPivot(anchor);
    button->SetPosition(position);
    button->NoSound();
    button->SetAction(std::move(action));
    return button->Show();
}

// The plus button stands on the stage facing the camera: a tap brings a
// garden creature over.
engine::GameObject* BuildPlusButton(RoomScene* scene) {
    engine::GameObject* plus = engine::GameObject::Create("PlusButton");
    plus->transform()->SetRotation(engine::Quaternion::Euler({StageSceneParts::kCameraTilt, 0.0f, 0.0f}));
    auto* renderer = plus->AddComponent<engine::SpriteRenderer>();
    auto sprite = ResourceManager::GetSprite(kPlusSprite);
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(kPlusSortingOrder);
    // As large as the UI would show it; the help mark sizes itself from this.
    plus->transform()->SetLocalScale(UIUtil::SpriteScaleToUguiScale(sprite.get()));
    auto* collider = plus->AddComponent<engine::BoxCollider>();
    // The sprite's bounds and the box are both in local units, so the scale set above fits the two
    // alike. The sprite is flat, and 0.1 gives the box some depth.
    if (sprite) {
        const engine::Bounds bounds = sprite->bounds();
        collider->SetCenter(bounds.center);
        collider->SetSize({bounds.size().x, bounds.size().y, 0.1f});
    }
    engine::Ref<RoomScene> self(scene);
    plus->AddComponent<TouchTrigger>()->AddShortTouch([self] {
        if (!self) return;
        // Played here because SelectGardenChara has no sound of its own, unlike ChangeRoom and
        // GardenButton.
        SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
        self->SelectGardenChara();
    });
    // Stays off until SetPlusButton finds its use in an empty room; that call also moves it to the
    // creature's spot.
    plus->SetActive(false);
    return plus;
}

void BuildRoomUi(RoomScene* scene) {
    engine::Transform* ui = scene->sceneUi ? scene->sceneUi->transform() : nullptr;
    engine::Ref<RoomScene> self(scene);

    // Without the selector's template the room goes on without a tile, and RoomScene checks for
    // that before each use.
    if (engine::GameObject* tile = Util::Instantiate(PrefabId::RoomSelect, ui)) {
        scene->roomSelect = tile->GetComponent<RoomSelect>();
        if (auto* rt = dynamic_cast<engine::RectTransform*>(tile->transform())) {
            rt->SetAnchorMin({0.5f, 1.0f});
            rt->SetAnchorMax({0.5f, 1.0f});
            rt->SetPivot({0.5f, 1.0f});
            // Hangs from the middle of the top edge, 130 below it.
            rt->SetAnchoredPosition({0.0f, -130.0f});
        }
    }

    // One parent for both arrows, so Init can hide the pair with a single call when the player has
    // only one room.
    engine::GameObject* arrows = UIUtil::CreateEmpty("RoomChangeButtons", ui);
    if (!arrows) return;
    scene->roomChangeButtons = arrows;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(arrows->transform())) {
        // Stretched over the whole parent with no size of its own to add, so the arrows' anchors
        // at 0 and 1 meet the parent's left and right edges.
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
    }
    SceneButton("Left", kLeftSprite, arrows->transform(), {0.0f, 0.5f}, {16.0f, 0.0f}, [self] {
        if (self) self->ChangeRoom(-1);
    });
    SceneButton("Right", kRightSprite, arrows->transform(), {1.0f, 0.5f}, {-16.0f, 0.0f}, [self] {
        if (self) self->ChangeRoom(1);
    });

    // Where the garden keeps its door, at the same size.
    engine::GameObject* garden = SceneButton("GardenButton", kGardenSprite, ui, {0.0f, 0.0f},
                                             {GardenSceneBuilder::kMargin, GardenSceneBuilder::kMargin}, [self] {
                                                 if (self) self->GardenButton();
                                             });
    // Replaces the size taken from the sprite. The pivot is the lower left corner, so the button
    // grows up and to the right and its margins stay.
    UIUtil::SetUiSize(garden, GardenSceneBuilder::kButtonSize, GardenSceneBuilder::kButtonSize);
}

}  // namespace

// The order matters: the shared UI needs both the controller and the camera, and BuildRoomUi reads
// the controller's sceneUi, so it comes last.
void RoomSceneBuilder::Build() {
    Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<RoomScene>("RoomScene");
    SceneObjects::CreateEventSystem();
    CameraController* camera = StageSceneParts::BuildCamera();
    StageSceneParts::BuildSceneUi(scene, camera);
    RoomBackgroundBuilder::Build();

    // The creatures' feed box goes in this slot; the room moves and shows it.
    engine::GameObject* feedBox = engine::GameObject::Create("FeedBox");
    // Turned off before the creatures' side fills it, so an empty room doesn't show it;
    // ShowRoomChara turns it on.
    feedBox->SetActive(false);
    CreatureServices::setUpFeedBox(feedBox);
    scene->feedBox = feedBox;
    scene->plusButton = BuildPlusButton(scene);
    BuildRoomUi(scene);
}

void RoomSceneBuilder::Register() {
    engine::SceneManager::Register(StagioScene::Room, &RoomSceneBuilder::Build);
    // The rooms' camera is static and outlives every scene, so the title's reset has to clear it
    // by this call.
    TitleScene::AddCacheReset(&RoomScene::ResetCameraMove);
}

}  // namespace LocalApplication
