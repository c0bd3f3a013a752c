#pragma once
// Base of everything a camera draws in the world. Renderers of one camera
// are drawn in sort order: sorting layer, then sortingOrder, then distance
// along the camera's sort axis (farther first), each SortingGroup sorting
// as one unit among its siblings (see WorldRenderer).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"

namespace engine {

class Camera;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // 16-bit signed, as stored by the engine: values are clamped.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }

    // World-space box of what is drawn; empty (zero size at the object's
    // position) when nothing is.
    virtual Bounds bounds() const = 0;
    // Enabled, active, on a layer the camera draws, and inside its view.
    bool IsVisibleFrom(const Camera& camera) const;
    // Visible to any enabled camera.
    bool isVisible() const;

    // Submits the renderer's triangles for camera (called by WorldRenderer
    // in sort order).
    virtual void Render(const Camera& camera) = 0;

    // Enabled renderers on objects active in the hierarchy.
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int16_t sortingOrder_ = 0;
    int sortingLayerID_ = 0;
};

}  // namespace engine
