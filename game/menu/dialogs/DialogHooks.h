#pragma once
// What the shared windows ask of the screens above them: the garden's layout
// screens and the sharing windows. Until those fill them at start-up nothing
// opens (a layout request is dropped, no preview or transfer window shows).
#include <functional>
#include <memory>

#include "game/data/save/PresentData.h"
#include "game/garden/services/GardenLayoutMode.h"

namespace LocalApplication {

class DialogHooks {
public:
    // Asks the garden for a layout screen (the garden takes it up when it opens).
    static std::function<void(GardenLayoutMode mode)> setGardenLayoutMode;
    // Shows a gift creature in the preview window.
    static std::function<void(std::shared_ptr<Save::PresentData> present)> showPresentPreview;
    // Opens the transfer-code window; whether there is one to open.
    static std::function<void()> openTransferWindow;
    static std::function<bool()> hasTransferWindow;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
