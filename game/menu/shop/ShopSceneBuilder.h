#pragma once
// Builds the scene "Shop" in code: the background behind the keeper (a
// canvas on its own camera, which also places the keeper), the keeper's
// figure on the main camera, the tab window with its three tab toggles below
// it, the back button and the money frames.
namespace LocalApplication {

class ShopSceneBuilder {
public:
    static constexpr const char* kStaffFigure = "ShopStaff";
    static constexpr const char* kBackSprite = "back_button";
    static constexpr const char* kWindowSprite = "shop_counter_back";
    static constexpr float kMargin = 20.0f;
    // The window stands on the keeper's feet and above the tab row.
    static constexpr float kWindowTop = 378.0f;
    static constexpr float kWindowBottom = 130.0f;
    static constexpr float kTabSpacing = 230.0f;

    static void Build();
    // The scene, its cell template, and the menu's way into the shop.
    static void Register();
};

}  // namespace LocalApplication
