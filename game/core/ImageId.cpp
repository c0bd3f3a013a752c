/*
 * Builds the sorted list of sprite names on the first call and returns that same list on later
 * calls.
 */
#include "game/core/ImageId.h"

#include "game/core/NameCatalogue.h"

namespace LocalApplication {

const std::vector<std::string>& ImageId::all() {
#define POMELIN_NAME_ENTRY(name) #name,
    static const std::vector<std::string> names = NameCatalogue::SortedIgnoringCase({POMELIN_IMAGE_IDS(POMELIN_NAME_ENTRY)});
#undef POMELIN_NAME_ENTRY
    return names;
}

}  // namespace LocalApplication
