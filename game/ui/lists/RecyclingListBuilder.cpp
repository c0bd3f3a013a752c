/*
 * Shows a long run of items through a small pool of cells. Show makes the view, works out the pool
 * size from the view and the cell step, creates the first cells and listens for scrolling; from
 * then on Scroll turns the content's position into the item of the first cell and moves cells from
 * one end to the other. showingIndex and the sibling order are the shared state: live child k
 * stands for item showingIndex + k (wrapped when endless), so both must change together.
 * ChangeData brings size, position and cells in line with new data and ends in Scroll.
 */
#include "game/ui/lists/RecyclingListBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/device/Log.h"
#include "game/core/PrefabId.h"
#include "game/ui/lists/LayoutHelper.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

RecyclingListBuilder::~RecyclingListBuilder() {
    // When the listener's lambda holds the builder, this runs only after that lambda is gone, so
    // nothing is left to remove; 0 is the value before Listen. Otherwise the lambda still has a
    // bare this and must go first.
    if (heldByView_ || listener_ == 0) return;
    if (ScrollController* sc = sc_.get()) sc->onValueChanged().Remove(listener_);
}

void RecyclingListBuilder::Init(Template viewPrefab) {
    UIListBuilder::Init(std::move(viewPrefab));
    // Init puts the list back to one cell per line, so a larger count has to be set after it.
    constraintCount = 1;
}

void RecyclingListBuilder::SetHorizontal(bool horizontal) {
    // The pool size and the cells' places follow the axis, so it is fixed once the view exists.
    if (go) return;
    isHorizontal = horizontal;
}

int RecyclingListBuilder::lineCount() const { return std::max(constraintCount, 1); }

float RecyclingListBuilder::Step() const {
    return isHorizontal ? uiSize.x + uiSpacing.x : uiSize.y + uiSpacing.y;
}

int RecyclingListBuilder::Wrap(int index) const {
    const int count = dataCount();
    if (count <= 0) return 0;
    // The remainder takes the sign of index: with 5 items, -1 stays -1 and becomes item 4, while 7
    // gives 2.
    const int r = index % count;
    return r < 0 ? r + count : r;
}

std::vector<engine::Transform*> RecyclingListBuilder::LiveCells() const {
    std::vector<engine::Transform*> cells;
    ScrollController* sc = sc_.get();
    engine::RectTransform* c = sc ? sc->content() : nullptr;
    if (!c) return cells;
    cells.reserve(static_cast<std::size_t>(c->childCount()));
    for (int i = 0; i < c->childCount(); ++i) {
        engine::Transform* child = c->GetChild(i);
        // A second SetData in a frame must not count or move the cells the
        // first one dropped.
        if (!child->gameObject()->IsBeingDestroyed()) cells.push_back(child);
    }
    return cells;
}

engine::GameObject* RecyclingListBuilder::Show() {
    if (!UseTemplateOr(PrefabId::DefaultScrollView)) return nullptr;
    if (!UIBuilder::Show()) return nullptr;
    SetList();
    engine::GameObject* view = go.get();
    ScrollController* sc = view->GetComponentInChildren<ScrollController>();
    if (!sc) sc = view->GetComponentInChildren<ScrollController>(true);
    sc_ = sc;
    if (!sc || !sc->content()) return view;
    CountPool(sc);
    const int made = std::min(innerCount, dataCount());
    for (int index = 0; index < made; ++index) Create(sc->content(), index);
    showingIndex = 0;
    Listen(sc);
    return view;
}

void RecyclingListBuilder::CountPool(ScrollController* sc) {
    const float step = Step();
    if (step <= 0.0f) {
        innerCount = 0;
        engine::Log::Warning("HeavyListBuilder: a cell step of ", step, " on the scrolling axis makes no cells");
        return;
    }
    auto* rt = dynamic_cast<engine::RectTransform*>(sc->transform());
    const engine::Vector2 size = rt ? rt->rect().size() : engine::Vector2::zero();
    const float view = isHorizontal ? size.x : size.y;
    const float cell = isHorizontal ? uiSize.x : uiSize.y;
    const float spacing = isHorizontal ? uiSpacing.x : uiSpacing.y;
    // A view of 300 with cells of 90 and a spacing of 10 gives ceil(380 / 100) = 4 lines; with 2
    // cells per line the pool is 8. The line beyond the 3 that fit is needed when both edges cut
    // through a line.
    const int lines = static_cast<int>(std::ceil((view + cell - spacing) / step));
    innerCount = std::max(lines, 0) * lineCount();
}

void RecyclingListBuilder::Listen(ScrollController* sc) {
    // The view's event keeps the builder as long as the view lives.
    std::shared_ptr<UIBuilder> keep = weak_from_this().lock();
    heldByView_ = keep != nullptr;
    // Through a Ref the lambda finds the controller gone instead of using a dead pointer.
    engine::Ref<ScrollController> view(sc);
    listener_ = sc->onValueChanged().Add([this, keep, view](engine::Vector2) {
        if (ScrollController* target = view.get()) Scroll(target);
    });
}

void RecyclingListBuilder::SetLayout(ScrollController* sc, engine::Rect rect) {
    engine::RectTransform* c = sc->content();
    if (!c) return;
    auto* helper = c->gameObject()->AddComponent<LayoutHelper>();
    helper->SetSpace(uiSpacing);
    helper->SetPadding(viewPadding.value_or(engine::RectOffset()));
    helper->infinity = infinity();
    CheckScroll(sc, rect.size());
}

void RecyclingListBuilder::CheckScroll(ScrollController* sc, engine::Vector2 viewSize) {
    engine::RectTransform* c = sc ? sc->content() : nullptr;
    if (!c) return;
    const int per = lineCount();
    // A part-filled line counts as a whole one: 7 items at 3 per line make 3 lines, so in a
    // vertical list with cells 90 high and a spacing of 10 the content is 3 * 90 + 2 * 10 = 290
    // high plus padding. Without items the spacing term is negative, hence NonNegative.
    const int lines = static_cast<int>(std::ceil(static_cast<float>(dataCount()) / static_cast<float>(per)));
    const int columns = isHorizontal ? lines : per;
    const int rows = isHorizontal ? per : lines;
    const engine::RectOffset pad = viewPadding.value_or(engine::RectOffset());
    const engine::Vector2 size = NonNegative(
        {uiSize.x * static_cast<float>(columns) + uiSpacing.x * static_cast<float>(columns - 1) +
             static_cast<float>(pad.horizontal()),
         uiSize.y * static_cast<float>(rows) + uiSpacing.y * static_cast<float>(rows - 1) +
             static_cast<float>(pad.vertical())});
    c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    // The list's own axis scrolls in any case, the other one only when the content is larger than
    // the view there.
    sc->SetHorizontal(isHorizontal || viewSize.x < size.x);
    sc->SetVertical(!isHorizontal || viewSize.y < size.y);
}

void RecyclingListBuilder::SetTransform(engine::RectTransform* target, int index) {
    if (!target) return;
    target->SetAnchorMin({0.0f, 1.0f});
    target->SetAnchorMax({0.0f, 1.0f});
    target->SetSizeDelta(uiSize);
    const int per = lineCount();
    // In a vertical list with 2 per line, cells of 90 x 90, a spacing of 10, a centred pivot and
    // no padding, item 5 is column 1, row 2 and lands at (145, -245) from the content's top left
    // corner.
    const int column = isHorizontal ? index / per : index % per;
    const int row = isHorizontal ? index % per : index / per;
    const engine::RectOffset pad = viewPadding.value_or(engine::RectOffset());
    const engine::Vector2 pivot = target->pivot();
    target->SetAnchoredPosition(
        {(uiSize.x + uiSpacing.x) * static_cast<float>(column) + uiSize.x * pivot.x + static_cast<float>(pad.left),
         -((uiSize.y + uiSpacing.y) * static_cast<float>(row) + uiSize.y * (1.0f - pivot.y) +
           static_cast<float>(pad.top))});
}

void RecyclingListBuilder::Scroll(ScrollController* sc) {
    engine::RectTransform* c = sc ? sc->content() : nullptr;
    const float step = Step();
    if (!c || step <= 0.0f) return;
    const int count = dataCount();
    const engine::Vector3 local = c->localPosition();
    // The half spacing puts the change of line in the middle of a gap. Vertical example: y = 250,
    // a spacing of 10 and a step of 100 give floor(2.55) = 2, so with 2 per line the first item is
    // 4.
    const float offset = isHorizontal ? (uiSpacing.x / 2.0f - local.x) : (local.y + uiSpacing.y / 2.0f);
    int first = static_cast<int>(std::floor(offset / step)) * lineCount();
    // Without wrapping the pool must stay inside the items: 20 items and a pool of 8 stop first at
    // 12.
    if (!sc->isInfinity) first = count <= innerCount ? 0 : std::clamp(first, 0, count - innerCount);
    if (first == showingIndex) return;

    if ((infinity() || innerCount < count) && count > 1) {
        std::vector<engine::Transform*> cells = LiveCells();
        const int n = std::abs(showingIndex - first);
        const bool forward = showingIndex < first;
        // Starting at n - innerCount leaves out the steps whose cells would be moved again. For a
        // pool of 4 going from item 0 to 10, i runs from 6 to 9 and the cells get items 10 to 13.
        for (int i = std::max(n - innerCount, 0); i < n && !cells.empty(); ++i) {
            engine::Transform* cell = nullptr;
            int index = 0;
            if (forward) {
                cell = cells.front();
                // cells is kept in the same order as the siblings, because the next pass takes its
                // front or back cell from it.
                cells.erase(cells.begin());
                cells.push_back(cell);
                cell->SetAsLastSibling();
                index = showingIndex + innerCount + i;
            } else {
                cell = cells.back();
                cells.pop_back();
                cells.insert(cells.begin(), cell);
                cell->SetAsFirstSibling();
                // Going back fills from the highest item down: from 10 to 0 with a pool of 4 the
                // items are 3, 2, 1, 0, each put in front of the one before.
                index = showingIndex - 1 - i;
            }
            const bool valid = index >= 0 && index < count;
            if (!infinity()) cell->gameObject()->SetActive(valid);
            // A cell past the end stays hidden: binding it would show it.
            if (infinity() || valid) ChangeContent(cell, Wrap(index), false);
            // The place uses the raw index, not the wrapped one: in an endless list of 5, index 6
            // shows item 1 but stands two places past item 4.
            SetTransform(dynamic_cast<engine::RectTransform*>(cell), index);
        }
    }
    showingIndex = first;
}

void RecyclingListBuilder::ChangeData(bool forceRefresh) {
    ScrollController* sc = sc_.get();
    if (!go || !sc || !sc->content()) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(sc->transform());
    CheckScroll(sc, rt ? rt->rect().size() : engine::Vector2::zero());
    // CheckIndex clamps the position against the content's rectangle, so CheckScroll has to set
    // the new size first.
    showingIndex = CheckIndex(sc);
    const int count = dataCount();
    std::vector<engine::Transform*> cells = LiveCells();
    for (int k = static_cast<int>(cells.size()) - 1; k >= 0; --k) {
        engine::Transform* cell = cells[static_cast<std::size_t>(k)];
        if (k < count) {
            ChangeContent(cell, Wrap(k + showingIndex), forceRefresh);
            SetTransform(dynamic_cast<engine::RectTransform*>(cell), k + showingIndex);
        } else {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    const int wanted = std::min(innerCount, count);
    for (int c = static_cast<int>(cells.size()); c < wanted; ++c) Create(sc->content(), c + showingIndex);
    // CheckIndex may have moved the content away from showingIndex; Scroll brings the pool to the
    // position that resulted.
    Scroll(sc);
}

int RecyclingListBuilder::CheckIndex(ScrollController* sc) {
    engine::RectTransform* c = sc->content();
    const int count = dataCount();
    if (count < innerCount) {
        showingIndex = 0;
        c->SetAnchoredPosition(engine::Vector2::zero());
        return showingIndex;
    }
    // The early return above guarantees count >= innerCount, which std::clamp needs for a valid
    // range.
    if (!sc->isInfinity) showingIndex = std::clamp(showingIndex, 0, count - innerCount);
    // The view's own rectangle: the builder's size is zero for a view sized
    // by its template or by the scroller rectangle.
    auto* rt = dynamic_cast<engine::RectTransform*>(sc->transform());
    const engine::Vector2 view = rt ? rt->rect().size() : engine::Vector2::zero();
    const engine::Vector2 content = c->rect().size();
    engine::Vector2 position = c->anchoredPosition();
    if (isHorizontal) {
        const float low = view.x - content.x;
        // Scrolling right moves the content to negative x: a view of 300 over a content of 1000
        // allows -700 to 0. std::min keeps the range valid when the content is the shorter one.
        position.x = std::clamp(position.x, std::min(low, 0.0f), 0.0f);
    } else {
        const float high = content.y - view.y;
        position.y = std::clamp(position.y, 0.0f, std::max(high, 0.0f));
    }
    c->SetAnchoredPosition(position);
    return showingIndex;
}

}  // namespace LocalApplication
