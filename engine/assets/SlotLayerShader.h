#pragma once
// The generic layer shader: draws the material's texture slots in slot
// order over the target, each with straight-alpha "over" blending (a layer
// pixel of alpha a covers a of what lies below). Empty slots and slots
// without CPU pixels draw nothing. A layer of another size than the target
// is stretched over it (nearest texel). The tint is not used.
#include "engine/assets/Material.h"

namespace engine {

class SlotLayerShader {
public:
    // The shader name materials give to draw with it.
    static constexpr const char* kName = "Layers/AlphaOver";

    // Draws into the current RenderDevice target; false without a renderer.
    static bool Draw(const Material& material);
};

}  // namespace engine
