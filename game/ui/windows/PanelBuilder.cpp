/*
 * Shows a panel with a click action and optional closing, and finds or closes the newest one. Show
 * hands back the content object that carries SafeAreaResize, or the root when there is none.
 * Destroying the content takes the root with it, so a caller needs just the pointer it was given.
 * PanelRoot goes the other way, from content to root.
 */
#include "game/ui/windows/PanelBuilder.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "game/core/PrefabId.h"
#include "game/core/RxUtil.h"
#include "game/core/SoundId.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/UiSound.h"

namespace LocalApplication {

engine::GameObject* PanelBuilder::Show() {
    if (!UseTemplateOr(PrefabId::BlackPanel)) return nullptr;
    engine::GameObject* root = UIBuilder::Show();
    if (!root) return nullptr;
    const engine::Ref<engine::GameObject> self = root;

    if (auto* image = root->GetComponent<engine::Image>()) {
        if (enableImage) {
            image->SetColor(color);
        } else {
            engine::Object::Destroy(image);
            // Once the image is gone, a graphic that draws nothing keeps the
            // panel catching clicks.
            RxUtil::DoNextFrame([self] {
                // The panel may have been closed before the next frame comes.
                if (self && !self->IsBeingDestroyed()) self->AddComponent<engine::NonDrawingGraphic>();
            });
        }
    }
    if (auto* button = root->GetComponent<engine::Button>()) {
        // The settings are copied, so later changes to the builder leave this panel alone. The
        // action runs first and may itself destroy the panel, hence the check of self afterwards.
        button->onClick().Add([self, clickAction = action, destroy = willDestroyOnClick] {
            if (clickAction) clickAction();
            if (destroy && self) engine::Object::Destroy(self.get());
        });
    }
    CoverSafeAreaMargins(dynamic_cast<engine::RectTransform*>(root->transform()));

    auto* content = root->GetComponentInChildren<SafeAreaResize>();
    if (!content) return root;
    RxUtil::DoOnDestroy(content->gameObject(), [self] {
        if (self) engine::Object::Destroy(self.get());
    });
    return content->gameObject();
}

void PanelBuilder::CoverSafeAreaMargins(engine::RectTransform* rt) { Util::CoverSafeAreaMargins(rt); }

engine::GameObject* PanelBuilder::PanelRoot(engine::GameObject* content) {
    if (!content) return nullptr;
    engine::Transform* above = content->transform()->parent();
    // An object without SafeAreaResize, or without a parent, is taken to be the root itself.
    return content->GetComponent<SafeAreaResize>() && above ? above->gameObject() : content;
}

engine::GameObject* PanelBuilder::NewestPanel() {
    const std::vector<engine::GameObject*> panels = engine::GameObject::FindGameObjectsWithTag(kPanelTag);
    // Searches from the end and skips panels already being destroyed, so two closings in one frame
    // reach two different panels.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (!(*it)->IsBeingDestroyed()) return *it;
    }
    return nullptr;
}

bool PanelBuilder::CloseNewestPanel() {
    engine::GameObject* panel = NewestPanel();
    if (!panel) return false;
    // The sound plays only when there is a panel to close.
    UiSound::Play(std::string(SoundId::se04_cancel));
    engine::Object::Destroy(panel);
    return true;
}

}  // namespace LocalApplication
