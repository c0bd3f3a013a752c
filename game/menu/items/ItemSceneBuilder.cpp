#include "game/menu/items/ItemSceneBuilder.h"

namespace LocalApplication {

void ItemSceneBuilder::Build() {}
void ItemSceneBuilder::Register() {}

}  // namespace LocalApplication
