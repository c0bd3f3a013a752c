#pragma once
// One planting of an owned flower into an empty hole.
#include "game/care/CareMenu.h"

namespace LocalApplication {

class FlowerVariationOds;

class PlantCare : public CareMenu {
public:
    const FlowerVariationOds* flower = nullptr;
    bool IsPlanted = true;

    PlantCare(CareFlower* target, const FlowerVariationOds* flower);
    void Undo() override;
};

}  // namespace LocalApplication
