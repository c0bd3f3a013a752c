#include "game/creatures/body/CharaBodyPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/creatures/body/CharaFigure.h"

namespace LocalApplication {

engine::GameObject* CharaBodyPrefab::CreateNormal(engine::Transform* parent) {
    return CharaFigure::Create(NormalBody, parent);
}

std::string CharaBodyPrefab::EventBodyName(int animeId) { return "chara" + std::to_string(animeId); }

void CharaBodyPrefab::Register() {
    engine::TemplateRegistry::Register(NormalBody, &CharaBodyPrefab::CreateNormal);
    for (int id = 0; id < EventBodyCount; ++id) {
        const std::string name = EventBodyName(id);
        engine::TemplateRegistry::Register(name, [name](engine::Transform* parent) {
            return CharaFigure::Create(name, parent);
        });
    }
}

}  // namespace LocalApplication
