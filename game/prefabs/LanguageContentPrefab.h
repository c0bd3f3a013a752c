#pragma once
// The template "LanguageContent": one row of the language window. A button
// whose picture is "icon_off_waku" until the row is selected, the label
// "Text" filling it, and the LanguageContent component wired to both.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class LanguageContentPrefab {
public:
    static constexpr const char* kName = "LanguageContent";
    static constexpr const char* kTextName = "Text";
    // The language window's cell size.
    static constexpr float kWidth = 160.0f;
    static constexpr float kHeight = 75.0f;
    static constexpr int kFontSize = 28;
    static constexpr int kMinFontSize = 12;
    static constexpr float kInset = 8.0f;

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
