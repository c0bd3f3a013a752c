#pragma once
// A picture of what one camera sees, taken outside the frame's drawing: the
// camera renders once into a temporary target of the asked size and the
// target is read back. The picture holds the camera's renderers (its culling
// mask) and the canvases drawn through that camera, never the overlay
// canvases, so on-screen controls stay out of it.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace engine {

class CameraCapture {
public:
    // The temporary target (depth 24) starts transparent black; the camera
    // draws into it once and gets its own target back; the picture is a new
    // width x height texture of format with point filtering, no mip maps and
    // clamped addressing, applied; the temporary target is released. Null
    // while no renderer is attached.
    static std::shared_ptr<Texture2D> Capture(Camera& camera, int width, int height, TextureFormat format);
};

}  // namespace engine
