/*
 * Runs one tab of the book: a paged grid of cells, a page label and the swipeable detail cards.
 * Activate claims the shared cell click handler, builds the grid the first time and rewinds it
 * later, and reopens a card if the book still holds an entry. A tapped cell leads to
 * OpenCollection, which hides the grid's parent and records the new view in the scene, so that the
 * scene can close it again. CheckPageAsync runs beside this and keeps the label in step with the
 * grid.
 */
#include "game/care/book/IllustrationListActivator.h"

#include <cmath>
#include <type_traits>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/care/book/HedgehogDetailContent.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/ui/UiColors.h"
#include "game/ui/lists/CollectionPages.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/lists/ScrollController.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {

namespace {

// 7 becomes "07" and 12 stays "12"; a number of three digits is kept whole.
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

// The book's grids and pages run over the whole width: nothing clips them.
void RemoveClipping(engine::GameObject* view) {
    // A null view is accepted. Masks on inactive children are switched off too, so pages shown
    // later are not clipped either.
    if (!view) return;
    for (engine::RectMask2D* mask : view->GetComponentsInChildren<engine::RectMask2D>(true)) mask->SetEnabled(false);
}

// With the anchors in the parent's corners, a zero size delta makes the rectangle exactly the
// parent's. Returns null when the object is null or has no RectTransform.
engine::RectTransform* Stretch(engine::GameObject* object) {
    auto* rt = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    if (!rt) return nullptr;
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

}  // namespace

template <class TData, class TContent>
void IllustrationScene::ListActivator<TData, TContent>::Activate() {
    // The handler is static and shared by the tabs, so each activation replaces the previous
    // tab's. It captures this raw, which is why the scene clears it in OnDestroy.
    SelectIllustrationContent::clickAction = [this](const IIllustrationOds* entry) {
        if (const auto* data = dynamic_cast<const TData*>(entry)) OpenCollection(data);
    };
    SelectIllustrationContent::isHedgehogOds = std::is_same_v<TData, HedgehogOds>;
    if (!listObject) {
        BuildGrid();
    } else {
        listObject->SetActive(true);
        if (ScrollController* sc = grid ? grid->FindScrollController() : nullptr) {
            // Movement is stopped before the rewind, since a leftover scroll speed would carry the
            // grid off its first page again.
            sc->StopMovement();
            sc->SetContentPosition({0.0f, 0.0f});
        }
        if (LocalizationText* label = pageText.get()) label->ChangeArg(TextBuilder::MakeText("01", false), 0);
    }
    // An entry is still held here when the book comes back from an album; a player's tab change
    // has cleared it before this call.
    if (const auto* data = dynamic_cast<const TData*>(IllustrationScene::DetailData())) OpenCollection(data);
}

template <class TData, class TContent>
void IllustrationScene::ListActivator<TData, TContent>::BuildGrid() {
    IllustrationScene* book = scene.get();
    if (!book || !book->listParent) return;
    engine::GameObject* list = UIUtil::CreateEmpty("List", book->listParent.get());
    if (!list) return;
    Stretch(list);
    listObject = list;

    const float width = IllustrationScene::ListWidth();
    // Null entries are kept, so a kind not yet met still takes up its cell.
    std::vector<const IIllustrationOds*> keys(dataList.begin(), dataList.end());
    engine::Object::Template cell = [](engine::Transform* parent) {
        return Util::Instantiate(PrefabId::SelectIllustrationContent, parent);
    };
    grid = std::make_shared<Cells>(cell, 0, std::move(keys));
    grid->SetParent(list);
    grid->SetSize(width, listHeight);
    grid->SetUiSize(width, listHeight);
    grid->SetHorizontal(true);
    grid->SetConstraintCount(columns);
    grid->SetOnePageCount(cellsPerPage());
    // Heights fill the list exactly: 2 rows in 580 give cells of 285 and a space of 10, and 3 rows
    // in 670 give cells of 220 and two spaces of 5.
    grid->SetInnerSize(cellWidth, cellHeight());
    grid->SetInnerSpace(cellSpaceX, static_cast<float>(CellSpaceY(row)));
    // Whatever the two columns do not need becomes padding: a 560-wide list gives 33. Rounding
    // down leaves the columns at least their 527.
    grid->SetInnerPadding(static_cast<int>(std::floor(width - pageContentWidth)), 0);
    grid->SetUiSpacing((IllustrationScene::CanvasWidth() - width) * 0.8f, 0.0f);
    grid->SetInfinity(true);
    grid->DisableBg(true);
    RemoveClipping(grid->Show());

    TextBuilder label(PageFormat, false);
    // This must be the first argument: later page changes replace argument 0, while argument 1
    // holds the page total.
    label.AddTextArg("01", false);
    label.AddTextArg(TwoDigits(grid->dataCount()), false);
    label.AddTextArg(PageWord, true);
    label.SetParent(list);
    label.SetAnchor(1.0f, 0.0f);
    label.SetPivot(1.0f, 0.0f);
    label.SetPosition(-10.0f, 10.0f);
    label.SetSize(200.0f, 80.0f);
    label.SetFontSize(pageFontSize);
    label.SetAlignment(engine::TextAnchor::LowerRight);
    label.SetColor(UiColors::textColor);
    label.SetOutline(OutlineType::RichOutline, engine::Color::white(), 2.0f);
    pageText = label.Show<LocalizationText>();
    // Started last, because the flow reads grid and pageText as soon as it begins.
    CheckPageAsync().Forget();
}

template <class TData, class TContent>
void IllustrationScene::ListActivator<TData, TContent>::OpenCollection(const TData* entry) {
    IllustrationScene* book = scene.get();
    if (!book || !book->listParent || !entry) return;
    const float width = IllustrationScene::ListWidth();
    if (!cb) {
        // Unlike the grid, the cards skip the null entries, so swiping passes only over kinds
        // already met.
        std::vector<typename TContent::Key> known;
        for (const TData* data : dataList) {
            if (data) known.push_back(data);
        }
        engine::Object::Template card = [name = contentTemplate](engine::Transform* parent) {
            return Util::Instantiate(name, parent);
        };
        cb = std::make_shared<Cards>(card, 0, std::move(known));
        cb->SetSize(width, detailSize.y);
        cb->SetUiSize(width, detailSize.y);
        cb->SetInnerSize(detailSize);
        cb->SetInnerPadding(static_cast<int>(std::ceil(width - detailSize.x)), 0);
        cb->SetUiSpacing((IllustrationScene::CanvasWidth() - width) * 0.8f, 0.0f);
        cb->SetInfinity(true);
        cb->SetHorizontal(true);
        cb->DisableBg(true);
    }
    // The pages stand beside the hidden grid, in the grid's parent.
    engine::Transform* parent = book->listParent->parent();
    // Hiding listParent hides everything below it, so the cards go under its parent instead.
    book->listParent->gameObject()->SetActive(false);
    // A fresh view each time, on the settings made once.
    cb->SetParent(parent);
    engine::GameObject* view = cb->Show(entry);
    RemoveClipping(view);
    book->collection = view;
}

template <class TData, class TContent>
int IllustrationScene::ListActivator<TData, TContent>::ShownPage(const Cells& cells) {
    const int pages = cells.dataCount();
    const ScrollController* sc = cells.FindScrollController();
    if (pages <= 0 || !sc) return 1;
    // The page under the view's centre: endless paging runs past both ends.
    const int nearest = CollectionPages::NearestPage(sc, cells.isHorizontal, cells.uiSize, cells.uiSpacing,
                                                     cells.viewPadding.value_or(engine::RectOffset()));
    // C++ remainders keep the sign, hence the added pages. With 5 pages, nearest -1 gives 4 and so
    // page 5, while nearest 5 wraps to page 1.
    return (nearest % pages + pages) % pages + 1;
}

template <class TData, class TContent>
engine::Task<void> IllustrationScene::ListActivator<TData, TContent>::CheckPageAsync() {
    ScrollController* sc = grid ? grid->FindScrollController() : nullptr;
    if (!sc) co_return;
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(sc);
    // Held weakly, so that this endless flow does not keep the grid alive; a grid that is gone
    // ends the loop.
    const std::weak_ptr<Cells> weakGrid = grid;
    const engine::Ref<ScrollController> scroller(sc);
    const engine::Ref<LocalizationText> label = pageText;
    int page = 1;
    while (true) {
        if (LocalizationText* text = label.get()) text->ChangeArg(TextBuilder::MakeText(TwoDigits(page), false), 0);
        const int shown = page;
        auto turned = [weakGrid, shown] {
            auto cells = weakGrid.lock();
            return !cells || ShownPage(*cells) != shown;
        };
        co_await engine::WaitUntil(turned, engine::FramePhase::PreLateUpdate, token);
        auto cells = weakGrid.lock();
        if (!cells) co_return;
        page = ShownPage(*cells);
        // The strong reference is dropped before the next wait, or the suspended flow would own
        // the grid meanwhile.
        cells.reset();
        // The label is rewritten only once scrolling and snapping have ended. If the grid has
        // moved on to yet another page by then, the next test sees the difference at once.
        auto moving = [scroller] {
            const ScrollController* s = scroller.get();
            return s && (s->velocity().sqrMagnitude() > 0.0f || s->IsSnapMoving);
        };
        co_await engine::WaitWhile(moving, engine::FramePhase::PreLateUpdate, token);
    }
}

// The member bodies live in this source file, so each pair of types the scene uses must be
// instantiated here. Both flower tabs share the second one.
template class IllustrationScene::ListActivator<HedgehogOds, HedgehogDetailContent>;
template class IllustrationScene::ListActivator<FlowerKindOds, FlowerDetailContent>;

}  // namespace LocalApplication
