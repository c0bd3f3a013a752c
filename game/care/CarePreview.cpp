#include "game/care/CarePreview.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace LocalApplication {

CharacterBase::CharaHashPtr CarePreview::previewChara;

CarePreview* CarePreview::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("CarePreview", parent);
    return root->AddComponent<CarePreview>();
}

void CarePreview::Start() {}
void CarePreview::CheckFlower(int, const std::shared_ptr<IFlowerData>&) {}
void CarePreview::CheckFlower(int holeId, const std::shared_ptr<IFlowerData>& data, const ICareMenu*) {
    CheckFlower(holeId, data);
}
void CarePreview::Reverse() {}
void CarePreview::ChangeMotion() {}

bool CarePreview::IsReverseDrag(engine::Vector2 start, engine::Vector2 end) {
    const float dx = std::fabs(end.x - start.x);
    const float dy = std::fabs(end.y - start.y);
    return dx >= ReverseDragDistance && dx > dy;
}

engine::Task<void> CarePreview::StartAsync() { co_return; }
CharaFlower* CarePreview::FindFlower(int) const { return nullptr; }

}  // namespace LocalApplication
