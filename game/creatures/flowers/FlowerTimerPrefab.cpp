/*
 * Builds the gauge widget as a small tree: a root with the plate image, and under it the gauge and
 * the water icon, both placed from the plate's centre. The FlowerTimer component goes on the root
 * and receives the two child images it will paint. Register makes Create available under the
 * template name.
 */
#include "game/creatures/flowers/FlowerTimerPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

namespace {
engine::Image* AddImage(engine::GameObject* go, const std::string& sprite) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// The position is an offset from the parent's centre. On the 200 wide plate, reaching from -100 to
// 100, the gauge covers -37 to 83 and the drop -93 to -41, which leaves 4 units between them.
engine::RectTransform* Centred(const char* name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 position) {
    engine::RectTransform* rect = UiPrefabParts::Placed(name, parent, {0.5f, 0.5f}, size);
    rect->SetAnchoredPosition(position);
    return rect;
}
}  // namespace

engine::GameObject* FlowerTimerPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetSizeDelta(kSize);
    AddImage(root->gameObject(), ImageId::timer);

    engine::GameObject* gauge = Centred("Timer", root, kGaugeSize, kGaugePosition)->gameObject();
    engine::Image* timer = AddImage(gauge, ImageId::timer_guage);
    // The fill amount that FlowerTimer sets shows only on an image of the filled type.
    timer->SetType(engine::Image::Type::Filled);
    timer->SetFillMethod(engine::Image::FillMethod::Horizontal);
    timer->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
    timer->SetFillAmount(0.0f);

    engine::GameObject* water = Centred("Water", root, kWaterSize, kWaterPosition)->gameObject();
    engine::Image* icon = AddImage(water, ImageId::water_icon);
    icon->SetPreserveAspect(true);

    // The images are handed over after the component exists, so calls made while it is being added
    // find them unset; FlowerTimer tests each before use.
    auto* component = root->gameObject()->AddComponent<FlowerTimer>();
    component->timer = timer;
    component->waterIcon = icon;
    return root->gameObject();
}

void FlowerTimerPrefab::Register() { engine::TemplateRegistry::Register(kName, &FlowerTimerPrefab::Create); }

}  // namespace LocalApplication
