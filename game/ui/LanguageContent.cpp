/*
 * Switches the game's language from one row of a list and keeps the rows' look in step with the
 * setting. Select unmarks the old row, stores the new language, marks itself and then localizes
 * the targets. The target list is static, so the rows share one collection until EndSelectLanguage
 * drops it.
 */
#include "game/ui/LanguageContent.h"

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
    // The listener tests its Ref first, so a click after the row is destroyed does nothing.
    if (button) button->onClick().Add([self = engine::Ref<LanguageContent>(this)] {
        if (self) self->Select();
    });
}

void LanguageContent::SetKey(LanguageCode language) {
    language_ = language;
    ChangeContent();
}

void LanguageContent::ChangeContent() {
    if (text) text->SetText(LanguageCodeExtension::ToLanguageName(language_));
    CheckSelect(language_ == Settings::Language());
}

void LanguageContent::CheckSelect(bool isSelect) {
    if (!button) return;
    button->SetInteractable(!isSelect);
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) {
        image->SetSprite(ResourceManager::GetSprite(isSelect ? selectedSprite : unselectedSprite));
    }
}

void LanguageContent::Select() {
    if (language_ == Settings::Language()) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySe(SoundId::se01_sentaku);

    // Must run before SetLanguage: the old row is found by comparing with the setting still in
    // force.
    if (engine::Transform* parent = transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* row = parent->GetChild(i)->gameObject()->GetComponent<LanguageContent>();
            if (row != nullptr && row->language_ == Settings::Language()) {
                row->CheckSelect(false);
                break;
            }
        }
    }
    Settings::SetLanguage(language_);
    CheckSelect(true);
    engine::CultureInfo::SetCurrentCulture(LanguageCodeExtension::ToCultureInfo(language_));

    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    // Inactive objects are included. Without a canvas the flag stays false, so the next selection
    // tries again.
    if (!targetsCollected && canvas != nullptr) {
        targetsCollected = true;
        localizeTargets.clear();
        for (auto* target : canvas->GetComponentsInChildren<ILocalizeTarget>(true)) {
            if (auto* component = dynamic_cast<engine::Component*>(target)) localizeTargets.emplace_back(component);
        }
    }
    // Runs after SetLanguage because targets such as LocalizationText read the setting when they
    // localize.
    for (const auto& component : localizeTargets) {
        if (auto* target = dynamic_cast<ILocalizeTarget*>(component.get())) target->Localize();
    }
}

void LanguageContent::EndSelectLanguage() {
    localizeTargets.clear();
    targetsCollected = false;
}

}  // namespace LocalApplication
