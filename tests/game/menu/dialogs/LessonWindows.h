#pragma once
// Reads open lesson windows through by tapping their "check" button, with
// the test world's own tap and frame step.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/ui/builders/PressButton.h"

namespace LocalApplication::lessontest {

inline std::string SpriteName(engine::GameObject* go) {
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : std::string();
}

// False when the windows never end.
template <class TapObject, class TwoFrames>
bool ReadLessons(TapObject tap, TwoFrames frames) {
    for (int i = 0; i < 20 && AppUtil::IsShowingTutorialDialog(); ++i) {
        PressButton* read = nullptr;
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            if (SpriteName(b->gameObject()) == "check") read = b;
        }
        if (read) tap(read->gameObject());
        frames();
    }
    return !AppUtil::IsShowingTutorialDialog();
}

}  // namespace LocalApplication::lessontest
