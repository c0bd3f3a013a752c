#pragma once
// The root of what the simulated network draws: an overlay canvas scaled for
// the game's portrait reference, kept across scene loads, at a sorting order
// above the game's canvases.
namespace engine {
class GameObject;
}

namespace engine::ads {

GameObject* CreateAdOverlayCanvas(const char* name, int sortingOrder);

}  // namespace engine::ads
