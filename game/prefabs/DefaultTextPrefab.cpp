/*
 * Both text templates come from one function template and differ only in object name and component
 * type.
 */
#include "game/prefabs/DefaultTextPrefab.h"

#include "engine/ui/Text.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {

namespace {

template <typename TextType>
engine::GameObject* Create(const char* name, engine::Transform* parent) {
    engine::RectTransform* rt = UiPrefabParts::Rect(name, parent);
    rt->SetSizeDelta({DefaultTextPrefab::kWidth, DefaultTextPrefab::kHeight});
    // StyleText takes an engine::Text pointer, so TextType must be that class or derive from it.
    // The styling happens here once, which keeps the two templates looking alike.
    UiPrefabParts::StyleText(rt->gameObject()->AddComponent<TextType>(), UiPrefabParts::kFontSize,
                             engine::TextAnchor::MiddleCenter);
    return rt->gameObject();
}

}  // namespace

engine::GameObject* DefaultTextPrefab::CreateLocalizable(engine::Transform* parent) {
    return Create<LocalizationText>(kLocalizableName, parent);
}

engine::GameObject* DefaultTextPrefab::CreateNonLocalizable(engine::Transform* parent) {
    return Create<engine::Text>(kNonLocalizableName, parent);
}

}  // namespace LocalApplication
