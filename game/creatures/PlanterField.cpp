#include "game/creatures/PlanterField.h"

#include "game/creatures/Planter.h"

namespace LocalApplication {

int PlanterField::fieldId() const {
    const Planter* owner = planter.get();
    return owner ? FieldIdOf(owner->placeId(), localId) : FieldIdOf(-1, localId);
}
engine::Transform* PlanterField::CharaParent() const {
    const Planter* owner = planter.get();
    return owner ? owner->CharaParent() : nullptr;
}
void PlanterField::Init() { Field::Init(); }
bool PlanterField::canSowing() const {
    const Planter* owner = planter.get();
    return owner && owner->canSowing();
}
engine::GameObject* PlanterField::GetEmptyMark() { return nullptr; }
void PlanterField::EntryChara() { Field::EntryChara(); }
void PlanterField::EntryChara(engine::TimeSpan elapsed) { Field::EntryChara(elapsed); }
void PlanterField::SetFieldPosition(engine::Vector3 localPosition) { transform()->SetLocalPosition(localPosition); }
void PlanterField::Remove() {}
bool PlanterField::canMove() const { return true; }
engine::Task<void> PlanterField::EntryAfterDrag(bool, engine::TimeSpan) { co_return; }

}  // namespace LocalApplication
