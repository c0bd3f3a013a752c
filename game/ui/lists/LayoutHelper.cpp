/*
 * Supplies the scroll reference; an endless list without children falls back to the content's
 * negated position, and a missing rectangle gives a default vector.
 */
#include "game/ui/lists/LayoutHelper.h"

namespace LocalApplication {

engine::Vector2 LayoutHelper::scrollSize() const {
    const engine::RectTransform* own = rt.get();
    if (!own) return {};
    if (infinity && own->childCount() > 0) {
        if (auto* first = dynamic_cast<engine::RectTransform*>(own->GetChild(0))) return first->anchoredPosition();
    }
    return own->anchoredPosition() * -1.0f;
}

}  // namespace LocalApplication
