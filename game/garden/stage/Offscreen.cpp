/*
 * Ties a camera, a canvas and a render texture together, then draws and copies the result out as
 * pixels. Both copying overloads share one path that renders afresh before it reads, so callers
 * need not call Render first. Without a camera no texture is made, and rendering and copying then
 * do nothing.
 */
#include "game/garden/stage/Offscreen.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "game/core/UtilScene.h"

namespace LocalApplication {

Offscreen::Offscreen(int width, int height, int depth, engine::CameraClearFlags clearFlags) {
    camera_ = Util::GetOffscreenCamera(true);
    canvas_ = Util::GetOffscreenCanvas(true);
    if (!camera_) return;
    camera_->SetCullingMask(1 << kLayer);
    // Half the height makes one world unit one pixel tall: height 256 gives size 128, a view 256
    // units high.
    camera_->SetOrthographicSize(static_cast<float>(height) / 2.0f);
    camera_->SetClearFlags(clearFlags);
    if (canvas_) {
        canvas_->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas_->SetWorldCamera(camera_.get());
    }
    if (renderTexture_) renderTexture_->Release();
    renderTexture_ = std::make_shared<engine::RenderTexture>(std::max(1, width), std::max(1, height), depth);
    renderTexture_->SetFilterMode(engine::FilterMode::Point);
    camera_->SetTargetTexture(renderTexture_);
}

void Offscreen::Render() {
    if (!camera_ || !renderTexture_) return;
    renderTexture_->Release();
    // Clears to transparent whatever clear flags the camera has. The camera then draws through its
    // own target texture, not through this pushed one.
    engine::RenderDevice::PushRenderTarget(renderTexture_.get());
    engine::RenderDevice::Clear(engine::Color::clear());
    engine::RenderDevice::PopRenderTarget();
    camera_->Render();
}

std::shared_ptr<engine::Texture2D> Offscreen::CreateTexture2d(engine::TextureFormat format) {
    return CreateTexture2d(width(), height(), format);
}

std::shared_ptr<engine::Texture2D> Offscreen::CreateTexture2d(int width, int height, engine::TextureFormat format) {
    if (!renderTexture_ || width <= 0 || height <= 0) return nullptr;
    Render();
    auto texture = std::make_shared<engine::Texture2D>(width, height, format);
    texture->SetFilterMode(engine::FilterMode::Point);
    // ReadPixels reads the active render target, hence the push. The rectangle is copied unscaled:
    // 64 by 64 from a 128 by 128 target gives a quarter of the picture.
    engine::RenderDevice::PushRenderTarget(renderTexture_.get());
    texture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    engine::RenderDevice::PopRenderTarget();
    texture->Apply();
    return texture;
}

// Can run by hand and again from the destructor, since the first pass leaves every handle null.
void Offscreen::Dispose() {
    if (renderTexture_) renderTexture_->Release();
    renderTexture_.reset();
    if (camera_) {
        camera_->SetTargetTexture(nullptr);
        engine::Object::Destroy(camera_->gameObject());
    }
    if (canvas_) engine::Object::Destroy(canvas_->gameObject());
    camera_ = nullptr;
    canvas_ = nullptr;
}

}  // namespace LocalApplication
