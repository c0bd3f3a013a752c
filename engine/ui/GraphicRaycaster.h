#pragma once
// Casts pointer rays against the graphics of the canvas on its object:
// graphics that catch rays, contain the point and pass their filters (masks,
// canvas groups, reverse-mask holes) are hit, the top-most first.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    // Skip graphics turned away from the camera.
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool on) { ignoreReversedGraphics_ = on; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const BaseRaycaster* rootRaycaster() const override;

    Canvas* canvas() const;

private:
    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
