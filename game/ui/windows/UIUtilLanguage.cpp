/*
 * Builds the language window in one pass: the animated popup comes first, then a title bar and a
 * scrolling list with an entry for each supported language, both placed under the popup's window
 * so that they go with it.
 */
#include "game/ui/windows/UIUtilLanguage.h"

#include <memory>
#include <vector>

#include "game/core/EnumEquatable.h"
#include "game/core/GameConst.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/windows/LanguageContent.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::UIUtil {

engine::RectTransform* OpenLanguageWindow() {
    engine::RectTransform* window = OpenPopupWindow(kPopupWindowSprite, {0.0f, 0.0f}, {500.0f, 600.0f}, true);
    if (!window) return nullptr;
    CreateWindowTitle(kTitleSprite, kLanguageWindowTitle, 400.0f, -50.0f, window);

    using Key = EnumEquatable<LanguageCode>;
    std::vector<Key> languages(GameConst::SupportedLanguages.begin(), GameConst::SupportedLanguages.end());
    auto list = std::make_shared<HeavyListBuilder<LanguageContent, Key>>(
        ResourceManager::GetPrefab(PrefabId::LanguageContent), std::move(languages));
    // Two cells of 160 and a gap of 50 make the 370 the columns need, so a change here or to the
    // column count must be matched in the list's width.
    list->SetUiSize(160.0f, 75.0f);
    list->SetConstraintCount(2);
    list->SetUiSpacing(50.0f, 10.0f);
    list->DisableBg(true);
    // The columns take 370; the vertical bar (35) stands beside them, not over
    // them, as our scroll view cannot shrink its viewport for the bar.
    list->SetSize(420.0f, 420.0f);
    list->SetParent(window);
    list->Show();

    // Tied to the window object's destruction, so it runs however the popup goes.
    RxUtil::DoOnDestroy(window->gameObject(), &LanguageContent::EndSelectLanguage);
    return window;
}

}  // namespace LocalApplication::UIUtil
