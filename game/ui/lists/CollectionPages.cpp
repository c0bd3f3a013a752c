/*
 * Makes and drives the pages of a snapping list without keeping any state of its own. Pages are
 * laid out along the scroll content, so the content's anchored position tells which page is in
 * view: later pages mean a more negative x when horizontal and a larger y when vertical. Opening
 * at a page writes that position and the nearest-page lookup reads it back. Work put off to the
 * next frame or to a press holds engine references and checks them, since the view may be gone by
 * then.
 */
#include "game/ui/lists/CollectionPages.h"

#include <cmath>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ImageId.h"
#include "game/core/RxUtil.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/LayoutGroupBuilder.h"
#include "game/ui/lists/PageArrows.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

engine::GameObject* CollectionPages::MakePage(engine::Transform* parent, engine::Vector2 itemSize,
                                              engine::Vector2 itemSpace,
                                              const std::optional<engine::RectOffset>& itemPadding, int columns) {
    LayoutGroupBuilder builder(LayoutGroupType::Grid);
    builder.SetParent(parent);
    builder.SetCellSize(itemSize);
    builder.SetSpace(itemSpace);
    if (itemPadding) builder.SetPadding(*itemPadding);
    // The snap centres a page by its rectangle's middle.
    builder.SetPivot(0.5f, 0.5f);
    engine::GameObject* page = builder.Show();
    if (!page) return nullptr;
    if (auto* grid = page->GetComponent<engine::GridLayoutGroup>()) {
        // Rows of exactly the collection's columns, whatever the spacing.
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(columns);
    }
    // Gives the page a graphic of its own, so touches in the gaps between items land on it too.
    page->AddComponent<engine::NonDrawingGraphic>();
    return page;
}

void CollectionPages::ArrangeOnce(engine::GameObject* page) {
    auto* group = page ? page->GetComponent<engine::LayoutGroup>() : nullptr;
    if (!group) return;
    // A page that is placed again was switched off after its last arrangement, so the group must
    // be enabled anew each time.
    group->SetEnabled(true);
    engine::Ref<engine::LayoutGroup> later(group);
    // Disabling at once would leave the group off when this frame's layout runs, and the items
    // would not be placed.
    RxUtil::DoNextFrame([later] {
        if (engine::LayoutGroup* g = later.get()) g->SetEnabled(false);
    });
}

// The position is the page step times the page index: pages 500 wide with spacing 20 open page 2
// at x = -1040. It is not clamped here; the caller clamps the page first.
void CollectionPages::OpenAt(ScrollController* sc, engine::Vector2 position) {
    engine::RectTransform* content = sc ? sc->content() : nullptr;
    if (!content) return;
    content->gameObject()->SetActive(false);
    engine::Ref<engine::RectTransform> shown(content);
    RxUtil::DoNextFrame(engine::FramePhase::PostLateUpdate, [shown, position] {
        engine::RectTransform* c = shown.get();
        if (!c) return;
        c->gameObject()->SetActive(true);
        c->SetAnchoredPosition(position);
    });
}

// Horizontal example: view 600, page 500, spacing 20, left padding 50. With the content at x = 0
// the centre lies 250 into the pages, and (250 + 10) / 520 floors to 0; at x = -520 it lies 770
// in, and 780 / 520 floors to 1. The result is not clamped or wrapped: before the first page it is
// negative.
int CollectionPages::NearestPage(const ScrollController* sc, bool horizontal, engine::Vector2 pageSize,
                                 engine::Vector2 spacing, engine::RectOffset padding) {
    const engine::RectTransform* content = sc ? sc->content() : nullptr;
    const engine::RectTransform* view = sc ? sc->viewRect() : nullptr;
    if (!content || !view) return 0;
    const engine::Vector2 v = view->rect().size();
    const engine::Vector2 at = content->anchoredPosition();
    // How far the viewport centre lies into the content along the pages.
    const float into = horizontal ? v.x * 0.5f - at.x - static_cast<float>(padding.left)
                                  : v.y * 0.5f + at.y - static_cast<float>(padding.top);
    const float spacingAlong = horizontal ? spacing.x : spacing.y;
    const float step = (horizontal ? pageSize.x : pageSize.y) + spacingAlong;
    // Also keeps the division below from a zero step.
    if (step <= 0.0f) return 0;
    // Adding half the spacing puts the border between two pages in the middle of their gap.
    return static_cast<int>(std::floor((into + spacingAlong * 0.5f) / step));
}

PageArrows* CollectionPages::MakeArrows(ScrollController* sc, const ArrowSettings& settings, std::function<int()> pageCount,
                                 std::function<int()> nearestPage) {
    if (!sc) return nullptr;
    engine::Ref<ScrollController> view(sc);
    auto arrow = [&](const char* sprite, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 snapMove) {
        ButtonBuilder builder;
        builder.SetParent(sc->transform());
        builder.SetImage(sprite);
        builder.SetSizeBySprite();
        builder.NoSound();
        builder.SetAutoClickByPress(settings.autoClickStartTime, settings.autoClickFrequency);
        builder.SetAnchor(anchor);
        builder.SetPosition(position);
        // The listener outlives this call, so it copies the move and holds the view by reference
        // object instead of using the settings.
        builder.SetAction([view, snapMove] {
            ScrollController* target = view.get();
            // The snap sounds the page on arrival; presses meanwhile wait.
            if (target && !target->IsSnapMoving) target->GetSnapMovePos(snapMove);
        });
        engine::GameObject* made = builder.Show();
        return made ? made->GetComponent<engine::Selectable>() : nullptr;
    };
    const bool h = settings.horizontal;
    // The next arrow sits at the right or bottom edge and uses the move negated. With pages 500
    // wide and spacing 20 the move is -271, so next asks for +271: from a page's centre, 250 to
    // its edge, 20 across the gap and 1 into the neighbour.
    engine::Selectable* next = arrow(ImageId::right, h ? engine::Vector2(1.0f, 0.5f) : engine::Vector2(0.5f, 0.0f),
                                     h ? engine::Vector2(settings.offset, 0.0f) : engine::Vector2(0.0f, settings.offset),
                                     -settings.move);
    engine::Selectable* previous =
        arrow(ImageId::left, h ? engine::Vector2(0.0f, 0.5f) : engine::Vector2(0.5f, 1.0f),
              h ? engine::Vector2(-settings.offset, 0.0f) : engine::Vector2(0.0f, -settings.offset), settings.move);

    auto* state = sc->gameObject()->AddComponent<PageArrows>();
    state->next = next;
    state->previous = previous;
    state->endless = settings.endless;
    state->pageCount = std::move(pageCount);
    state->nearestPage = std::move(nearestPage);
    // Runs last because the arrows' state depends on both functions and the fields set above.
    state->Refresh();
    return state;
}

}  // namespace LocalApplication
