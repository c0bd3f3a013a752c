/*
 * Walks down the children with a running y that starts at 0 and falls by the height plus spacing
 * of each non-null child, then returns the size the content needs.
 */
#include "game/ui/lists/VerticalLayoutController.h"

#include <algorithm>

namespace LocalApplication {

engine::Vector2 VerticalLayoutController::LayoutCheck(const std::vector<engine::RectTransform*>& children) {
    const engine::RectOffset pad = padding();
    float y = 0.0f;
    float widest = 0.0f;
    for (engine::RectTransform* child : children) {
        if (!child) continue;
        AnchorTopLeft(child);
        if (controllChildSize && rt) {
            child->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                             rt->rect().width - static_cast<float>(pad.horizontal()));
        }
        // Measured after the width change, so widest counts the stretched width.
        const engine::Vector2 size = child->rect().size();
        const engine::Vector2 pivot = child->pivot();
        child->SetLocalPosition({size.x * pivot.x + static_cast<float>(pad.left),
                                 y - static_cast<float>(pad.top) - size.y * (1.0f - pivot.y), 0.0f});
        widest = std::max(widest, size.x);
        y -= size.y + spacing;
    }
    // The spacing after the last child is taken back: heights 100 and 50, spacing 10 and vertical
    // padding 50 give 170 - 10 + 50 = 210.
    return {widest + static_cast<float>(pad.horizontal()), -y - spacing + static_cast<float>(pad.vertical())};
}

}  // namespace LocalApplication
