#pragma once
// The pieces the UI templates are made of: rectangles on the UI layer,
// placed by anchors or stretched over their parent.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Text;
}

namespace LocalApplication {

class UiPrefabParts {
public:
    // A new rectangle (identity values, 100 x 100) on the UI layer.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent);
    // Covers the parent, inset by the margins (left, bottom) and (right, top).
    static engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent,
                                            engine::Vector2 insetMin = {}, engine::Vector2 insetMax = {});
    // Both anchors and the pivot at one point of the parent, at that size.
    static engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                         engine::Vector2 size);
    // The toolkit's text look: the game font in the text colour, not a
    // touch target.
    static void StyleText(engine::Text* text, int fontSize, engine::TextAnchor alignment);

    static constexpr int kFontSize = 28;
};

}  // namespace LocalApplication
