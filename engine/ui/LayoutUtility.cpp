/*
 * Answers each size query by scanning the object's ILayoutElement components anew and reducing
 * them to one number. Disabled components and negative values drop out, the highest priority wins,
 * and a tie goes to the larger value.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
namespace {

template <typename Get>
float Property(const RectTransform* rect, Get get, float fallback) {
    if (!rect) return 0.0f;
    float value = fallback;
    // Low enough that the first usable element replaces the fallback, even with a negative
    // priority. Values 50 at priority 0, then 30 and 40 at priority 1, give 40.
    int priority = -0x7fffffff;
    for (ILayoutElement* e : rect->GetComponents<ILayoutElement>()) {
        if (auto* b = dynamic_cast<Behaviour*>(e); b && !b->isActiveAndEnabled()) continue;
        float v = get(*e);
        if (v < 0.0f) continue;
        int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // Minimum and preferred size may come from different components, so a preferred 20 can meet a
    // minimum of 35; the result is then 35.
    float min = GetMinSize(rect, axis);
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
