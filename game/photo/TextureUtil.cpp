#include "game/photo/TextureUtil.h"

#include "engine/core/Rect.h"
#include "engine/render/RenderDevice.h"

namespace LocalApplication {

std::shared_ptr<engine::Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt, int width,
                                                                         int height, engine::FilterMode filterMode,
                                                                         engine::TextureFormat format) {
    if (!rt) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(width, height, format, false);
    texture->SetFilterMode(filterMode);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    engine::RenderDevice::PushRenderTarget(rt);
    texture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(rt->width()), static_cast<float>(rt->height())),
                        0, 0);
    engine::RenderDevice::PopRenderTarget();
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt, int width,
                                                                         int height, engine::TextureFormat format) {
    return RenderTextureToTexture2d(rt, width, height, engine::FilterMode::Point, format);
}

std::shared_ptr<engine::Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt,
                                                                         engine::FilterMode filterMode,
                                                                         engine::TextureFormat format) {
    if (!rt) return nullptr;
    return RenderTextureToTexture2d(rt, rt->width(), rt->height(), filterMode, format);
}

std::shared_ptr<engine::Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt,
                                                                         engine::TextureFormat format) {
    return RenderTextureToTexture2d(rt, engine::FilterMode::Point, format);
}

}  // namespace LocalApplication
