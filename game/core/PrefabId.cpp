/*
 * Builds the name list from the header's macro on the first call and hands every caller the same
 * sorted vector.
 */
#include "game/core/PrefabId.h"

#include "game/core/NameCatalogue.h"

namespace LocalApplication {

const std::vector<std::string>& PrefabId::all() {
#define POMELIN_NAME_ENTRY(name) #name,
    static const std::vector<std::string> names = NameCatalogue::SortedIgnoringCase({POMELIN_PREFAB_IDS(POMELIN_NAME_ENTRY)});
#undef POMELIN_NAME_ENTRY
    return names;
}

}  // namespace LocalApplication
