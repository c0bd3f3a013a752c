#include "game/care/mix/MixSamplePrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/care/mix/MixSample.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/DepthSorting.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {
namespace {

constexpr const char* kKeepMark = "KeepMark";
constexpr const char* kKeepSprite = "icon_keep";
// On the back, clear of the arrow over the head, in figure units.
constexpr engine::Vector3 kKeepMarkPosition{40.0f, 80.0f, 0.0f};
constexpr int kKeepMarkOrder = 100;
// About a third of the body's width.
constexpr float kKeepIconScale = 0.3f;

}  // namespace

engine::GameObject* MixSamplePrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(PrefabId::MixSample, parent);
    // Sized and turned like a garden creature, so the samples stand on the
    // same stage and walk the same ground.
    root->transform()->SetLocalScale(engine::Vector3::one() * NormalCharaPrefab::kScale);
    root->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    auto* sorting = root->AddComponent<engine::SortingGroup>();
    root->AddComponent<DepthSorting>()->group = sorting;
    if (const engine::Object::Template body = engine::TemplateRegistry::Find(NormalCharaPrefab::kBodyTemplate))
        body(root->transform());

    // The keep mark counts in UI-sized units: the sample flips it with its
    // own facing (scale +-100), so it is drawn at a hundredth.
    engine::GameObject* mark = engine::GameObject::Create(kKeepMark, root->transform());
    mark->transform()->SetLocalPosition(kKeepMarkPosition);
    mark->transform()->SetLocalScale({100.0f, 100.0f, 1.0f});
    engine::GameObject* icon = engine::GameObject::Create("Icon", mark->transform());
    icon->transform()->SetLocalScale(engine::Vector3::one() * kKeepIconScale);
    auto* markRenderer = icon->AddComponent<engine::SpriteRenderer>();
    markRenderer->SetSprite(ResourceManager::GetSprite(kKeepSprite));
    markRenderer->SetSortingOrder(kKeepMarkOrder);
    // Shown by the sample only while its look is kept.
    mark->SetActive(false);

    auto* sample = root->AddComponent<MixSample>();
    sample->anime = root->AddComponent<AnimeController>();
    sample->collider = root->AddComponent<engine::BoxCollider>();
    sample->mover = root->AddComponent<CharaMover>();
    sample->keepMark = mark;
    root->AddComponent<TouchTrigger>();
    return root;
}

void MixSamplePrefab::Register() { engine::TemplateRegistry::Register(PrefabId::MixSample, &MixSamplePrefab::Create); }

}  // namespace LocalApplication
