#pragma once

namespace LocalApplication {

// Registers the scenes "Preview", "Illustration" and "Mix" and their
// templates, and fills the hooks through which the creatures, the garden, the
// loading and the title scenes reach them. Called once at start-up.
class CareInstall {
public:
    static void Install();
};

}  // namespace LocalApplication
