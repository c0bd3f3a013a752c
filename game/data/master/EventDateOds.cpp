#include "game/data/master/EventDateOds.h"

#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {

bool EventDateOds::EnableEvent() const {
    return MasterEnvironment::enableEvent ? MasterEnvironment::enableEvent(*this) : false;
}

std::string EventDateOds::StartDateString() const {
    return MasterEnvironment::eventDateString ? MasterEnvironment::eventDateString(*this, false) : std::string();
}

std::string EventDateOds::EndDateString() const {
    return MasterEnvironment::eventDateString ? MasterEnvironment::eventDateString(*this, true) : std::string();
}

std::vector<const EventDateOds*> EventDateOds::GetEnableEvents() {
    return GetDataList(Predicate([](const EventDateOds& row) { return row.EnableEvent(); }));
}

bool EventDateOds::IsEventEnabled(int eventId) {
    if (eventId < 0) return false;
    const auto* row = GetData(eventId);
    return row != nullptr && row->EnableEvent();
}

}  // namespace LocalApplication
