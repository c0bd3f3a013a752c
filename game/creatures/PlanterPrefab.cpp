/*
 * Builds the planter template from the common goods parts and wires up the press. The short tap
 * needs no wiring here, because Planter overrides that handler of its base class, while
 * OnStartTouch is its own method.
 */
#include "game/creatures/PlanterPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Ref.h"
#include "game/creatures/Planter.h"
#include "game/garden/goods/GoodsPrefab.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {

engine::GameObject* PlanterPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    auto* planter = root->AddComponent<Planter>();
    GoodsPrefab::Build(root, planter);
    // The handler holds a Ref and tests it before the call, so a press that arrives after the
    // planter is gone does nothing.
    const engine::Ref<Planter> self(planter);
    if (auto* touch = root->GetComponent<TouchTrigger>()) {
        touch->AddStartTouch([self] {
            if (self) self->OnStartTouch();
        });
    }
    return root;
}

void PlanterPrefab::Register() { engine::TemplateRegistry::Register(kName, &PlanterPrefab::Create); }

}  // namespace LocalApplication
