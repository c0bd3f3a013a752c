#include "game/creatures/body/CharacterBase.h"

namespace LocalApplication {

const std::vector<std::string>& CharacterBase::waitAnimation() {
    static const std::vector<std::string> names{"ひくひく", "まばたき", "きょろきょろ", "首傾げる", "寝る"};
    return names;
}

CharacterBase::~CharacterBase() = default;

bool CharacterBase::isMyHedgehog() const { return false; }
bool CharacterBase::AnyFlower() const { return false; }
bool CharacterBase::AnyPlant() const { return false; }
bool CharacterBase::IsWaitAnimation(const std::string&) { return false; }
bool CharacterBase::IsWaitAnimation() const { return false; }
std::string CharacterBase::GetWaitAnimation() const { return waitAnimation().front(); }
std::string CharacterBase::FacingAnimation(const std::string& animName) const { return animName; }
void CharacterBase::InstantiateChara() {}
void CharacterBase::SetPositionAction(int, engine::Transform*, PartAction) {}
void CharacterBase::ChangeWait() {}
engine::Transform* CharacterBase::flowerHolder() const { return nullptr; }
bool CharacterBase::HasAnimation(const std::string&) const { return false; }
void CharacterBase::OnDestroy() {}
void CharacterBase::ApplySkin() {}
engine::GameObject* CharacterBase::MakeFlowerObject() { return nullptr; }
void CharacterBase::OnBackPartReport(bool) {}

}  // namespace LocalApplication
