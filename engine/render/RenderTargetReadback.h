#pragma once
// Reading a render target (or the screen) back into a new CPU texture: the
// one read-back path of captures and of the game's texture helpers.
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTargetReadback {
public:
    // A new width x height texture of format (no mip maps, clamped, with
    // filterMode) holding the whole of target (null: the screen) from
    // (0, 0); parts outside either side stay as a new texture starts.
    // Applied. The target that was current before is current again. Null
    // while no renderer is attached or the target cannot be made.
    static std::shared_ptr<Texture2D> ToNewTexture(RenderTexture* target, int width, int height,
                                                   FilterMode filterMode, TextureFormat format);
};

}  // namespace engine
