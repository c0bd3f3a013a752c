/*
 * Holds one planting as a flag, which Undo clears for PreviewFlower::Care to read.
 */
#include "game/care/PlantCare.h"

namespace LocalApplication {

PlantCare::PlantCare(CareFlower* flowerTarget, const FlowerVariationOds* planted)
    : CareMenu(flowerTarget), flower(planted) {}

void PlantCare::Undo() { IsPlanted = false; }

}  // namespace LocalApplication
