/*
 * Switches the game's language when a row is clicked and keeps the rows' marks in step with
 * Settings. Select unmarks the old row, stores the new language and culture, then redraws the
 * localized targets. The target list is shared by all rows: it is gathered at the first switch
 * that finds a canvas and reused until EndSelectLanguage empties it.
 */
#include "game/ui/windows/LanguageContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/Image.h"
#include "game/core/ILocalizeTarget.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"

namespace LocalApplication {

void LanguageContent::Setup(engine::Text* label, engine::Button* rowButton) {
    text = label;
    button = rowButton;
    // The listener holds a Ref and not a bare pointer, so a click after the row is gone does
    // nothing.
    if (button) button->onClick().Add([self = engine::Ref<LanguageContent>(this)] {
        if (self) self->Select();
    });
}

std::string LanguageContent::DisplayName(LanguageCode language) {
    // The Arabic name is stored in display order, and the text widget lays
    // Arabic out right to left by itself: a left-to-right override keeps the
    // stored order on screen.
    const std::string name = LanguageCodeExtension::ToLanguageName(language);
    return language == LanguageCode::ar ? "\u202D" + name + "\u202C" : name;
}

void LanguageContent::ChangeContent() {
    if (text) text->SetText(DisplayName(language()));
    CheckSelect(language() == Settings::Language());
}

void LanguageContent::CheckSelect(bool isSelect) {
    if (!button) return;
    // The row of the current language cannot be pressed.
    button->SetInteractable(!isSelect);
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) {
        image->SetSprite(ResourceManager::GetSprite(isSelect ? selectedSprite : unselectedSprite));
    }
}

void LanguageContent::Select() {
    const LanguageCode chosen = language();
    if (chosen == Settings::Language()) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySe(SoundId::se01_sentaku);

    // Must run before SetLanguage: the row to unmark is found by comparing with the language still
    // in Settings. If no sibling has that language, nothing is unmarked.
    if (engine::Transform* parent = transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* row = parent->GetChild(i)->gameObject()->GetComponent<LanguageContent>();
            if (row != nullptr && row->language() == Settings::Language()) {
                row->CheckSelect(false);
                break;
            }
        }
    }
    Settings::SetLanguage(chosen);
    CheckSelect(true);
    engine::CultureInfo::SetCurrentCulture(LanguageCodeExtension::ToCultureInfo(chosen));

    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    // Without a canvas the flag stays false, so the next switch tries again.
    if (!targetsCollected && canvas != nullptr) {
        targetsCollected = true;
        localizeTargets.clear();
        for (auto* target : canvas->GetComponentsInChildren<ILocalizeTarget>(true)) {
            if (auto* component = dynamic_cast<engine::Component*>(target)) localizeTargets.emplace_back(component);
        }
    }
    // Comes after the language and culture are set, so that the redraw finds the new ones in
    // place.
    for (const auto& component : localizeTargets) {
        if (auto* target = dynamic_cast<ILocalizeTarget*>(component.get())) target->Localize();
    }
}

void LanguageContent::EndSelectLanguage() {
    localizeTargets.clear();
    targetsCollected = false;
}

}  // namespace LocalApplication
