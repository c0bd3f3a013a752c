#pragma once

namespace LocalApplication {

// Registers the creatures' templates and fills the hooks through which the
// garden, the rooms and the title reach them. Called once at start-up.
class CreaturesInstall {
public:
    static void Install();
};

}  // namespace LocalApplication
