#pragma once
// The scene "Preview", built in code: the camera and the creature anchor,
// the background, the hole panel with the creature's picture, the mode and
// display toggles, and the undo, cut-all, end and back buttons.
namespace LocalApplication {

class PreviewSceneBuilder {
public:
    static void Build();
    static void Register();
};

}  // namespace LocalApplication
