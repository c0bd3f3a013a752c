#include "game/garden/goods/GoodsContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/garden/goods/GoodsContent.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

engine::GameObject* GoodsContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta({kSize, kSize});
    cell->gameObject()->AddComponent<GoodsContent>();
    return cell->gameObject();
}

void GoodsContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &GoodsContentPrefab::Create); }

}  // namespace LocalApplication
