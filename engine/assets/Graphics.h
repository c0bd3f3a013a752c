#pragma once
// Full-target draws: a material drawn over the whole of a render target,
// with no source texture. The material's shader name picks what the draw
// does; shaders are registered by name (the engine's own ones are there
// from the start).
#include <functional>
#include <string>

#include "engine/assets/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Graphics {
public:
    // Draws into the current target of the RenderDevice; false when it
    // could not.
    using FullTargetShader = std::function<bool(const Material& material)>;

    // Draws material over the whole of target (the current target when
    // null); the target that was current before is current again after.
    // False, with the target untouched, for an unknown shader or without a
    // renderer.
    static bool Blit(RenderTexture* target, const Material& material);

    static void RegisterShader(const std::string& shaderName, FullTargetShader shader);
    static bool HasShader(const std::string& shaderName);
};

}  // namespace engine
