/*
 * Prices a seed by the current season and resolves its icon, creature weight and event. Both price
 * getters ask IsOutOfSeason() on each call, so a price can change while the row stays the same.
 */
#include "game/data/master/SeedOds.h"

#include <cstdio>

#include "game/data/master/EventDateOds.h"
#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {

bool SeedOds::IsOutOfSeason() const {
    // Season 0 is never out of season, so such seeds keep their base price.
    if (season == LocalApplication::Season(0)) return false;
    return !(season == MasterEnvironment::realSeason());
}

int SeedOds::Gold() const { return IsOutOfSeason() ? gold << 1 : gold; }

int SeedOds::Silver() const { return IsOutOfSeason() ? silver << 1 : silver; }

std::optional<SpriteName> SeedOds::ItemIcon() const {
    char number[16];
    // Pads to at least two digits: id 7 gives "icon_seed07".
    std::snprintf(number, sizeof number, "%02d", id);
    return SpriteName{"", std::string("icon_seed") + number};
}

int SeedOds::GetWeight(int charaId) const {
    // The binary search needs weights in ascending charaId order.
    const int index = Util::BinarySearch(weights, charaId, [](const CharaWeight& w) { return w.charaId; });
    return index < 0 ? defaultWeight : weights[static_cast<std::size_t>(index)].weight;
}

bool SeedOds::EnableEvent() const { return EventDateOds::IsEventEnabled(eventId); }

int SeedOds::SeedComparer(const SeedOds* a, const SeedOds* b) {
    return OdsCompareBy(a, b, [](const SeedOds& seed) { return seed.sortId; });
}

}  // namespace LocalApplication
