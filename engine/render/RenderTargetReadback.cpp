/*
 * Makes sure the target exists, then pushes it, copies its pixels into a new texture and pops it
 * again before applying the copy.
 */
#include "engine/render/RenderTargetReadback.h"

#include "engine/core/Rect.h"
#include "engine/render/RenderDevice.h"

namespace engine {

std::shared_ptr<Texture2D> RenderTargetReadback::ToNewTexture(RenderTexture* target, int width, int height,
                                                              FilterMode filterMode, TextureFormat format) {
    if (!RenderDevice::IsAttached()) return nullptr;
    if (target && !target->Create()) return nullptr;
    auto texture = std::make_shared<Texture2D>(width, height, format, false);
    texture->SetFilterMode(filterMode);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    RenderDevice::PushRenderTarget(target);
    // Asked after the push, so these are the sizes of target, or of the screen for null, not of
    // whatever was current before.
    const float w = static_cast<float>(RenderDevice::targetWidth());
    const float h = static_cast<float>(RenderDevice::targetHeight());
    texture->ReadPixels(Rect(0.0f, 0.0f, w, h), 0, 0);
    RenderDevice::PopRenderTarget();
    texture->Apply();
    return texture;
}

}  // namespace engine
