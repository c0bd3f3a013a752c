#pragma once
// The text templates, in the toolkit's look (the game font at 28 in the
// dark-brown text colour, centred): "DefaultText" with the localizing text
// component, for texts that follow the language, and
// "DefaultNonLocalizableText" with a plain text, for numbers and names.
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultTextPrefab {
public:
    static constexpr const char* kLocalizableName = "DefaultText";
    static constexpr const char* kNonLocalizableName = "DefaultNonLocalizableText";
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 50.0f;

    static engine::GameObject* CreateLocalizable(engine::Transform* parent);
    static engine::GameObject* CreateNonLocalizable(engine::Transform* parent);
};

}  // namespace LocalApplication
