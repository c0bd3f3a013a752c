#pragma once
// Connects the garden to the layers below it at start-up: registers the
// scene "Garden" and the guests' templates, and fills the hooks through
// which the save, the loading scene and the title reach the garden.
namespace LocalApplication {

class GardenInstall {
public:
    static void Install();
};

}  // namespace LocalApplication
