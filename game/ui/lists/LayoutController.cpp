/*
 * Runs a layout pass over the scroll content: LayoutSet gathers the children into slots, the
 * subclass's LayoutCheck places them and returns the size they need, and the content is then
 * resized to it.
 */
#include "game/ui/lists/LayoutController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Log.h"

namespace LocalApplication {

void LayoutController::Start() { rt = dynamic_cast<engine::RectTransform*>(transform()); }

void LayoutController::AnchorTopLeft(engine::RectTransform* child) {
    child->SetAnchorMin({0.0f, 1.0f});
    child->SetAnchorMax({0.0f, 1.0f});
}

void LayoutController::LayoutSet() {
    // LayoutSet can be called before Start has run, and subclasses read rt in LayoutCheck, so it
    // is filled in here when still empty.
    if (!rt) rt = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* own = rt.get();
    if (!own) return;
    if (!padding_) {
        // LateUpdate comes back here each frame, so the flag keeps the warning to one per
        // component.
        if (!warnedNoPadding_) {
            engine::Log::Warning("LayoutController on \"", gameObject()->name(), "\" has no padding: nothing laid out");
            warnedNoPadding_ = true;
        }
        return;
    }
    std::vector<engine::RectTransform*> slots;
    slots.reserve(static_cast<std::size_t>(own->childCount()));
    for (int i = 0; i < own->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(own->GetChild(i));
        if (child && checkActiveOnly && !child->gameObject()->activeSelf()) child = nullptr;
        slots.push_back(child);
    }
    // Runs even with dontFitSize, which keeps only the content's own size untouched.
    const engine::Vector2 size = LayoutCheck(slots);
    // A size is never negative (an empty list whose spacing is larger than
    // its padding), which would upset the scroll view's limits.
    if (dontFitSize) return;
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::max(size.x, 0.0f));
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(size.y, 0.0f));
}

}  // namespace LocalApplication
