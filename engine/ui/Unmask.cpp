/*
 * Finds the hole's rectangle and the part of the hierarchy it cuts, looking both up afresh on each
 * call.
 */
#include "engine/ui/Unmask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Unmask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Graphic* Unmask::graphic() const { return GetComponent<Graphic>(); }

Rect Unmask::ScreenRect() const {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    return RectTransformUtility::ScreenRect(rectTransform(), camera);
}

// The grandparent if there is one, else the parent; null for an object at the root.
Transform* Unmask::scope() const {
    Transform* p = transform()->parent();
    return p && p->parent() ? p->parent() : p;
}

}  // namespace engine
