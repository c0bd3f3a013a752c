#include "game/care/book/FlowerDetailContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/FlowerDetailContent.h"

namespace LocalApplication {

engine::GameObject* FlowerDetailContentPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    root->AddComponent<FlowerDetailContent>();
    return root;
}

void FlowerDetailContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &FlowerDetailContentPrefab::Create); }

}  // namespace LocalApplication
