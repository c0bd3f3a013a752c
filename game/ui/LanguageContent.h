#pragma once
// One row of the language window: the language's own name and a button
// that switches the game to that language and redraws every localized
// target under the main canvas.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCode.h"

namespace LocalApplication {

class LanguageContent : public engine::Behaviour {
public:
    static constexpr const char* selectedSprite = "icon_on_waku";
    static constexpr const char* unselectedSprite = "icon_off_waku";

    // The label and the button; the button's click runs Select.
    void Setup(engine::Text* label, engine::Button* rowButton);
    LanguageCode language() const { return language_; }
    // The list cell gets its key: shows the row for that language.
    void SetKey(LanguageCode language);

    void ChangeContent();
    void CheckSelect(bool isSelect);
    void Select();
    // The language window is gone: the next one collects its targets anew.
    static void EndSelectLanguage();

private:
    LanguageCode language_ = LanguageCode::unknown;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
    // Kept as components, so targets destroyed meanwhile are skipped.
    static inline std::vector<engine::Ref<engine::Component>> localizeTargets;
    static inline bool targetsCollected = false;
};

}  // namespace LocalApplication
