#pragma once
// What the recycling lists do whatever their keys: a scroll view over a
// long run of items that keeps only a pool of cells, as many lines as can
// be seen at once. As the view scrolls, cells leaving one end move to the
// other and are re-bound to the items coming into view; a jump of more than
// the pool re-binds each cell once. HeavyListBuilder adds the keys and the
// cell type.
//
// The view's scroll controller is kept from Show, so new data re-binds a
// list whose view is hidden (a tab not shown); once the view is gone, new
// data is only stored. The value-changed listener holds the builder while
// the view lives when the builder is owned by a shared_ptr; a builder that
// is not takes its listener with it when it goes, and the view then stops
// recycling.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/lists/UIListBuilder.h"

namespace LocalApplication {

class RecyclingListBuilder : public UIListBuilder {
public:
    using UIBuilder::Show;

    // Cells across the scrolling direction (below 1 counts as 1).
    int constraintCount = 1;
    engine::Vector2 uiSize;
    bool isHorizontal = false;
    // The item of the pool's first cell.
    int showingIndex = 0;
    // The pool size.
    int innerCount = 0;

    ~RecyclingListBuilder() override;
    void Init(Template viewPrefab) override;

    void SetUiSize(float w, float h) { uiSize = {w, h}; }
    void SetUiSize(engine::Vector2 size) { uiSize = size; }
    // Only before Show.
    void SetHorizontal(bool horizontal);
    virtual void SetConstraintCount(int count) { constraintCount = count; }

    virtual int dataCount() const = 0;
    // Endless lists wrap past either end.
    virtual bool infinity() const { return false; }

    // The view and its pool; null when the view template is missing.
    engine::GameObject* Show() override;
    void SetLayout(ScrollController* sc, engine::Rect rect) override;

    // Sizes the content to the items and decides which axes scroll.
    void CheckScroll(ScrollController* sc, engine::Vector2 viewSize);
    // Places a cell for an item index (negative and past the end when
    // endless).
    virtual void SetTransform(engine::RectTransform* target, int index);
    // Brings the pool in line with the content's position.
    void Scroll(ScrollController* sc);
    // The kept scroll controller; null before Show and once the view is gone.
    ScrollController* scrollController() const { return sc_.get(); }

protected:
    RecyclingListBuilder() = default;

    // A cell for an item, made under parent.
    virtual void Create(engine::Transform* parent, int index) = 0;
    // Re-binds a cell to an item (index within 0 .. dataCount - 1).
    virtual void ChangeContent(engine::Transform* target, int index, bool forceRefresh) = 0;

    // New data on a shown list.
    void ChangeData(bool forceRefresh);
    int CheckIndex(ScrollController* sc);
    // index modulo the item count, in 0 .. dataCount - 1 (0 without items).
    int Wrap(int index) const;
    // The content's cells, in order, without those waiting for destruction.
    std::vector<engine::Transform*> LiveCells() const;
    // The cell plus spacing along the scrolling axis.
    float Step() const;
    int lineCount() const;

private:
    void CountPool(ScrollController* sc);
    void Listen(ScrollController* sc);

    engine::Ref<ScrollController> sc_;
    engine::EventHandlerId listener_ = 0;
    // The listener holds this builder: it cannot outlive the view's event.
    bool heldByView_ = false;
};

}  // namespace LocalApplication
