#pragma once
// The "SellContent" template: a sell cell (icon, count, lock icon, pick
// mark, new mark) whose button runs SellContent::Click.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class SellContentPrefab {
public:
    static constexpr const char* kName = "SellContent";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
