#include "game/creatures/Field.h"

#include "game/creatures/NormalChara.h"

namespace LocalApplication {

engine::Ref<Field> Field::currentField;
int Field::seedId = -1;

int Field::fieldId() const { return transform()->GetSiblingIndex(); }
engine::Vector3 Field::fieldPosition() const { return transform()->position(); }
void Field::Init() {}
bool Field::CharaTakeDown(NormalChara* target) { return FieldBase::CharaTakeDown(target); }
void Field::RemoveChara() { FieldBase::RemoveChara(); }
engine::SpriteRenderer* Field::renderer() const { return GetComponent<engine::SpriteRenderer>(); }
engine::GameObject* Field::GetEmptyMark() { return nullptr; }
void Field::EntryChara() {}
void Field::EntryChara(engine::TimeSpan) {}
void Field::OnStartTouch() {}
void Field::OnShortTouch() {}
void Field::Sowing() {}
void Field::ReserveChara(bool) {}
engine::Task<void> Field::EntryCharaAsync(engine::TimeSpan) { co_return; }
bool Field::CanComeChara() { return false; }
FieldBase::CharaHashPtr Field::ChoiceHedgehog() { return nullptr; }
void Field::SetChara(const CharaHashPtr&, bool) {}
void Field::SetChara(const CharaHashPtr&, engine::TimeSpan) {}
bool Field::SetFreeChara() { return false; }
void Field::CheckEmptyMark(bool) {}
engine::Task<void> Field::CheckLostCharaAsync() { co_return; }
engine::Task<void> Field::CheckCharaAsync() { co_return; }
engine::TimeSpan Field::SowingDelay() { return engine::TimeSpan::Zero(); }
void Field::ShowGround() {}
void Field::HideRenderer() {}
void Field::Entry(const engine::TimeSpan*) {}

}  // namespace LocalApplication
