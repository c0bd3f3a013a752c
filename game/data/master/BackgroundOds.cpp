/*
 * Chooses a background's sprite: default garden rows show the expansion icon until progress flag 0
 * reads true, and an unset flag hook counts as false.
 */
#include "game/data/master/BackgroundOds.h"

#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {

std::optional<SpriteName> BackgroundOds::ItemIcon() const {
    const bool expanded = MasterEnvironment::isProgressFlag && MasterEnvironment::isProgressFlag(0);
    if (!expanded && BgType() == BgGarden && IsDefault()) return SpriteName{"", "bg_expand"};
    return SpriteName{"", "bg_" + Util::ZeroPadded(id, 4)};
}

}  // namespace LocalApplication
