#include "game/creatures/SeedContent.h"

namespace LocalApplication {

int SeedContent::SeedId() const { return -1; }
bool SeedContent::isOutSeasonSeed() const { return false; }
std::string SeedContent::CountText(int) { return InfinityText; }
SeedContent::EdgePan SeedContent::EdgePanAt(engine::Vector2, engine::Vector2 ) { return {}; }
void SeedContent::OnPointerDown(engine::PointerEventData&) {}
void SeedContent::OnPointerUp(engine::PointerEventData&) {}
void SeedContent::OnPointerExit(engine::PointerEventData&) {}
void SeedContent::Click() {}
engine::Task<void> SeedContent::Drag() { co_return; }
engine::Task<void> SeedContent::Finish() { co_return; }
void SeedContent::InitContent() {}
void SeedContent::ChangeContent() {}
void SeedContent::ShowCount(int) {}

}  // namespace LocalApplication
