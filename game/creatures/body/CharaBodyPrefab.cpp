/*
 * Registers the body templates, whose objects CharaFigure makes from the template's name. The
 * ordinary body then has its renderer's sorting order lowered, while the event bodies are returned
 * just as the figure comes.
 */
#include "game/creatures/body/CharaBodyPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/creatures/anim/CharaFigure.h"

namespace LocalApplication {

engine::GameObject* CharaBodyPrefab::CreateNormal(engine::Transform* parent) {
    engine::GameObject* body = CharaFigure::Create(NormalBody, parent);
    if (!body) return nullptr;
    if (auto* renderer = body->GetComponent<engine::MeshRenderer>()) renderer->SetSortingOrder(BodySortingOrder);
    return body;
}

std::string CharaBodyPrefab::EventBodyName(int animeId) { return "chara" + std::to_string(animeId); }

void CharaBodyPrefab::Register() {
    engine::TemplateRegistry::Register(NormalBody, &CharaBodyPrefab::CreateNormal);
    for (int id = 0; id < EventBodyCount; ++id) {
        const std::string name = EventBodyName(id);
        // The lambda keeps its own copy of the name, because the loop's string is gone when the
        // template is used later.
        engine::TemplateRegistry::Register(name, [name](engine::Transform* parent) {
            return CharaFigure::Create(name, parent);
        });
    }
}

}  // namespace LocalApplication
