#include "engine/render/Resources.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::size_t Resources::UnloadUnusedAssets() {
    // Called between frames the last frame is the current count; inside one
    // the previous frame still counts, as its picture is still on screen.
    const std::int64_t last = World::InFrame() ? Time::frameCount() - 1 : Time::frameCount();
    return Texture2D::ReleaseNativeCopiesUnusedSince(last);
}

}  // namespace engine
