#pragma once
// Makes the renderers of this object and its descendants sort as one unit:
// the group takes its place among its siblings by its own sorting layer,
// order and position, and its members sort only among themselves. Groups
// nest. A disabled group has no effect.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    // 16-bit signed: values are clamped.
    void SetSortingOrder(int order);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }

private:
    std::int16_t sortingOrder_ = 0;
    int sortingLayerID_ = 0;
};

}  // namespace engine
