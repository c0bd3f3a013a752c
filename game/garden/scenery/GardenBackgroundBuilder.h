#pragma once
// The garden's "BackGround" object as the garden scene builder makes it:
// the GardenBackground with its parallax parent first, the three garden
// part slots (fence, edge, space), the fields parent with the four field
// plots (tagged "Field") and the goods places' parent. It is laid out at
// once, so build the stage camera before it.
#include <array>

#include "engine/core/GameObject.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/scenery/GardenParts.h"

namespace LocalApplication {

struct GardenBackgroundObjects {
    GardenBackground* background = nullptr;
    // Fence, edge, space: the space's object is where the favourite space
    // goes.
    std::array<GardenParts*, 3> parts{};
    // The plots under the fields parent, in order; the third and fourth
    // belong to the expanded garden.
    std::array<engine::GameObject*, 4> fields{};
};

class GardenBackgroundBuilder {
public:
    static constexpr const char* kFieldTag = "Field";
    // The plot's picture until the fields bring their own.
    static constexpr const char* kFieldSprite = "icon_tutimori";

    static GardenBackgroundObjects Build();
};

}  // namespace LocalApplication
