#include "game/care/CareFlower.h"

#include "engine/core/Color.h"
#include "game/care/CarePreview.h"

namespace LocalApplication {

CareFlower* CareFlower::currentHole = nullptr;
engine::Ref<engine::Transform> CareFlower::flowerName;

std::shared_ptr<engine::Sprite> CareFlower::holeSp() { return nullptr; }

CareFlower::~CareFlower() = default;

FlowerBase::CharaHashPtr CareFlower::charaHash() const { return CarePreview::previewChara; }
bool CareFlower::timerEnabled() const { return false; }
void CareFlower::timerEnabled(bool) {}
engine::Color CareFlower::iconColor() const { return engine::Color::white(); }
void CareFlower::iconColor(const engine::Color&) {}
std::shared_ptr<IFlowerData> CareFlower::holeData() const { return nullptr; }
void CareFlower::Init() {}
engine::Task<void> CareFlower::CheckFlowerData() { co_return; }
void CareFlower::Change(FlowerState) {}
void CareFlower::OnDrop(engine::PointerEventData&) {}
void CareFlower::OnPointerEnter(engine::PointerEventData&) {}
void CareFlower::OnPointerExit(engine::PointerEventData&) {}
void CareFlower::ChangeSprite(const std::shared_ptr<engine::Sprite>&, float) {}
void CareFlower::ChangeLengthIcon(StemLength) {}
void CareFlower::SetCareUi() {}
void CareFlower::SetCareFrame(bool) {}
void CareFlower::SetCareCount(bool) {}
engine::GameObject* CareFlower::CreateHoleFrame(const FlowerKindOds*) { return nullptr; }
void CareFlower::Click() {}
void CareFlower::OpenMenu() {}
void CareFlower::ShowFlowerName() {}
engine::Task<void> CareFlower::CheckWindowAsync(bool) { co_return; }
void CareFlower::UseAmpoule(const ItemOds*) {}
void CareFlower::Undo(const ICareMenu*) {}
void CareFlower::PlantFlower(const FlowerVariationOds*) {}
void CareFlower::PullFlower() {}
void CareFlower::ResetCare() {}
engine::Task<void> CareFlower::SortAsync() { co_return; }
void CareFlower::SetPlants() {}
void CareFlower::SetPlants(const FlowerList::Flowers*) {}
bool CareFlower::IsFrameRotated(engine::Vector2, const std::vector<engine::Vector2>&) { return false; }
std::string CareFlower::FrameSprite(int size) {
    return "frame_" + std::to_string(size >= 1 && size <= 4 ? size : 5) + "_ok";
}
std::string CareFlower::SizeMarkSprite(int size) {
    return std::string(SizeMarkPrefix) + std::to_string(size >= 1 && size <= 4 ? size : 5);
}
void CareFlower::OnDestroy() {}
void CareFlower::HidePlantUi() {}
void CareFlower::ShowBloomUi() {}
void CareFlower::OpenAmpouleChoice() {}
void CareFlower::CutStep() {}
void CareFlower::RestoreRecord(const std::shared_ptr<IFlowerData>&, const ICareMenu*) {}

}  // namespace LocalApplication
