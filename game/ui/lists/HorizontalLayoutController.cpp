/*
 * Walks the children from left to right with a running x, places each by its pivot and returns the
 * size of the whole row.
 */
#include "game/ui/lists/HorizontalLayoutController.h"

#include <algorithm>

namespace LocalApplication {

engine::Vector2 HorizontalLayoutController::LayoutCheck(const std::vector<engine::RectTransform*>& children) {
    const engine::RectOffset pad = padding();
    float x = 0.0f;
    float tallest = 0.0f;
    for (engine::RectTransform* child : children) {
        if (!child) continue;
        AnchorTopLeft(child);
        // Comes before the size is read, since both the position and the tallest value depend on
        // the new height.
        if (controllChildSize && rt) {
            child->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                             rt->rect().height - static_cast<float>(pad.vertical()));
        }
        const engine::Vector2 size = child->rect().size();
        const engine::Vector2 pivot = child->pivot();
        child->SetLocalPosition({size.x * pivot.x + x + static_cast<float>(pad.left),
                                 -(size.y * (1.0f - pivot.y) + static_cast<float>(pad.top)), 0.0f});
        tallest = std::max(tallest, size.y);
        x += size.x + spacing;
    }
    // The loop adds a spacing after the last child too, so one is taken off: two children 100 wide
    // with spacing 10 leave x at 220 and need 210. An empty row can give a negative width, which
    // LayoutSet raises to 0.
    return {x - spacing + static_cast<float>(pad.horizontal()), tallest + static_cast<float>(pad.vertical())};
}

}  // namespace LocalApplication
