#include "game/care/PreviewFlower.h"

namespace LocalApplication {

void PreviewFlower::Care(const ICareMenu*) {}
void PreviewFlower::CutTween() {}
void PreviewFlower::SetSprite(const std::shared_ptr<engine::Sprite>&) {}

}  // namespace LocalApplication
