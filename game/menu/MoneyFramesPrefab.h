#pragma once
// The "MoneyFrames" template: the silver and the gold frame side by side,
// each with its amount, and the MoneyFrames component reading the save.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class MoneyFramesPrefab {
public:
    static constexpr const char* kName = "MoneyFrames";

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
    // Registers the template and lets the garden and the rooms build it.
    static void Install();
};

}  // namespace LocalApplication
