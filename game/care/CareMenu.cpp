/*
 * Ties a care step to its button and reads the hole number from it at each call.
 */
#include "game/care/CareMenu.h"

#include "game/care/CareFlower.h"

namespace LocalApplication {

CareMenu::CareMenu(CareFlower* flower) : target(flower) {}

int CareMenu::holeId() const { return target ? target->holeId : -1; }

}  // namespace LocalApplication
