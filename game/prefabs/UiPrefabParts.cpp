/*
 * Creates and lays out the rectangles the templates are made of. Rect is the base: Stretched and
 * Placed start from it and then set anchors, size and position. StyleText works on a text
 * component that the caller has already added.
 */
#include "game/prefabs/UiPrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/ui/UiColors.h"

namespace LocalApplication {

engine::RectTransform* UiPrefabParts::Rect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetLayer(PrefabLayers::UI);
    // The cast holds because the object was created with a RectTransform as its transform.
    return static_cast<engine::RectTransform*>(go->transform());
}

engine::RectTransform* UiPrefabParts::Stretched(const std::string& name, engine::Transform* parent,
                                                engine::Vector2 insetMin, engine::Vector2 insetMax) {
    engine::RectTransform* rt = Rect(name, parent);
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetOffsetMin(insetMin);
    // The upper offset is measured from the top-right anchor, where inward is negative: a margin
    // of 8 becomes -8.
    rt->SetOffsetMax({-insetMax.x, -insetMax.y});
    return rt;
}

engine::RectTransform* UiPrefabParts::Placed(const std::string& name, engine::Transform* parent,
                                             engine::Vector2 anchor, engine::Vector2 size) {
    engine::RectTransform* rt = Rect(name, parent);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    // With pivot and anchor alike, (0, 1) hangs the rectangle inside the parent's top-left corner
    // and (0.5, 0.5) centres it.
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

void UiPrefabParts::StyleText(engine::Text* text, int fontSize, engine::TextAnchor alignment) {
    text->SetFont(engine::Font::gameFont());
    text->SetFontSize(fontSize);
    text->SetColor(UiColors::textColor);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
}

}  // namespace LocalApplication
