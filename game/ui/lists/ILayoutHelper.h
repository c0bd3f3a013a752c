#pragma once
// What a list's scroll content tells the snapping scroll controller: the gap
// between neighbouring cells, the margins inside the content, and the scroll
// reference of endless lists (for a layout controller, the shift the
// endless wrap has gathered; for the recycling lists' helper, the place of
// the first cell).
#include "engine/core/Vector2.h"
#include "engine/ui/RectOffset.h"

namespace LocalApplication {

class ILayoutHelper {
public:
    virtual ~ILayoutHelper() = default;
    virtual engine::Vector2 space() const = 0;
    virtual engine::RectOffset padding() const = 0;
    virtual engine::Vector2 scrollSize() const = 0;

protected:
    ILayoutHelper() = default;
};

}  // namespace LocalApplication
