#pragma once
#include <cstdint>

namespace engine {

// What a camera does to its viewport before drawing. Skybox has no sky in
// 2D and clears to the background colour like SolidColor.
enum class CameraClearFlags : std::uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// How renderers of equal sorting order are ordered: by their distance along
// the camera's view (Default / Orthographic) or along a custom axis.
enum class TransparencySortMode : std::uint8_t { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3 };

}  // namespace engine
