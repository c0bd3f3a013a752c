#pragma once
// How an on-screen debug label looks: where its text sits, how big and in
// which colour. ApplyTo gives a UI text that look.
#include "engine/core/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace LocalApplication {

struct LabelStyle {
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    int fontSize = 14;
    engine::Color textColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    void ApplyTo(engine::Text& text) const {
        text.SetAlignment(alignment);
        text.SetFontSize(fontSize);
        text.SetColor(textColor);
    }
};

}  // namespace LocalApplication
