/*
 * Keeps one shared list of renderers, joined in OnEnable and left in OnDisable or the destructor,
 * and tests a renderer's layer and bounds against cameras.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

namespace engine {

namespace {

std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

Renderer::~Renderer() { std::erase(Enabled(), this); }

const std::vector<Renderer*>& Renderer::enabledRenderers() { return Enabled(); }

void Renderer::OnEnable() { Enabled().push_back(this); }
void Renderer::OnDisable() { std::erase(Enabled(), this); }

// Clamped before narrowing: 40000 becomes 32767, where a bare cast would wrap to -25536.
void Renderer::SetSortingOrder(int order) { sortingOrder_ = static_cast<std::int16_t>(std::clamp(order, -32768, 32767)); }

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!isActiveAndEnabled()) return false;
    // Layer 3 tests the mask bit of value 8; a miss returns before the frustum planes are
    // computed.
    if ((camera.cullingMask() & (1 << gameObject()->layer())) == 0) return false;
    const auto planes = camera.CalculateFrustumPlanes();
    return GeometryUtility::TestPlanesAABB(planes, bounds());
}

bool Renderer::isVisible() const {
    for (Camera* c : Camera::allCameras()) {
        if (IsVisibleFrom(*c)) return true;
    }
    return false;
}

}  // namespace engine
