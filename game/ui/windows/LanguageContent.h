#pragma once
// One row of the language window, a list cell keyed by its language: the
// language's own name and a button that switches the game to that language
// and redraws every localized text and picture under the main canvas.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EnumEquatable.h"
#include "game/core/LanguageCode.h"
#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class LanguageContent : public ContentChanger<EnumEquatable<LanguageCode>> {
public:
    static constexpr const char* selectedSprite = "icon_on_waku";
    static constexpr const char* unselectedSprite = "icon_off_waku";

    // The label and the button; the button's click runs Select.
    void Setup(engine::Text* label, engine::Button* rowButton);
    LanguageCode language() const { return key.data(); }

    void CheckSelect(bool isSelect);
    void Select();
    // The language window is gone: the next one collects its targets anew.
    static void EndSelectLanguage();
    // The name as the row shows it.
    static std::string DisplayName(LanguageCode language);

protected:
    void ChangeContent() override;

private:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
    // Kept as components, so targets destroyed meanwhile are skipped.
    static inline std::vector<engine::Ref<engine::Component>> localizeTargets;
    static inline bool targetsCollected = false;
};

}  // namespace LocalApplication
