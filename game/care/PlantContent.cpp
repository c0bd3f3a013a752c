#include "game/care/PlantContent.h"

#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication {

const FlowerVariationOds* PlantContent::flower() const { return dynamic_cast<const FlowerVariationOds*>(key); }
engine::GameObject* PlantContent::panel() const { return nullptr; }
bool PlantContent::Fits(int, const HolePositions&, const std::vector<int>&) { return false; }
bool PlantContent::IsInteractable() { return false; }
void PlantContent::ShowFailedDialog() {}
bool PlantContent::CheckDrag() { return false; }
void PlantContent::EndDrag() {}
void PlantContent::SetFeed() {}

}  // namespace LocalApplication
