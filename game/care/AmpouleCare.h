#pragma once
// One ampoule given to a growing plant. Never on the undo stack (the ampoule
// writes the file at once); it carries the new times to the creature view.
#include "engine/device/DateTime.h"
#include "engine/device/TimeSpan.h"
#include "game/care/CareMenu.h"

namespace LocalApplication {

class AmpouleCare : public CareMenu {
public:
    engine::DateTime finishTime;
    engine::TimeSpan growthTime;

    AmpouleCare(CareFlower* target, engine::DateTime finishTime, engine::TimeSpan growthTime);
    void Undo() override {}
};

}  // namespace LocalApplication
