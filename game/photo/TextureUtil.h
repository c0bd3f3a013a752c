#pragma once
// Texture helpers of the photo side. So far: reading a render target back
// into a new texture of the caller's (no mip maps, clamped addressing).
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class TextureUtil {
public:
    // A new width x height texture holding the whole of rt from (0, 0),
    // applied; parts outside either side are left transparent. The render
    // target that was current before is current again afterwards. Null for
    // no rt.
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt, int width,
                                                                       int height, engine::FilterMode filterMode,
                                                                       engine::TextureFormat format);
    // The same with point filtering.
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt, int width,
                                                                       int height, engine::TextureFormat format);
    // At the size of rt.
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt,
                                                                       engine::FilterMode filterMode,
                                                                       engine::TextureFormat format);
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt,
                                                                       engine::TextureFormat format);
};

}  // namespace LocalApplication
