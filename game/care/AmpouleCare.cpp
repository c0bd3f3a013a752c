/*
 * Passes the hole to CareMenu and keeps both times as given.
 */
#include "game/care/AmpouleCare.h"

namespace LocalApplication {

AmpouleCare::AmpouleCare(CareFlower* flowerTarget, engine::DateTime finish, engine::TimeSpan growth)
    : CareMenu(flowerTarget), finishTime(finish), growthTime(growth) {}

}  // namespace LocalApplication
