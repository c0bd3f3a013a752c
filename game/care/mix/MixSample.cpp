#include "game/care/mix/MixSample.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace LocalApplication {

const std::vector<std::string> MixSample::waitAnimation{"ひくひく", "まばたき", "首傾げる"};

const MixPartsOds* MixSample::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(partsList.size())) return nullptr;
    return partsList[static_cast<std::size_t>(index)];
}

bool MixSample::IsChanging() const { return collider && !collider->enabled(); }

void MixSample::SetIsKeeping(bool keeping) {
    if (keepMark) keepMark->SetActive(keeping);
}

void MixSample::GenerateId() {}

void MixSample::SetDirection(bool right) { isRight = right; }

engine::Task<void> MixSample::ReGenerateIdAsync() { co_return; }

engine::Task<void> MixSample::MoveAsync(engine::Vector3 position, int delayFrame) {
    (void)position;
    (void)delayFrame;
    co_return;
}

engine::Bounds MixSample::rendererBounds() const { return {}; }

void MixSample::Start() {}

void MixSample::OnDestroy() { texture.reset(); }

void MixSample::PlayWait() {}

}  // namespace LocalApplication
