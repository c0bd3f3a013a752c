#include "game/creatures/body/CharaFlower.h"

namespace LocalApplication {

engine::SpriteRenderer* CharaFlower::spriteRenderer() { return renderer; }
CharacterBase* CharaFlower::chara() { return character; }
engine::Vector2 CharaFlower::localPos() { return {}; }
FlowerBase::CharaHashPtr CharaFlower::charaHash() const { return nullptr; }
engine::Tween::Ptr CharaFlower::StartScaleTween(engine::Vector3, float) { return nullptr; }
void CharaFlower::SetOrder(bool) {}
int CharaFlower::SortingOrderFor(engine::Vector2, bool, bool) { return 0; }
void CharaFlower::Init() {}
engine::Task<void> CharaFlower::CheckFlowerData() { co_return; }
void CharaFlower::Change(FlowerState) {}
void CharaFlower::Awake() {}
void CharaFlower::OnEnable() {}
void CharaFlower::OnDisable() {}

}  // namespace LocalApplication
