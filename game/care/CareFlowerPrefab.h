#pragma once
// The "CareFlower" template: a hole button (picture, stem-length icon and
// growth timer) with its CareFlower.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class CareFlowerPrefab {
public:
    static constexpr const char* kName = "CareFlower";
    static constexpr float kSize = 50.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
