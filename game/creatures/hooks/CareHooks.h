#pragma once
// What the creatures ask of the care screens, the survey window, the picture
// book and the re-colouring: each hook does nothing (and gives no texture)
// until the screen that owns it fills it at start-up.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/data/master/IIllustrationOds.h"
#include "game/data/save/CharaHash.h"

namespace LocalApplication {

class CareHooks {
public:
    // Makes the creature the care scene's one and loads the care scene.
    static std::function<void(std::shared_ptr<Save::CharaHash> key)> openCare;
    // Opens the survey window of the creature on that object.
    static std::function<void(engine::GameObject* chara)> createDetail;
    // Loads the picture book at one entry's detail page, or at a tab.
    static std::function<void(const IIllustrationOds* entry)> openIllustrationEntry;
    static std::function<void(int tab)> openIllustrationTab;
    // Warns that the clock was turned back.
    static std::function<void()> showRollbackDialog;
    // The composed skin of a re-colouring pattern; null when it can't be made.
    static std::function<std::shared_ptr<engine::Texture2D>(int pattern)> mixTexture;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
