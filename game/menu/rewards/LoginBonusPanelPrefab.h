#pragma once
// The "LoginBonusPanel" template: the daily card on a plain panel, seven
// day slots and the close button, with its LoginBonusPanel.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class LoginBonusPanelPrefab {
public:
    static constexpr const char* kName = "LoginBonusPanel";
    static constexpr int kSlotCount = 7;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
