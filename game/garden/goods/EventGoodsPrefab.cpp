#include "game/garden/goods/EventGoodsPrefab.h"

#include "engine/assets/TemplateRegistry.h"

namespace LocalApplication {

engine::GameObject* EventGoodsPrefab::Create(engine::Transform* parent) {
    return engine::GameObject::Create(kName, parent);
}

void EventGoodsPrefab::Register() { engine::TemplateRegistry::Register(kName, &EventGoodsPrefab::Create); }

}  // namespace LocalApplication
