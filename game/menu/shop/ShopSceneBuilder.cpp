/*
 * Assembles the shop out of engine objects and hands the parts the scene needs later to a
 * ShopScene controller. Registering ties the build function to the scene loader and gives the menu
 * a way in, so building runs when the scene loads. The controller is made first because the
 * helpers store their cameras' canvas, keeper, window and tabs in its fields. Touches flow back
 * through callbacks that hold the controller by Ref and do nothing once it is gone.
 */
#include "game/menu/shop/ShopSceneBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/CameraUtil.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/anim/CharaFigure.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/menu/shop/ShopContentPrefab.h"
#include "game/menu/shop/ShopScene.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

namespace {

// Used twice: the cameras stand this far in front of z = 0, and the background canvas lies this
// far from its camera, which puts it at the keeper's depth. Changing only one of the two uses
// would part them.
constexpr float kCameraDistance = 10.0f;
// Half the reference canvas's height at the canvas scale the keeper is drawn
// for (0.0375 world units a canvas unit).
constexpr float kOrthographicSize = CanvasPrefab::kReferenceHeight * 0.0375f / 2.0f;
// The keeper's figure is about 9 by 11 units around its origin.
constexpr engine::Vector3 kStaffTouchSize{9.0f, 11.0f, 1.0f};

// Both cameras get the same position and orthographic size, so the background and the keeper share
// one scale. They differ in depth, which sets the drawing order, in what they clear and in the
// layers they draw.
engine::Camera* MakeCamera(const char* name, float depth, engine::CameraClearFlags clear, int cullingMask) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetClearFlags(clear);
    camera->SetBackgroundColor(engine::Color::white());
    camera->SetCullingMask(cullingMask);
    camera->SetOrthographicSize(kOrthographicSize);
    return camera;
}

// The background's canvas draws right after its own camera, before the main
// camera draws the keeper over it: canvases draw after their camera, and the
// main canvas after every camera.
void BuildBackground(ShopScene* scene) {
    // Depth -1 puts this camera before the main one at 0. Its culling mask of 0 selects no layer,
    // so it draws no scene objects itself: it clears the screen to white and carries the canvas.
    engine::Camera* camera = MakeCamera("BackgroundCamera", -1.0f, engine::CameraClearFlags::SolidColor, 0);
    engine::GameObject* canvasObject =
        CanvasPrefab::Create("CameraCanvas", nullptr, engine::RenderMode::ScreenSpaceCamera, PrefabLayers::UI);
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(kCameraDistance);
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(canvasObject->transform());
    scene->cameraCanvas = canvasRect;

    engine::RectTransform* back = UiPrefabParts::Stretched("Background", canvasObject->transform());
    auto* image = back->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite("bg_shop_03"));
    // The picture fills the canvas, so as a raycast target it could take touches meant for the
    // keeper.
    image->SetRaycastTarget(false);
    scene->background = image;
}

void BuildStaff(ShopScene* scene) {
    // Clearing depth alone keeps the background's colours on screen under the keeper; a solid
    // clear here would wipe them. The mask has every bit set but that of the UI layer.
    engine::Camera* camera =
        MakeCamera("Main Camera", 0.0f, engine::CameraClearFlags::Depth, ~(1 << PrefabLayers::UI));
    camera->gameObject()->SetTag(CameraUtil::kMainCameraTag);

    engine::GameObject* staff = engine::GameObject::Create("Staff");
    auto* anime = staff->AddComponent<AnimeController>();
    CharaFigure::Create(ShopSceneBuilder::kStaffFigure, staff->transform());
    auto* collider = staff->AddComponent<engine::BoxCollider>();
    collider->SetSize(kStaffTouchSize);
    auto* touch = staff->AddComponent<TouchTrigger>();
    // The callback may outlive the scene object, so it holds a Ref, which reads as null after
    // destruction, and tests it on each touch.
    const engine::Ref<ShopScene> self(scene);
    touch->AddShortTouch([self] {
        if (ShopScene* shop = self.get()) shop->TouchStaff();
    });
    scene->staff = anime;
}

void BuildWindow(ShopScene* scene, engine::Transform* ui) {
    // The pairs are insets from the parent's lower left and upper right corners. In a parent 1000
    // units high the window is 1000 - 130 - 378 = 492 high.
    engine::RectTransform* window = UiPrefabParts::Stretched(
        "Window", ui, {ShopSceneBuilder::kMargin, ShopSceneBuilder::kWindowBottom},
        {ShopSceneBuilder::kMargin, ShopSceneBuilder::kWindowTop});
    auto* frame = window->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(ShopSceneBuilder::kWindowSprite));
    // Slicing stretches the middle of the sprite and leaves its corners unscaled, whatever size
    // the window takes.
    frame->SetType(engine::Image::Type::Sliced);
    frame->SetRaycastTarget(false);
    scene->window = window;
}

// The three tabs below the window, all off: the scene's start switches its
// tab on. The group forces one on only after that.
void BuildToggles(ShopScene* scene, engine::Transform* ui) {
    engine::RectTransform* row = UiPrefabParts::Placed("Tabs", ui, {0.5f, 0.0f}, {0.0f, 0.0f});
    row->SetAnchoredPosition({0.0f, 0.0f});
    auto* group = row->gameObject()->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    // The order is the tab numbering: each toggle is appended to the scene's list in this order,
    // and the lesson looks a tab up there by number. The array needs at least TabCount names, or
    // the loop reads past its end.
    const char* names[] = {ShopScene::ItemBuyToggleName, ShopScene::GoodsToggleName, ShopScene::SellToggleName};
    const engine::Ref<ShopScene> self(scene);
    for (int i = 0; i < ShopScene::TabCount; ++i) {
        std::shared_ptr<engine::Sprite> sprite =
            ResourceManager::GetLocalizedSprite(ShopScene::TabSprite(names[i], false));
        // A missing sprite still gives a tab of usable size, so the row keeps its layout and the
        // tab can be touched.
        const engine::Vector2 size = sprite ? engine::Vector2(sprite->rect().width, sprite->rect().height)
                                            : engine::Vector2(200.0f, 96.0f);
        engine::RectTransform* rt = UiPrefabParts::Placed(names[i], row, {0.5f, 0.5f}, size);
        // Subtracting 1 centres three tabs: x is -230, 0 and 230. With the fallback height of 96,
        // y is 20 + 48 = 68, so a centred tab spans 20 to 116 and stays under the window's lower
        // edge at 130.
        rt->SetAnchoredPosition(
            {ShopSceneBuilder::kTabSpacing * static_cast<float>(i - 1), ShopSceneBuilder::kMargin + size.y / 2.0f});
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        auto* localizer = rt->gameObject()->AddComponent<ImageLocalizer>();
        localizer->SetImage(image);
        auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
        toggle->SetTargetGraphic(image);
        // The on and off pictures show the state; the open tab is not
        // interactable and must not be dimmed for it.
        toggle->SetTransition(engine::Selectable::Transition::None);
        toggle->SetGroup(group);
        const engine::Ref<engine::Toggle> ref(toggle);
        // The new value is dropped, so Click is called for a tab going off as well as for one
        // going on, and gets only the toggle to tell them apart.
        toggle->onValueChanged().Add([self, ref](bool) {
            if (ShopScene* shop = self.get()) shop->Click(ref.get());
        });
        scene->toggles.emplace_back(toggle);
    }
}

void BuildBackButton(ShopScene* scene, engine::Transform* ui) {
    auto back = std::make_shared<ButtonBuilder>();
    // The shop's lesson finds the button by this exact name to put its spotlight on it; under
    // another name the lesson ends without that hint.
    back->SetName("BackButton");
    back->SetImage(ShopSceneBuilder::kBackSprite);
    back->SetSizeBySprite();
    back->SetParent(ui);
    back->SetAnchor(0.0f, 1.0f);
    back->SetPivot(0.0f, 1.0f);
    // Anchor and pivot are both the upper left corner, so the offset runs right and down: 20 in
    // from each edge.
    back->SetPosition(ShopSceneBuilder::kMargin, -ShopSceneBuilder::kMargin);
    // Back plays its own cancel sound.
    back->NoSound();
    const engine::Ref<ShopScene> self(scene);
    back->SetAction([self] {
        if (ShopScene* shop = self.get()) shop->Back();
    });
    back->Show();
}

void BuildMoneyFrames(engine::Transform* ui) {
    engine::GameObject* frames = Util::Instantiate(PrefabId::MoneyFrames, ui);
    auto* rt = frames ? dynamic_cast<engine::RectTransform*>(frames->transform()) : nullptr;
    // Without the prefab, or with a root that is no RectTransform, the frames are left unplaced
    // and the rest of the shop still stands.
    if (!rt) return;
    rt->SetAnchorMin({1.0f, 1.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetPivot({1.0f, 1.0f});
    rt->SetAnchoredPosition({-ShopSceneBuilder::kMargin, -ShopSceneBuilder::kMargin});
}

}  // namespace

void ShopSceneBuilder::Build() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<ShopScene>("ShopScene");
    SceneObjects::CreateEventSystem();
    BuildBackground(scene);
    BuildStaff(scene);
    // With no main canvas there is nowhere to put the window, tabs and buttons, but the background
    // and keeper above are already built.
    if (!canvas) return;
    engine::Transform* ui = UIBuilder::defaultParent();
    BuildWindow(scene, ui);
    BuildToggles(scene, ui);
    BuildBackButton(scene, ui);
    BuildMoneyFrames(ui);
}

void ShopSceneBuilder::Register() {
    engine::SceneManager::Register(StagioScene::Shop, &ShopSceneBuilder::Build);
    ShopContentPrefab::Register();
    MenuServices::openShop = [](int tab) {
        // The tab travels in a static because the controller does not exist until the scene is
        // built, so it must be set before the load starts.
        ShopScene::StartTab = tab;
        SceneLoader::LoadScene(StagioScene::Shop, ShopScene::FadeTime);
    };
}

}  // namespace LocalApplication
