#include "game/prefabs/DefaultSliderPrefab.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

namespace {

engine::Image* Picture(engine::RectTransform* rt, const char* spriteName) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(spriteName));
    return image;
}

}  // namespace

engine::GameObject* DefaultSliderPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetSizeDelta({kWidth, kHeight});
    Picture(root, ImageId::sound_bar)->SetType(engine::Image::Type::Sliced);
    auto* slider = root->gameObject()->AddComponent<engine::Slider>();

    // The filled bar shows the value over the whole bar.
    engine::RectTransform* fillArea = UiPrefabParts::Stretched(kFillAreaName, root);
    engine::RectTransform* fillRect = UiPrefabParts::Stretched(kFillName, fillArea);
    engine::Image* fill = Picture(fillRect, ImageId::sound_slider);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
    fill->SetRaycastTarget(false);

    // A line along the bar's middle, inset by half the knob so that the
    // knob stays on the bar at both ends; having no height, it lets the
    // knob's size delta be its whole size.
    engine::RectTransform* handleArea = UiPrefabParts::Rect(kHandleAreaName, root);
    handleArea->SetAnchorMin({0.0f, 0.5f});
    handleArea->SetAnchorMax({1.0f, 0.5f});
    handleArea->SetSizeDelta({-kHandleSize, 0.0f});
    handleArea->SetAnchoredPosition({0.0f, 0.0f});
    engine::RectTransform* handleRect = UiPrefabParts::Rect(kHandleName, handleArea);
    handleRect->SetSizeDelta({kHandleSize, kHandleSize});
    engine::Image* handle = Picture(handleRect, ImageId::tumami);

    engine::RectTransform* foreground = UiPrefabParts::Stretched(kForegroundName, root);
    Picture(foreground, nullptr)->SetRaycastTarget(false);
    foreground->gameObject()->SetActive(false);

    slider->SetFillRect(fillRect);
    slider->SetHandleRect(handleRect);
    slider->SetTargetGraphic(handle);
    return root->gameObject();
}

}  // namespace LocalApplication
