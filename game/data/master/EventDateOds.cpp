#include "game/data/master/EventDateOds.h"

#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {

bool EventDateOds::EnableEvent() const {
    return MasterEnvironment::enableEvent ? MasterEnvironment::enableEvent(*this) : false;
}

bool EventDateOds::IsEventEnabled(int eventId) {
    if (eventId < 0) return false;
    const auto* row = GetData(eventId);
    return row != nullptr && row->EnableEvent();
}

}  // namespace LocalApplication
