/*
 * Orders creature keys and derives the next key to hand out from the ones in use.
 */
#include "game/data/save/CharaHash.h"

#include <limits>

#include "game/data/save/CharaHashCore.h"

namespace LocalApplication::Save {

int CharaHash::CompareTo(const CharaHash* other) const {
    if (!other) return -1;
    if (dataId == other->dataId) return 0;
    return dataId < other->dataId ? -1 : 1;
}

std::shared_ptr<CharaHashCore> CharaHash::GetNextId(const std::vector<std::shared_ptr<CharaHash>>& ids) {
    // Tells no ids from a largest id of 0: the first gives 0, the second 1. Gaps are not filled,
    // so 3, null and 7 give 8.
    bool any = false;
    std::uint32_t largest = 0;
    for (const auto& id : ids) {
        if (!id) continue;
        largest = any ? std::max(largest, id->dataId) : id->dataId;
        any = true;
    }
    if (!any) return std::make_shared<CharaHashCore>(0);
    if (largest == std::numeric_limits<std::uint32_t>::max()) return nullptr;
    return std::make_shared<CharaHashCore>(largest + 1);
}

}  // namespace LocalApplication::Save
