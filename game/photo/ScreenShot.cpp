/*
 * Turns what a camera sees into a texture of the asked size, by one of two paths. A camera with a
 * target texture of its own is rendered and read back at once; any other is captured late in the
 * frame. Failure is thrown, so a returned picture is never null.
 */
#include "game/photo/ScreenShot.h"

#include <stdexcept>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/async/FrameWaits.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "game/photo/TextureUtil.h"

namespace LocalApplication {

engine::Task<std::shared_ptr<engine::Texture2D>> ScreenShot::TakeScreenShotAsync(int width, int height,
                                                                                  engine::Camera* camera,
                                                                                  engine::TextureFormat format) {
    if (!camera) throw std::invalid_argument("screen shot without a camera");
    if (const std::shared_ptr<engine::RenderTexture> own = camera->targetTexture()) {
        // Wipes what an earlier render left in the texture to transparent, then restores the
        // previous target before the camera draws.
        engine::RenderDevice::PushRenderTarget(own.get());
        engine::RenderDevice::Clear(engine::Color::clear());
        engine::RenderDevice::PopRenderTarget();
        camera->Render();
        auto picture = TextureUtil::RenderTextureToTexture2d(own.get(), width, height, format);
        if (!picture) throw std::runtime_error("screen shot: the camera's target could not be read");
        co_return picture;
    }

    // Once every object has placed itself for this frame.
    const engine::Ref<engine::Camera> shot(camera);
    co_await engine::Yield(engine::FramePhase::PostLateUpdate);
    // The camera may be destroyed during the wait, so the raw pointer must not be used from here
    // on.
    if (!shot) throw std::runtime_error("screen shot: the camera went before the capture");
    auto picture = engine::CameraCapture::Capture(*shot, width, height, format);
    if (!picture) throw std::runtime_error("screen shot: nothing to draw with");
    co_return picture;
}

}  // namespace LocalApplication
