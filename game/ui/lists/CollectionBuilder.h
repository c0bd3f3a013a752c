#pragma once
// A recycling list whose cells are pages: each pooled cell is a grid page
// of onePageCount item cells (copies of the sample with their T component),
// and the view snaps from page to page, by flicks or by the two page
// arrows. Everything the recycling list counts per cell counts pages here:
// dataCount is the number of pages, showingIndex the page at the pool's
// start. A page's items that have no data stay as hidden placeholders.
// The scroll controller always snaps and wraps; isInfinity decides whether
// the pages themselves wrap past the last page.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectOffset.h"
#include "game/ui/lists/CollectionPages.h"
#include "game/ui/lists/ContentKey.h"
#include "game/ui/lists/EndlessScroll.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/lists/PageArrows.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

template <typename T, typename TKey>
class CollectionBuilder : public HeavyListBuilder<T, TKey> {
    using Base = HeavyListBuilder<T, TKey>;

public:
    using Template = typename Base::Template;
    using DataList = typename Base::DataList;
    using SharedData = typename Base::SharedData;
    using UIBuilder::Show;

    // 0 makes the two page arrows.
    int arrowType = -1;
    // Item columns inside a page (the list's own count stays 1).
    int constraintCount = 1;
    bool isInfinity = false;
    int onePageCount = 1;
    // Zero: derived from the page size at the first page.
    engine::Vector2 innerSize;
    engine::Vector2 innerSpace;
    std::optional<engine::RectOffset> innerPadding;
    float arrowOffset = 0.0f;
    int autoClickStartTime = -1;
    int autoClickFrequency = -1;

    CollectionBuilder(Template cellSample, DataList keys) : CollectionBuilder({}, std::move(cellSample), -1, std::move(keys)) {}
    CollectionBuilder(Template cellSample, int arrows, DataList keys)
        : CollectionBuilder({}, std::move(cellSample), arrows, std::move(keys)) {}
    CollectionBuilder(Template cellSample, SharedData keys) : CollectionBuilder({}, std::move(cellSample), -1, std::move(keys)) {}
    CollectionBuilder(Template cellSample, int arrows, SharedData keys)
        : CollectionBuilder({}, std::move(cellSample), arrows, std::move(keys)) {}
    CollectionBuilder(Template viewPrefab, Template cellSample, DataList keys)
        : CollectionBuilder(std::move(viewPrefab), std::move(cellSample), -1, std::move(keys)) {}
    CollectionBuilder(Template viewPrefab, Template cellSample, SharedData keys)
        : CollectionBuilder(std::move(viewPrefab), std::move(cellSample), -1, std::move(keys)) {}
    CollectionBuilder(Template viewPrefab, Template cellSample, int arrows, DataList keys)
        : CollectionBuilder(std::move(viewPrefab), std::move(cellSample), arrows,
                            std::make_shared<const DataList>(std::move(keys))) {}
    CollectionBuilder(Template viewPrefab, Template cellSample, int arrows, SharedData keys)
        : Base(std::move(viewPrefab), std::move(cellSample), std::move(keys)), arrowType(arrows) {
        ResetAutoClick();
    }

    ~CollectionBuilder() override {
        // Arrows that do not hold this builder must not call it any more.
        if (PageArrows* state = arrows_.get(); state && !arrowsHoldBuilder_) {
            state->pageCount = nullptr;
            state->nearestPage = nullptr;
        }
    }

    void SetInfinity(bool endless) { isInfinity = endless; }
    void SetConstraintCount(int count) override { constraintCount = count; }
    void SetOnePageCount(int count) { onePageCount = count; }
    void SetArrowType(int type) { arrowType = type; }
    void SetInnerSize(engine::Vector2 size) { innerSize = size; }
    void SetInnerSize(float w, float h) { innerSize = {w, h}; }
    void SetInnerSpace(engine::Vector2 space) { innerSpace = space; }
    void SetInnerSpace(float x, float y) { innerSpace = {x, y}; }
    void SetInnerPadding(engine::RectOffset padding) { innerPadding = padding; }
    void SetInnerPadding(int l, int r, int t, int b) { innerPadding = engine::RectOffset(l, r, t, b); }
    void SetInnerPadding(int horizontal, int vertical) {
        SetInnerPadding(horizontal / 2, horizontal / 2, vertical / 2, vertical / 2);
    }
    void SetArrowOffset(float offset) { arrowOffset = offset; }
    void SetAutoClickByPress(int startTime, int frequency) {
        autoClickStartTime = startTime;
        autoClickFrequency = frequency;
    }
    void ResetAutoClick() { SetAutoClickByPress(-1, -1); }

    // Pages: items over onePageCount, rounded up.
    int dataCount() const override {
        const int items = Base::dataCount();
        return static_cast<int>(std::ceil(static_cast<float>(items) / static_cast<float>(perPage())));
    }
    bool infinity() const override { return isInfinity; }
    // 1-based; 1 without pages.
    int page() const { return dataCount() == 0 ? 1 : this->Wrap(this->showingIndex) + 1; }

    engine::GameObject* Show() override { return Show(0); }
    // Opens at a page, clamped into the pages.
    engine::GameObject* Show(int startPage) {
        if (isInfinity) this->barHide = true;
        engine::GameObject* view = Base::Show();
        if (!view) return nullptr;
        ScrollController* sc = this->FindScrollController();
        if (!sc) return view;
        sc->isSnap = true;
        sc->isInfinity = true;
        const int pages = dataCount();
        startPage = std::clamp(startPage, 0, std::max(pages - 1, 0));
        if (startPage != 0) CollectionPages::OpenAt(sc, PageStep() * static_cast<float>(startPage));
        MakeArrow(sc);
        if (isInfinity) EndlessScroll::TurnOn(sc);
        return view;
    }
    // Opens at the page holding the first item equal to start (the first
    // page when none is).
    engine::GameObject* Show(const TKey& start)
        requires(!std::is_convertible_v<TKey, int>)
    {
        return Show(PageOf(start));
    }
    int PageOf(const TKey& start) const {
        if (!this->data) return 0;
        for (std::size_t i = 0; i < this->data->size(); ++i) {
            if (ContentKey::Same((*this->data)[i], start)) return static_cast<int>(i) / perPage();
        }
        return 0;
    }

    // The page's placement, and its grid arranges the items once.
    void SetTransform(engine::RectTransform* target, int index) override {
        Base::SetTransform(target, index);
        if (onePageCount != 1 && target) CollectionPages::ArrangeOnce(target->gameObject());
    }

protected:
    int perPage() const { return std::max(onePageCount, 1); }
    int columns() const { return std::max(constraintCount, 1); }
    engine::Vector2 PageStep() const {
        return this->isHorizontal ? engine::Vector2(-(this->uiSize.x + this->uiSpacing.x), 0.0f)
                                  : engine::Vector2(0.0f, this->uiSize.y + this->uiSpacing.y);
    }
    bool IsItem(int item) const { return item >= 0 && item < Base::dataCount(); }

    void Create(engine::Transform* parent, int index) override {
        if (innerSize.sqrMagnitude() < 1e-10f) {
            // Fewer items a page than columns still make one row.
            const int rows = std::max(perPage() / columns(), 1);
            innerSize = {this->uiSize.x / static_cast<float>(columns()), this->uiSize.y / static_cast<float>(rows)};
        }
        engine::GameObject* page = CollectionPages::MakePage(parent, innerSize, innerSpace, innerPadding, columns());
        if (!page) return;
        SetTransform(dynamic_cast<engine::RectTransform*>(page->transform()), index);
        const int first = this->Wrap(index) * perPage();
        for (int i = 0; i < perPage(); ++i) {
            engine::GameObject* made = engine::Object::Instantiate(this->sample, page->transform());
            if (!made) continue;
            if (auto* rt = dynamic_cast<engine::RectTransform*>(made->transform())) rt->SetSizeDelta(innerSize);
            T* cell = made->GetComponent<T>();
            if (!cell) cell = made->AddComponent<T>();
            const int item = first + i;
            if (IsItem(item)) {
                cell->Init(ItemAt(item));
            } else {
                // A placeholder keeps the page's shape.
                cell->Init(ItemAt(0));
                made->SetActive(false);
            }
        }
    }

    void ChangeContent(engine::Transform* target, int index, bool forceRefresh) override {
        if (!target) return;
        // A page hidden for lack of items shows again once it has some.
        if (!target->gameObject()->activeSelf()) target->gameObject()->SetActive(true);
        const int first = index * perPage();
        for (int i = 0; i < perPage() && i < target->childCount(); ++i) {
            engine::GameObject* child = target->GetChild(i)->gameObject();
            const int item = first + i;
            if (!IsItem(item)) {
                child->SetActive(false);
            } else if (T* cell = child->GetComponent<T>()) {
                cell->Change(ItemAt(item), forceRefresh);
            }
        }
    }

private:
    const TKey& ItemAt(int item) const { return (*this->data)[static_cast<std::size_t>(item)]; }

    void MakeArrow(ScrollController* sc) {
        if (arrowType != 0) return;
        CollectionPages::ArrowSettings settings;
        settings.horizontal = this->isHorizontal;
        settings.move = this->isHorizontal ? engine::Vector2(-(this->uiSize.x * 0.5f + this->uiSpacing.x + 1.0f), 0.0f)
                                           : engine::Vector2(0.0f, this->uiSize.y * 0.5f + this->uiSpacing.y + 1.0f);
        settings.offset = arrowOffset;
        settings.autoClickStartTime = autoClickStartTime;
        settings.autoClickFrequency = autoClickFrequency;
        settings.endless = isInfinity;
        // The view's arrows hold the builder as long as they live.
        std::shared_ptr<UIBuilder> keep = this->weak_from_this().lock();
        arrowsHoldBuilder_ = keep != nullptr;
        engine::Ref<ScrollController> view(sc);
        arrows_ = CollectionPages::MakeArrows(
            sc, settings, [this, keep] { return dataCount(); },
            [this, keep, view] {
                return CollectionPages::NearestPage(view.get(), this->isHorizontal, this->uiSize, this->uiSpacing,
                                                    this->viewPadding.value_or(engine::RectOffset()));
            });
    }

    engine::Ref<PageArrows> arrows_;
    bool arrowsHoldBuilder_ = false;
};

}  // namespace LocalApplication
