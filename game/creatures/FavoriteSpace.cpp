#include "game/creatures/FavoriteSpace.h"

namespace LocalApplication {

void FavoriteSpace::Init() {}
void FavoriteSpace::SetSpacePosition(engine::Vector3 value) { position = value; }
void FavoriteSpace::SetActive(bool) {}
engine::Task<void> FavoriteSpace::CheckCharacter() { co_return; }

}  // namespace LocalApplication
