#pragma once
// Builds the scene "Item": background, window with the tab toggles, sort
// button, filter text, back button, and the ItemScene on "Main".
namespace LocalApplication {

class ItemSceneBuilder {
public:
    static constexpr const char* kSceneName = "Item";

    static void Build();
    // Registers the builder under the scene's name.
    static void Register();
};

}  // namespace LocalApplication
