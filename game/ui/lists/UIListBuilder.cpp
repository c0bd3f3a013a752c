/*
 * Applies the collected list settings to a view that already exists, from the outside in. The
 * scroll area is sized first, the background, snapping and touch settings follow, then the
 * subclass's SetLayout fills the content, and the scrollbars come last. SetList does nothing
 * without a view object, and a view without a scroll controller gets just the background and the
 * event trigger.
 */
#include "game/ui/lists/UIListBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

namespace {

void SetRectSize(engine::RectTransform* rt, engine::Vector2 size) {
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace

void UIListBuilder::Init(Template viewPrefab) {
    UIBuilder::Init(std::move(viewPrefab));
    viewColor = engine::Color::white();
    enableBg = true;
}

// Each axis is clamped on its own: (-5, 40) becomes (0, 40).
engine::Vector2 UIListBuilder::NonNegative(engine::Vector2 size) {
    return {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

ScrollController* UIListBuilder::FindScrollController() const {
    engine::GameObject* view = go.get();
    return view ? view->GetComponentInChildren<ScrollController>(true) : nullptr;
}

void UIListBuilder::SetList() {
    engine::GameObject* view = go.get();
    if (!view) return;
    auto* viewRect = dynamic_cast<engine::RectTransform*>(view->transform());
    ScrollController* sc = FindScrollController();
    auto* scRect = sc ? dynamic_cast<engine::RectTransform*>(sc->transform()) : nullptr;
    // Filling the view is the default; a scrollerRect that is set replaces this size further down.
    if (scRect && viewRect && scRect != viewRect) SetRectSize(scRect, viewRect->rect().size());

    if (auto* image = view->GetComponent<engine::Image>()) {
        if (!enableBg) {
            engine::Object::Destroy(image);
        } else {
            if (bgImage) {
                std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetSprite(*bgImage);
                image->SetSprite(sprite);
                // A sprite with a border is drawn sliced, so its edges keep their thickness when
                // the view is stretched.
                if (BuilderSprite::HasBorder(sprite.get())) image->SetType(engine::Image::Type::Sliced);
            }
            image->SetColor(viewColor);
        }
    }
    if (hasEventTrigger && !view->GetComponent<engine::EventTrigger>()) view->AddComponent<engine::EventTrigger>();
    if (!sc || !scRect) return;

    // This can only switch snapping on; with scrollSnap false the view keeps the setting it came
    // with.
    if (scrollSnap) sc->isSnap = true;
    if (dontDragMove) {
        if (auto* graphic = sc->gameObject()->GetComponent<engine::Graphic>()) graphic->SetRaycastTarget(false);
    }
    // A single non-zero field makes the whole rectangle count, so a position alone, such as (10,
    // 0, 0, 0), also sets the size to 0.
    if (!IsZero(scrollerRect)) {
        SetRectSize(scRect, NonNegative(scrollerRect.size()));
        scRect->SetAnchoredPosition(scrollerRect.position());
    }
    if (!viewPadding) viewPadding = engine::RectOffset();
    // Runs after the sizing because it receives the final rectangle, and before the scrollbars
    // because a subclass may switch an axis off here, which decides whether that axis's bar is
    // shown.
    SetLayout(sc, scRect->rect());

    engine::Scrollbar* horizontalBar = sc->horizontalScrollbar();
    engine::Scrollbar* verticalBar = sc->verticalScrollbar();
    if (barHide) {
        if (horizontalBar) engine::Object::Destroy(horizontalBar->gameObject());
        if (verticalBar) engine::Object::Destroy(verticalBar->gameObject());
        // The controller must not keep pointers to the bars just destroyed.
        sc->SetHorizontalScrollbar(nullptr);
        sc->SetVerticalScrollbar(nullptr);
        return;
    }
    if (horizontalBar) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(horizontalBar->transform())) {
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, barSize);
        }
        horizontalBar->gameObject()->SetActive(sc->horizontal());
    }
    if (verticalBar) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(verticalBar->transform())) {
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, barSize);
        }
        verticalBar->gameObject()->SetActive(sc->vertical());
    }
}

}  // namespace LocalApplication
