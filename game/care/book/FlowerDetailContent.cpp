#include "game/care/book/FlowerDetailContent.h"

namespace LocalApplication {

void FlowerDetailContent::Init(const IIllustrationOds*) {}
void FlowerDetailContent::ChangeContent() {}
void FlowerDetailContent::SetColorData(bool) {}
void FlowerDetailContent::SelectColor(FlowerColor, engine::RectTransform*) {}
engine::Task<void> FlowerDetailContent::CheckNewAsync() { co_return; }
void FlowerDetailContent::CancelTask() {}
engine::Vector2 FlowerDetailContent::ButtonPosition(int, int) { return {}; }
int FlowerDetailContent::StarCount(int rarity) { return rarity + 1; }
void FlowerDetailContent::OnDestroy() {}
void FlowerDetailContent::MakeColorButtons() {}
void FlowerDetailContent::SetStars() {}

}  // namespace LocalApplication
