#pragma once
// Pictures of what a camera sees: photo mode captures the main camera, the
// arrangement result its creature camera, the gift picture its photo camera.
#include <memory>

#include "engine/async/Task.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class ScreenShot {
public:
    // The camera's picture as a new width x height texture of format with
    // point filtering. A camera with a target of its own is cleared and
    // drawn into it at once, in the caller's frame, and the target read at
    // that size; any other camera is captured after every object's late
    // update of this frame, through a temporary target of exactly that size.
    // A camera that is gone by then, or a capture without a renderer, fails
    // the task.
    static engine::Task<std::shared_ptr<engine::Texture2D>> TakeScreenShotAsync(int width, int height,
                                                                                engine::Camera* camera,
                                                                                engine::TextureFormat format);
};

}  // namespace LocalApplication
