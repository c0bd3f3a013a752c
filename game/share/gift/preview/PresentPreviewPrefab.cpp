/*
 * Builds the gift preview's small world in code and registers it by name with the template
 * registry. Create makes the root with a switched-off camera, a hidden parcel slot and a creature
 * figure, then hands the three to a PresentPreview component on the root. The parcels are
 * templates of their own, built on demand by CreateWrapping from figure data whose textures are
 * looked up in two bundles.
 */
#include "game/share/gift/preview/PresentPreviewPrefab.h"

#include "engine/anim/AnimPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AssetBundleId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/anim/CharaFigure.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/data/master/WrappingOds.h"
#include "game/share/gift/preview/PresentPreview.h"

namespace LocalApplication {

engine::GameObject* PresentPreviewPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(PresentPreview::TemplateName, parent);
    root->transform()->SetLocalPosition(Origin);

    engine::GameObject* cameraObject = engine::GameObject::Create("PreviewCamera", root->transform());
    // The view is centred on y = 8.5 + 2.1 = 10.6 and reaches 2.3 either way, so it spans 8.3 to
    // 12.9 and the floor lies 0.2 above its lower edge.
    cameraObject->transform()->SetLocalPosition({0.0f, CameraY, CameraZ});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Off until a window gives it its picture: a camera without a target
    // would draw onto the screen.
    camera->SetEnabled(false);
    camera->SetCullingMask(1 << PresentPreview::PreviewLayer);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    camera->SetOrthographicSize(CameraSize);

    engine::GameObject* wrapping = engine::GameObject::Create("WrappingAnime", root->transform());
    wrapping->transform()->SetLocalScale({WrappingScale, WrappingScale, 1.0f});
    auto* wrappingAnime = wrapping->AddComponent<AnimeController>();
    wrapping->SetActive(false);

    engine::GameObject* chara = engine::GameObject::Create("CharaAnime", root->transform());
    chara->transform()->SetLocalPosition({0.0f, FloorY, 0.0f});
    chara->transform()->SetLocalScale({CharaScale, CharaScale, CharaScale});
    // The body is the first child: its back locator is its child 1.
    CharaBodyPrefab::CreateNormal(chara->transform());
    auto* charaAnime = chara->AddComponent<AnimeController>();

    auto* preview = root->AddComponent<PresentPreview>();
    preview->wrappingAnime = wrappingAnime;
    preview->charaAnime = charaAnime;
    preview->previewCamera = camera;
    // Comes last, when the camera and both figures hang under the root: the camera's mask takes
    // layer 13 alone and would miss a part left on another layer.
    Util::SetLayer(root, PresentPreview::PreviewLayer);
    return root;
}

engine::GameObject* PresentPreviewPrefab::CreateWrapping(const std::string& name, engine::Transform* parent) {
    // Loaded before the object is made, so a missing figure leaves nothing half-built under the
    // parent.
    const auto data = CharaFigure::Load(name);
    if (!data) return nullptr;
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->AddComponent<engine::AnimPlayer>()->SetData(data, [](const std::string& texture) {
        // The wrapping bundle is asked first and so wins when both bundles hold the name; a
        // texture in neither stays null.
        std::shared_ptr<engine::Texture2D> found = ResourceManager::GetTexture(AssetBundleId::WrappingTexture, texture);
        if (!found) found = ResourceManager::GetTexture(AssetBundleId::CharaTexture, texture);
        return std::static_pointer_cast<engine::Texture>(found);
    });
    return root;
}

void PresentPreviewPrefab::Register() {
    engine::TemplateRegistry::Register(PresentPreview::TemplateName, &PresentPreviewPrefab::Create);
    for (int anime = 0; anime < WrappingOds::StyleCount; ++anime) {
        const std::string name = WrappingOds::TemplateName(anime);
        // The name is captured by value because the registered function runs after this loop's
        // string is gone.
        engine::TemplateRegistry::Register(name, [name](engine::Transform* parent) { return CreateWrapping(name, parent); });
    }
}

}  // namespace LocalApplication
