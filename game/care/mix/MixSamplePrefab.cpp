#include "game/care/mix/MixSamplePrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/care/mix/MixSample.h"
#include "game/core/PrefabId.h"

namespace LocalApplication {

engine::GameObject* MixSamplePrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(PrefabId::MixSample, parent);
    root->AddComponent<MixSample>();
    return root;
}

void MixSamplePrefab::Register() { engine::TemplateRegistry::Register(PrefabId::MixSample, &MixSamplePrefab::Create); }

}  // namespace LocalApplication
