#include "game/care/CharacterCare.h"

#include <algorithm>

#include "game/care/CareFlower.h"
#include "game/care/CarePreview.h"

namespace LocalApplication {

CharacterCare* CharacterCare::instance = nullptr;

void CharacterCare::Awake() {
    if (instance == nullptr) instance = this;
}

void CharacterCare::Start() {}

void CharacterCare::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    careList_.clear();
    hasCareList_ = false;
    endButtonFunc_ = nullptr;
}

void CharacterCare::StartCare() {
    careList_.clear();
    hasCareList_ = true;
    careMode = CareMode::Cut;
}

bool CharacterCare::changed() const { return (hasCareList_ && !careList_.empty()) || isUseAmpoule; }

bool CharacterCare::AnyFlower() const { return false; }

void CharacterCare::PullAllFlowers() {}

void CharacterCare::AddCare(CarePtr record) {
    if (hasCareList_ && record) careList_.push_back(std::move(record));
}

ICareMenu* CharacterCare::lastCare() const { return careList_.empty() ? nullptr : careList_.back().get(); }

ICareMenu* CharacterCare::GetCare(int) const { return nullptr; }

void CharacterCare::Undo() {}
void CharacterCare::CheckFlower(int, const std::shared_ptr<IFlowerData>&, const ICareMenu*) {}
void CharacterCare::ChangeHoleData(int, bool) {}
void CharacterCare::ChangeHoleData(int, const std::shared_ptr<IFlowerData>&) {}
CareFlower* CharacterCare::CreateHole(int, const std::shared_ptr<IFlowerData>&) { return nullptr; }
CareFlower* CharacterCare::GetHole(int) const { return nullptr; }
void CharacterCare::ActivePlantableHoles(int) {}
void CharacterCare::InactiveMultiHoles() {}
void CharacterCare::CheckMultiHoles(int) {}
void CharacterCare::SelectCut(engine::Toggle*) {}
void CharacterCare::SelectAmpoule(engine::Toggle*) {}
void CharacterCare::ToggleTimer(bool) {}
void CharacterCare::ToggleFrame(bool) {}
void CharacterCare::ToggleCount(bool) {}
void CharacterCare::SetupUiToggle(engine::Toggle*, bool, int) {}
void CharacterCare::CheckCreateHelpIcon(engine::Transform*, int, engine::Vector2) {}
void CharacterCare::DestroyHelpIcon(engine::Transform*) {}
void CharacterCare::ChangeEyes(std::shared_ptr<engine::Sprite>, float) {}

std::vector<int> CharacterCare::ShuffleHoles(const std::vector<int>& holes, const std::function<int()>& randomKey) {
    std::vector<std::pair<int, int>> keyed;
    for (int hole : holes) keyed.emplace_back(randomKey(), hole);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

}  // namespace LocalApplication
