#pragma once
// Something the event system casts pointer rays into. Enabled ray casters
// register themselves; a disabled one takes no rays.
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public Behaviour {
public:
    // Appends the hits of the pointer's ray.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera rays start from; null for screen overlays.
    virtual Camera* eventCamera() const = 0;
    // Between ray casters without cameras: higher values sort first.
    virtual int sortOrderPriority() const { return std::numeric_limits<int>::min(); }
    virtual int renderOrderPriority() const { return std::numeric_limits<int>::min(); }
    // The caster whose hits share one depth order with this one's.
    virtual const BaseRaycaster* rootRaycaster() const { return this; }

    // Enabled ray casters, in order of enabling.
    static const std::vector<BaseRaycaster*>& all();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
