#pragma once
// The scene "Illustration", the picture book, built in code: the
// background, the controller, the container of the tab row and lists (or
// of the single card) and the back button.
namespace LocalApplication {

class IllustrationSceneBuilder {
public:
    static constexpr const char* kBackgroundSprite = "haikei_zukan";
    static constexpr const char* kBackSprite = "back_button";
    // The container's height: the tallest grid, the tabs and the page label.
    static constexpr float kListParentHeight = 840.0f;
    static constexpr float kMargin = 20.0f;

    static void Build();
    // Registers the scene by name and the cell's template.
    static void Register();
};

}  // namespace LocalApplication
