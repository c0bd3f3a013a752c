#include "game/menu/rewards/LoginBonusPanelPrefab.h"

#include "engine/assets/TemplateRegistry.h"

namespace LocalApplication {

engine::GameObject* LoginBonusPanelPrefab::Create(engine::Transform*) { return nullptr; }

void LoginBonusPanelPrefab::Register() { engine::TemplateRegistry::Register(kName, &LoginBonusPanelPrefab::Create); }

}  // namespace LocalApplication
