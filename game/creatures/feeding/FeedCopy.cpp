/*
 * Makes the dragged icon under the safe area's first child and moves it to the touch; the caller
 * keeps the returned pointer, calls Follow on each drag step and destroys the object at the end.
 */
#include "game/creatures/feeding/FeedCopy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/input/GameInput.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication::FeedCopy {

engine::RectTransform* Create(const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 size) {
    SafeAreaResize* safe = Util::GetSafeArea();
    engine::Transform* parent = safe && safe->transform()->childCount() > 0 ? safe->transform()->GetChild(0) : nullptr;
    if (!parent) return nullptr;
    engine::GameObject* go = UIUtil::CreateEmpty("FeedCopy", parent);
    auto* rt = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!rt) return nullptr;
    // Both anchors sit in the parent's lower left corner because Follow writes a position measured
    // from that corner.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 0.0f});
    rt->SetSizeDelta(size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    // Placed once before it is returned, so the icon does not wait for the first drag step to
    // reach the finger.
    Follow(rt);
    return rt;
}

void Follow(engine::RectTransform* copy) {
    if (!copy) return;
    copy->SetAnchoredPosition(Util::SafeAreaPoint(GameInput::GetPos(0)));
}

}  // namespace LocalApplication::FeedCopy
