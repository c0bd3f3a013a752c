/*
 * Limits a sorting order before narrowing it, so 40000 becomes 32767 rather than wrapping
 * negative.
 */
#include "engine/render/SortingGroup.h"

#include <algorithm>

namespace engine {

void SortingGroup::SetSortingOrder(int order) {
    sortingOrder_ = static_cast<std::int16_t>(std::clamp(order, -32768, 32767));
}

}  // namespace engine
