/*
 * Builds the effect object in code and registers that builder under the template's id, so the
 * effect can be made by id.
 */
#include "game/creatures/body/EffectPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/core/PrefabId.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/anim/CharaFigure.h"

namespace LocalApplication {

engine::GameObject* EffectPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(PrefabId::Effect, parent);
    // Without its figure the effect is an empty object: nothing shows.
    CharaFigure::Create(Figure, root->transform());
    // The figure is created first so that it is already below the root when Init runs.
    root->AddComponent<AnimeController>()->Init();
    return root;
}

void EffectPrefab::Register() { engine::TemplateRegistry::Register(PrefabId::Effect, &EffectPrefab::Create); }

}  // namespace LocalApplication
