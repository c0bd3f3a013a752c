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
                if (self && !self->IsBeingDestroyed()) self->AddComponent<engine::NonDrawingGraphic>();
            });
        }
    }
    if (auto* button = root->GetComponent<engine::Button>()) {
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

void PanelBuilder::CoverSafeAreaMargins(engine::RectTransform* rt) {
    if (!rt) return;
    SafeAreaResize* safe = rt->gameObject()->GetComponentInParent<SafeAreaResize>();
    if (!safe || !safe->ExistsSafeAreaSpace()) return;
    engine::Transform* safeParent = safe->transform()->parent();
    engine::Canvas* canvas = safeParent ? safeParent->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    if (canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) {
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
    } else {
        const engine::Vector3 canvasScale = canvas->transform()->localScale();
        const engine::Rect area = safe->safeArea;
        const float screenW = static_cast<float>(engine::RenderDevice::screenWidth());
        const float screenH = static_cast<float>(engine::RenderDevice::screenHeight());
        rt->SetSizeDelta(rt->sizeDelta() + engine::Vector2((screenW - area.width) / canvasScale.x,
                                                           (screenH - area.height) / canvasScale.y));
    }
    rt->SetLocalPosition(rt->localPosition() - safe->transform()->localPosition());
}

engine::GameObject* PanelBuilder::PanelRoot(engine::GameObject* content) {
    if (!content) return nullptr;
    engine::Transform* above = content->transform()->parent();
    return content->GetComponent<SafeAreaResize>() && above ? above->gameObject() : content;
}

engine::GameObject* PanelBuilder::NewestPanel() {
    const std::vector<engine::GameObject*> panels = engine::GameObject::FindGameObjectsWithTag(kPanelTag);
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (!(*it)->IsBeingDestroyed()) return *it;
    }
    return nullptr;
}

bool PanelBuilder::CloseNewestPanel() {
    engine::GameObject* panel = NewestPanel();
    if (!panel) return false;
    UiSound::Play(std::string(SoundId::se04_cancel));
    engine::Object::Destroy(panel);
    return true;
}

}  // namespace LocalApplication
