#include "game/creatures/body/Character.h"

namespace LocalApplication {

const std::set<int>* Character::FieldCharacters() { return nullptr; }
void Character::InitChara(CharaHashPtr charaHash) { hash = std::move(charaHash); }
void Character::SetFlowers() {}
engine::Bounds Character::rendererBounds() const { return {}; }
void Character::SetDirection(bool right) { isRight = right; }
bool Character::colliderEnabled() const { return false; }
void Character::SetColliderEnabled(bool) {}
engine::Bounds Character::bounds() const { return {}; }
int Character::AlbumId() const { return FreeAlbumId; }
std::string Character::CharaName() const { return {}; }
bool Character::fullBllom() const { return false; }
engine::Task<void> Character::JumpAsync(engine::Vector3) { co_return; }
void Character::ReturnBack() {}
void Character::FitCollider() {}
void Character::OnDestroy() { CharacterBase::OnDestroy(); }
engine::Task<void> Character::JumpFlow(engine::Ref<Character>, engine::Vector3) { co_return; }
engine::Task<void> Character::FirstFrameFlow(engine::Ref<Character>, std::string) { co_return; }
void Character::PlayFirstWait(const std::string&) {}

}  // namespace LocalApplication
