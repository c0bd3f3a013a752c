#pragma once
// The "ItemContent" template: an item cell (icon, count, new mark) whose
// button opens the item detail.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class ItemContentPrefab {
public:
    static constexpr const char* kName = "ItemContent";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
