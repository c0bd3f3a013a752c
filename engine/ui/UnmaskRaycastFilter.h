#pragma once
// Lets rays through its object wherever they fall inside the bound reverse
// mask's hole, so that what lies below the cover can be touched there.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Unmask;

class UnmaskRaycastFilter : public Behaviour, public ICanvasRaycastFilter {
public:
    Unmask* targetUnmask() const { return target_.get(); }
    void SetTargetUnmask(Unmask* unmask) { target_ = unmask; }

    // False inside an active hole; true elsewhere and without a hole.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    Ref<Unmask> target_;
};

}  // namespace engine
