/*
 * Filters the gift rows by the game clock's UTC date; a row whose end equals today's date is
 * already out.
 */
#include "game/data/master/CompensatingOds.h"

#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {

bool CompensatingOds::enabled() const { return MasterEnvironment::utcDateInteger() < end; }

std::vector<const CompensatingOds*> CompensatingOds::GetEnableCompensating() {
    return GetDataList(Predicate([](const CompensatingOds& row) { return row.enabled(); }));
}

}  // namespace LocalApplication
