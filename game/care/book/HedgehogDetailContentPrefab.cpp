#include "game/care/book/HedgehogDetailContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/HedgehogDetailContent.h"

namespace LocalApplication {

engine::GameObject* HedgehogDetailContentPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    root->AddComponent<HedgehogDetailContent>();
    return root;
}

void HedgehogDetailContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &HedgehogDetailContentPrefab::Create); }

}  // namespace LocalApplication
