/*
 * Assembles a scrollable list from nested rectangles. Create works from the outside in, because
 * each part needs its parent's rectangle, and adds the ScrollController last, when the content,
 * viewport and bars it is given exist. Bar builds either scrollbar by the same steps, differing in
 * edge, direction and track sprite.
 */
#include "game/prefabs/DefaultScrollViewPrefab.h"

#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/lists/ScrollController.h"
#include "game/ui/lists/ScrollbarChecker.h"

namespace LocalApplication {

namespace {

engine::Image* SlicedPicture(engine::RectTransform* rt, const char* spriteName) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(spriteName));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

// A track along one edge with a handle that slides over its whole length.
ScrollbarChecker* Bar(const char* name, engine::RectTransform* parent, bool horizontal, const char* trackSprite) {
    engine::RectTransform* track = UiPrefabParts::Rect(name, parent);
    if (horizontal) {
        track->SetAnchorMin({0.0f, 0.0f});
        track->SetAnchorMax({1.0f, 0.0f});
        track->SetPivot({0.0f, 0.0f});
        // The anchors span the parent's width and the size delta is added to that span: 0 keeps
        // the full width. In height the anchors coincide, so kBarSize (35) is the whole height.
        track->SetSizeDelta({0.0f, DefaultScrollViewPrefab::kBarSize});
    } else {
        track->SetAnchorMin({1.0f, 0.0f});
        track->SetAnchorMax({1.0f, 1.0f});
        track->SetPivot({1.0f, 1.0f});
        track->SetSizeDelta({DefaultScrollViewPrefab::kBarSize, 0.0f});
    }
    track->SetAnchoredPosition({0.0f, 0.0f});
    SlicedPicture(track, trackSprite);
    engine::RectTransform* area = UiPrefabParts::Stretched(DefaultScrollViewPrefab::kSlidingAreaName, track);
    engine::RectTransform* handle = UiPrefabParts::Stretched(DefaultScrollViewPrefab::kHandleName, area);
    engine::Image* handleImage = SlicedPicture(handle, ImageId::scroll_slider);

    auto* bar = track->gameObject()->AddComponent<ScrollbarChecker>();
    bar->SetDirection(horizontal ? engine::Scrollbar::Direction::LeftToRight : engine::Scrollbar::Direction::BottomToTop);
    bar->SetHandleRect(handle);
    bar->SetTargetGraphic(handleImage);
    return bar;
}

}  // namespace

engine::GameObject* DefaultScrollViewPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetSizeDelta({kWidth, kHeight});
    root->gameObject()->AddComponent<engine::Image>();

    // Sized to the root by the list builders (or to their scroller
    // rectangle, placed from the root's centre).
    engine::RectTransform* scroll = UiPrefabParts::Placed(kScrollName, root, {0.5f, 0.5f}, {kWidth, kHeight});
    scroll->gameObject()->AddComponent<engine::NonDrawingGraphic>();

    // Pivoted at its top-left corner like the content, so that the
    // content's local and anchored positions are one.
    engine::RectTransform* viewport = UiPrefabParts::Stretched(kViewportName, scroll);
    // Positions are measured from the pivot, so it is set first; the zero offsets then hold the
    // edges on the scroll object's own.
    viewport->SetPivot({0.0f, 1.0f});
    viewport->SetOffsetMin({0.0f, 0.0f});
    viewport->SetOffsetMax({0.0f, 0.0f});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // Anchored at the top-left with y pointing up, the content starts at (0, 0); showing what lies
    // 100 units further down means moving it to (0, 100).
    engine::RectTransform* content = UiPrefabParts::Placed(kContentName, viewport, {0.0f, 1.0f}, {kWidth, kHeight});

    // The bars hang under the scroll object, not the viewport, so the mask does not clip them;
    // created after the viewport, they are drawn over the content.
    ScrollbarChecker* horizontalBar = Bar(kHorizontalBarName, scroll, true, ImageId::scroll_bar1);
    ScrollbarChecker* verticalBar = Bar(kVerticalBarName, scroll, false, ImageId::scroll_bar2);

    auto* sc = scroll->gameObject()->AddComponent<ScrollController>();
    sc->SetContent(content);
    sc->SetViewport(viewport);
    sc->SetHorizontalScrollbar(horizontalBar);
    sc->SetVerticalScrollbar(verticalBar);
    return root->gameObject();
}

}  // namespace LocalApplication
