#include "game/creatures/flowers/FlowerTimerPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

namespace {
engine::Image* AddImage(engine::GameObject* go, const char* sprite) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    image->SetRaycastTarget(false);
    return image;
}
}  // namespace

engine::GameObject* FlowerTimerPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetSizeDelta(kSize);
    AddImage(root->gameObject(), kBaseSprite);

    engine::GameObject* gauge = UiPrefabParts::Stretched("Timer", root)->gameObject();
    engine::Image* timer = AddImage(gauge, kGaugeSprite);
    timer->SetType(engine::Image::Type::Filled);
    timer->SetFillMethod(engine::Image::FillMethod::Radial360);
    timer->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
    timer->SetFillClockwise(true);
    timer->SetFillAmount(0.0f);

    engine::RectTransform* water = UiPrefabParts::Placed("Water", root, {1.0f, 0.0f}, kWaterSize);
    water->SetAnchoredPosition({kWaterSize.x * 0.25f, -kWaterSize.y * 0.25f});
    engine::Image* icon = AddImage(water->gameObject(), kWaterSprite);
    icon->SetPreserveAspect(true);

    auto* component = root->gameObject()->AddComponent<FlowerTimer>();
    component->timer = timer;
    component->waterIcon = icon;
    return root->gameObject();
}

void FlowerTimerPrefab::Register() { engine::TemplateRegistry::Register(kName, &FlowerTimerPrefab::Create); }

}  // namespace LocalApplication
