#include "game/creatures/NormalChara.h"

namespace LocalApplication {

void NormalChara::Init(CharaHashPtr charaHash, FieldBase* field, bool isEntry) {
    (void)isEntry;
    hash_ = std::move(charaHash);
    SetField(field);
}

void NormalChara::Init(CharaHashPtr charaHash, FieldBase* field, engine::TimeSpan time) {
    (void)time;
    hash_ = std::move(charaHash);
    SetField(field);
}

void NormalChara::InitWandering(std::shared_ptr<Save::CharaHash> charaHash, engine::Vector3 pos) {
    (void)pos;
    hash_ = std::move(charaHash);
}

void NormalChara::StartWandering() {}
void NormalChara::WanderingMove(int percent) { (void)percent; }

bool NormalChara::GetWanderingPos(engine::Vector3& pos) {
    pos = {};
    return false;
}

void NormalChara::CheckWanderingPos() {}
void NormalChara::MoveToField(Field* field) { (void)field; }
void NormalChara::MoveToField(bool run, Action callback) { MoveToFieldCore(run, std::move(callback)); }
void NormalChara::MoveToFieldCore(bool run, Action callback) {
    (void)run;
    if (callback) callback();
}

engine::Task<void> NormalChara::JumpAsync(engine::Vector3 position, bool run, Action callback) {
    (void)position;
    MoveToFieldCore(run, std::move(callback));
    co_return;
}

engine::Task<void> NormalChara::SearchEmptyFieldAsync() { co_return; }
bool NormalChara::SearchEmptyField() { return false; }
Field* NormalChara::GetEmptyField() { return nullptr; }
void NormalChara::OrganizePosition(bool isExpandGarden) { (void)isExpandGarden; }
void NormalChara::ReturnToField() {}
void NormalChara::SetEmptyField() {}

// Filled in once the fields land.
void NormalChara::SetField(FieldBase* field) { (void)field; }

int NormalChara::fieldId() const { return -2147483647 - 1; }
bool NormalChara::NoPlant() const { return true; }
IField* NormalChara::field() const { return nullptr; }

void NormalChara::PlayMogumoguAnime(Action action) {
    if (action) action();
}

engine::Task<void> NormalChara::SetTutorialFlowerAsync() { co_return; }

engine::Bounds NormalChara::rendererBounds() const { return {}; }
void NormalChara::CreateDetail() {}
void NormalChara::OnDestroy() {}
void NormalChara::OnWanderingReport(bool busyOrWalking) { (void)busyOrWalking; }
void NormalChara::SeatOnField() {}

}  // namespace LocalApplication
