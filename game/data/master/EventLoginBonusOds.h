#pragma once
// A day of an event login bonus; its columns are the menu side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class EventLoginBonusOds : public OdsBase<EventLoginBonusOds> {
private:
    friend class OdsReader;
};

}  // namespace LocalApplication
