#pragma once
// The photo viewer's window in which the player gives the photo a label:
// the no-label entry and the ten labels, a check mark on the current
// choice, and a confirm button that stores the choice.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/save/LabelData.h"

namespace LocalApplication {

class PhotoContent;

class LabelChoiceWindow {
public:
    static constexpr const char* WindowSprite = "window_white";
    static constexpr const char* CheckSprite = "toggle_check";
    static constexpr const char* ConfirmSprite = "icon_kettei";
    static constexpr float WindowWidth = 600.0f;

    // The window (its panel is the window's parent's panel root); null when
    // a template is missing.
    static engine::RectTransform* Open(PhotoContent& cell);

    // The label chosen in an open window.
    struct Choice {
        std::shared_ptr<Save::LabelData> label;
    };

    // Stores choice as the cell's label unless it is the label the cell has.
    static void Confirm(PhotoContent& cell, const std::shared_ptr<Save::LabelData>& choice);

private:
    static engine::Task<void> PlaceMarkAsync(engine::Ref<engine::GameObject> list, engine::Ref<engine::GameObject> mark,
                                             std::shared_ptr<Choice> choice);
};

}  // namespace LocalApplication
