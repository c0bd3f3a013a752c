/*
 * Puts a scroll controller into endless mode and removes its movement limits; a null controller is
 * ignored.
 */
#include "game/ui/lists/EndlessScroll.h"

#include "game/ui/lists/ScrollController.h"

namespace LocalApplication::EndlessScroll {

void TurnOn(ScrollController* sc) {
    if (!sc) return;
    sc->isInfinity = true;
    sc->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
}

}  // namespace LocalApplication::EndlessScroll
