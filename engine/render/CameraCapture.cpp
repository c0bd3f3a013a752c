/*
 * Lends the camera a temporary target for one render and reads the pixels back before that target
 * is released.
 */
#include "engine/render/CameraCapture.h"

#include "engine/core/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTargetReadback.h"
#include "engine/render/RenderTexture.h"

namespace engine {

std::shared_ptr<Texture2D> CameraCapture::Capture(Camera& camera, int width, int height, TextureFormat format) {
    if (!RenderDevice::IsAttached()) return nullptr;
    auto target = std::make_shared<RenderTexture>(width, height, 24);
    if (!target->Create()) return nullptr;
    RenderDevice::PushRenderTarget(target.get());
    // A camera whose flags or viewport leave pixels uncleared then shows transparent black there.
    RenderDevice::Clear(Color::clear());
    RenderDevice::PopRenderTarget();

    // This reference keeps the camera's own target alive while the temporary one takes its place.
    std::shared_ptr<RenderTexture> own = camera.targetTexture();
    camera.SetTargetTexture(target);
    camera.Render();
    camera.SetTargetTexture(std::move(own));

    auto picture = RenderTargetReadback::ToNewTexture(target.get(), width, height, FilterMode::Point, format);
    target->Release();
    return picture;
}

}  // namespace engine
