#pragma once
// Builds the scene "Mix" in code: camera, background, the five samples with
// their arrows, the before and after figures, the keep slots and the buttons.
namespace LocalApplication {

class MixSceneBuilder {
public:
    static void Build();
    // Registers the scene by name.
    static void Register();
};

}  // namespace LocalApplication
