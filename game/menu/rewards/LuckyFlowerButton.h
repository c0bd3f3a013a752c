#pragma once
// The lucky-flower button the garden puts on its scene UI: the button
// picture, its hidden check mark and the LuckyFlower that opens the window.
namespace engine {
class GameObject;
}  // namespace engine

namespace LocalApplication {

class LuckyFlowerButton {
public:
    static constexpr const char* ButtonSprite = "icon_luckyflower";
    static constexpr const char* CheckMarkSprite = "check_mark";

    // Builds the button under parent (the garden's scene UI).
    static engine::GameObject* Create(engine::GameObject* parent);
};

}  // namespace LocalApplication
