#include "game/prefabs/LanguageContentPrefab.h"

#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ImageId.h"
#include "game/ui/LanguageContent.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/PrefabLayers.h"

namespace LocalApplication {

engine::GameObject* LanguageContentPrefab::Create(engine::Transform* parent) {
    engine::GameObject* row = engine::GameObject::Create<engine::RectTransform>(kName, parent);
    row->SetLayer(PrefabLayers::UI);
    static_cast<engine::RectTransform*>(row->transform())->SetSizeDelta({kWidth, kHeight});
    auto* picture = row->AddComponent<engine::Image>();
    picture->SetSprite(ResourceManager::GetSprite(ImageId::icon_off_waku));
    picture->SetType(engine::Image::Type::Sliced);

    engine::GameObject* label = engine::GameObject::Create<engine::RectTransform>(kTextName, row->transform());
    label->SetLayer(PrefabLayers::UI);
    auto* rt = static_cast<engine::RectTransform*>(label->transform());
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFont(engine::Font::gameFont());
    text->SetFontSize(kFontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    auto* button = row->AddComponent<engine::Button>();
    button->SetTargetGraphic(picture);
    row->AddComponent<LanguageContent>()->Setup(text, button);
    return row;
}

}  // namespace LocalApplication
