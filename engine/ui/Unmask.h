#pragma once
// A reverse mask: the graphic on this object is not drawn; instead its
// rectangle is cut out of the maskable graphics drawn after it under the
// same grandparent (the spotlight's cover lies beside the holes' container).
// An UnmaskRaycastFilter on the cover lets touches through the hole.
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

class Unmask : public Behaviour {
public:
    // Also draw the hole's own graphic (off by default).
    bool showUnmaskGraphic() const { return showUnmaskGraphic_; }
    void SetShowUnmaskGraphic(bool show) { showUnmaskGraphic_ = show; }

    RectTransform* rectTransform() const;
    Graphic* graphic() const;
    // The hole in screen pixels (bounding box of the rectangle).
    Rect ScreenRect() const;
    // Graphics below this transform, drawn after the hole, are cut.
    Transform* scope() const;

private:
    bool showUnmaskGraphic_ = false;
};

}  // namespace engine
