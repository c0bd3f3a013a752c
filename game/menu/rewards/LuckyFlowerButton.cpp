#include "game/menu/rewards/LuckyFlowerButton.h"

namespace LocalApplication {

engine::GameObject* LuckyFlowerButton::Create(engine::GameObject*) { return nullptr; }

}  // namespace LocalApplication
