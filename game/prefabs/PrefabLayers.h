#pragma once
// The layers the templates put their objects on.
namespace LocalApplication {

struct PrefabLayers {
    static constexpr int UI = 5;
    // Drawn only by the off-screen camera.
    static constexpr int Offscreen = 8;
};

}  // namespace LocalApplication
