#pragma once
// The sort button and the filter label of the screens that list what the
// player holds (the item scene, the shop's tabs, the goods layout screen). Both labels localize,
// so the shared flower list and goods sorter can write their order and
// filter names into them.
#include <functional>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class LocalizationText;

namespace SortButton {

struct Parts {
    engine::GameObject* button = nullptr;
    LocalizationText* orderText = nullptr;
};

// The "item_sort" button standing on the parent's upper right edge, its
// lower right corner at position from that corner.
Parts Build(engine::Transform* parent, std::function<void()> onSort, engine::Vector2 position = {20.0f, 5.0f});
// The filter label at the parent's upper left, at (x, y) from that corner.
LocalizationText* BuildFilterText(engine::Transform* parent, float x, float y);

}  // namespace SortButton
}  // namespace LocalApplication
