/*
 * Creates the objects of the Share scene and wires them into its ShareScene controller. Register
 * hands Build to the scene manager, so it has to run before the scene is loaded. Build makes the
 * controller first and fills its Refs as it goes: camera, creature and photo rig, then the
 * interface, where the wrapping panel and the controller end up with one shared preview image. The
 * textures are not joined here; ShareScene::Start does that with the Refs set by Build.
 */
#include "game/share/send/ShareSceneBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/care/CarePreview.h"
#include "game/care/CareViewParts.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/share/gift/preview/PresentPreview.h"
#include "game/share/send/ShareHistoryContentPrefab.h"
#include "game/share/send/SharePhoto.h"
#include "game/share/send/ShareScene.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication::ShareSceneBuilder {
namespace {

// The preview image: the gift picture's 4:3, at the top of the screen,
// below the row of the back and history buttons.
constexpr engine::Vector2 kImageSize{600.0f, 450.0f};
// Clears the button row, which ends at kButtonTop + kButtonBox = 5 + 90 = 95, by 5 units.
constexpr float kImageTop = 100.0f;
constexpr float kButtonTop = 5.0f;
constexpr float kButtonBox = 90.0f;
constexpr float kCameraDistance = 10.0f;
constexpr float kOrthographicSize = 3.0f;
constexpr float kCharaScale = 1.4f;
constexpr float kCharaY = -1.2f;

engine::Camera* BuildCamera() {
    engine::GameObject* go = engine::GameObject::Create("ShareCamera");
    // Moved back along z so that the creature, which stands at z = 0, is in front of the camera.
    go->transform()->SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetDepth(0.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Clear, so the gift picture's background shows through.
    camera->SetBackgroundColor(engine::Color::clear());
    // A mask of everything except four layers; PhotoLayer 12, for example, clears bit 12 (4096).
    // The UI has to stay out because it shows this camera's texture and would otherwise appear
    // inside its own picture, and the gift picture is taken from the same view.
    camera->SetCullingMask(~((1 << PrefabLayers::UI) | (1 << PrefabLayers::Offscreen) | (1 << SharePhoto::PhotoLayer) |
                             (1 << PresentPreview::PreviewLayer)));
    camera->SetOrthographicSize(kOrthographicSize);
    return camera;
}

// Without a wrapping panel the scene still shows its camera's view.
engine::RawImage* BuildOwnImage(engine::Transform* ui) {
    engine::RectTransform* area = UiPrefabParts::Placed("PreviewImage", ui, {0.5f, 1.0f}, kImageSize);
    // With anchor and pivot both at the top centre, the offset is the distance between the top
    // edges: the image reaches from 100 to 550 units below the top of its parent.
    area->SetPivot({0.5f, 1.0f});
    area->SetAnchoredPosition({0.0f, -kImageTop});
    auto* image = area->gameObject()->AddComponent<engine::RawImage>();
    // The picture takes no taps, so it does not block controls behind it.
    image->SetRaycastTarget(false);
    return image;
}

void BuildReverseToggle(ShareScene* scene) {
    engine::RawImage* image = scene->image.get();
    // Without an image there is no toggle, and NameSelect then treats the gift as not reversed.
    if (!image) return;
    const engine::Ref<ShareScene> self(scene);
    scene->reverseToggle = CareViewParts::SceneToggle(
        "ReverseToggle", kReverseSprite, false, image->transform(), {1.0f, 0.0f}, {-60.0f, 60.0f}, false,
        [self](bool, engine::Toggle*) {
            if (ShareScene* s = self.get())
                if (CarePreview* preview = s->chara.get()) preview->Reverse();
        });
}

void BuildButtons(ShareScene* scene, engine::Transform* ui) {
    const engine::Ref<ShareScene> self(scene);
    // Positions are box centres: y is -5 - 45 = -50, and x is 45 + 20 = 65 in from either side,
    // which leaves a margin of 20 beside each button.
    const float y = -kButtonTop - kButtonBox / 2.0f;
    CareViewParts::SceneButton("BackButton", kBackSprite, ui, {0.0f, 1.0f}, {kButtonBox / 2.0f + 20.0f, y}, true, [self] {
        if (ShareScene* s = self.get()) s->Back();
    });
    CareViewParts::SceneButton("HistoryButton", kHistorySprite, ui, {1.0f, 1.0f}, {-kButtonBox / 2.0f - 20.0f, y}, true,
                               [self] {
                                   if (ShareScene* s = self.get()) s->OpenHistory();
                               });
}

}  // namespace

void Build() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    // Made before the parts, since the code below stores them in its fields and the button
    // callbacks refer to it.
    auto* scene = SceneObjects::CreateController<ShareScene>("ShareScene");
    SceneObjects::CreateEventSystem();
    scene->mainCamera = BuildCamera();

    engine::GameObject* world = engine::GameObject::Create("ShareWorld");
    engine::GameObject* anchor = engine::GameObject::Create("Chara", world);
    anchor->transform()->SetLocalPosition({0.0f, kCharaY, 0.0f});
    // The anchor's scale multiplies the preview's own kScale set below, so changing kCharaScale
    // resizes the creature in this scene alone.
    anchor->transform()->SetLocalScale({kCharaScale, kCharaScale, kCharaScale});
    CarePreview* preview = CarePreview::Create(anchor->transform());
    preview->transform()->SetLocalScale(engine::Vector3::one() * NormalCharaPrefab::kScale);
    scene->chara = preview;
    scene->photo = SharePhoto::Create(nullptr);

    engine::Transform* ui = UIBuilder::defaultParent();
    // Without a canvas or a parent for the interface, the scene keeps its camera, creature and rig
    // but gets no panel or buttons.
    if (!canvas || !ui) return;
    engine::RectTransform* back = UiPrefabParts::Stretched("Background", canvas->transform());
    // First among its siblings, so it is drawn behind the rest of the canvas.
    back->SetAsFirstSibling();
    auto* backImage = back->gameObject()->AddComponent<engine::Image>();
    backImage->SetSprite(ResourceManager::GetSprite(kBackgroundSprite));
    backImage->SetRaycastTarget(false);

    // The panel's picture is the scene's view: its camera image over the
    // background paper.
    engine::RectTransform* panelArea = CareViewParts::Area("WrappingArea", ui, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The group sits on the area around the whole panel, so Start can lock all of it at once for a
    // resend.
    scene->wrappingGroup = panelArea->gameObject()->AddComponent<engine::CanvasGroup>();
    Wrapping* wrapping = WrappingLayout::Build(panelArea, world->transform());
    scene->wrapping = wrapping;
    // Either way the controller and the panel share one image. If the panel brought none, it
    // receives the scene's own, and Start then sets the texture just once.
    if (wrapping && wrapping->cameraImage) {
        scene->image = wrapping->cameraImage;
    } else {
        scene->image = BuildOwnImage(ui);
        if (wrapping) wrapping->cameraImage = scene->image;
    }
    // Comes after the image has been chosen, because the toggle is placed as its child.
    BuildReverseToggle(scene);
    BuildButtons(scene, ui);
}

void Register() {
    engine::SceneManager::Register(StagioScene::Share, &ShareSceneBuilder::Build);
    ShareHistoryContentPrefab::Register();
}

}  // namespace LocalApplication::ShareSceneBuilder
