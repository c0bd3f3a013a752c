#include "game/creatures/Planter.h"

#include "game/creatures/PlanterField.h"

namespace LocalApplication {

bool Planter::canSowing() const { return false; }
void Planter::Init() {}
PlanterField* Planter::GetHitField() { return nullptr; }
int Planter::FieldIndexAt(float, int) { return 0; }
void Planter::OnStartTouch() {}
void Planter::OnShortTouch() {}
engine::Task<void> Planter::CheckPositionAsync() { co_return; }
bool Planter::canMove() const { return false; }
void Planter::ChangePlace(IGoodsPlace* place, PlaceType placeType) { GoodsChangePlace(place, placeType); }
void Planter::Remove() { GoodsRemove(); }
void Planter::RemovePlanter() {}

}  // namespace LocalApplication
