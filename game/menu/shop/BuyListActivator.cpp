/*
 * Builds a buy tab's shelves, paged list and page counter, and keeps the counter in step with the
 * scrolling. CreateCounter comes first, as SetData and the page reading depend on the list and
 * scroller it stores. Activate then starts a loop that watches for page turns and rewrites the
 * counter once movement stops, and Deactivate cancels it.
 */
#include "game/menu/shop/BuyListActivator.h"

#include <cmath>
#include <functional>

#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/lists/CollectionPages.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {

namespace {

constexpr const char* kNoBreakSpace = "\u00A0";
constexpr int kPageFontSize = 28;

// The shelves run over the whole window: the list's own mask would cut the
// cells at the page's edge while it slides.
void RemoveClipping(engine::GameObject* view) {
    if (!view) return;
    for (engine::RectMask2D* mask : view->GetComponentsInChildren<engine::RectMask2D>(true)) mask->SetEnabled(false);
}

// The strip's top edge sits at anchorY and it hangs down from there over the full width, as high
// as its sprite. A missing sprite gives a strip of no height.
void AddShelf(engine::GameObject* parent, const std::string& sprite, float anchorY) {
    std::shared_ptr<engine::Sprite> image = ResourceManager::GetSprite(sprite);
    auto shelf = std::make_shared<ImageBuilder>(image, false);
    shelf->SetName("Counter");
    shelf->SetParent(parent);
    shelf->SetAnchorMin(0.0f, anchorY);
    shelf->SetAnchorMax(1.0f, anchorY);
    shelf->SetPivot(0.5f, 1.0f);
    shelf->SetSize(0.0f, image ? BuilderSprite::PixelSize(*image).y : 0.0f);
    shelf->NonRaycastTarget(true);
    shelf->Show();
}

}  // namespace

int ShopScene::BuyListActivator::PageCount(int rows) {
    // Adding 3 before dividing rounds up: 8 rows give 2 pages and 9 give 3.
    return rows <= 0 ? 0 : (rows + CellsPerPage - 1) / CellsPerPage;
}

std::string ShopScene::BuyListActivator::PageText(int page, int maxPage) {
    std::string pages = AppUtil::PriceText(maxPage);
    // Counted in characters, and a no-break space is one.
    if (pages.size() < 2) pages = kNoBreakSpace + pages;
    return AppUtil::PriceText(page) + "/" + pages;
}

ShopScene::BuyListActivator::Layout ShopScene::BuyListActivator::LayoutFor(float contentWidth, float contentHeight) {
    Layout layout;
    layout.width = contentWidth - 100.0f;
    layout.spaceX = (layout.width - 465.0f) / 3.0f;
    layout.spaceY = contentHeight / 2.0f - 250.0f;
    // In the default rounding mode a half goes to the even neighbour, so 320.5 becomes 320. For a
    // content of 1100 by 700, width is 1000, spaceX about 178.3, b 322 and the side padding 161.
    const int b = static_cast<int>(std::nearbyint(layout.spaceX * 2.0f - 35.0f));
    layout.paddingSide = b / 2;
    // Equals spaceY rounded down. The height must be at least 500 for both to stay at zero or
    // above.
    layout.paddingBottom = static_cast<int>(std::floor(contentHeight / 2.0f - 250.0f));
    return layout;
}

void ShopScene::BuyListActivator::CreateCounter(engine::GameObject* parent, const Rows& rows) {
    if (!parent) return;
    const std::string shelf = counterImageId();
    AddShelf(parent, shelf, 1.0f);
    AddShelf(parent, shelf, 0.5f);

    auto* rt = dynamic_cast<engine::RectTransform*>(parent->transform());
    // The spacing is worked out once from this size and SetData does not redo it, so the parent
    // must already have its final size.
    const engine::Vector2 size = rt ? engine::Vector2(rt->rect().width, rt->rect().height) : engine::Vector2();
    const Layout layout = LayoutFor(size.x, size.y);

    engine::Object::Template cell = [](engine::Transform* under) {
        return Util::Instantiate(PrefabId::ShopContent, under);
    };
    // The list gets its own copy of the row pointers, not of the rows, which must outlive it.
    cb = std::make_shared<Cells>(cell, 0, Rows(rows));
    cb->SetParent(parent);
    cb->SetSize(layout.width, size.y);
    cb->SetUiSize(layout.width, size.y);
    cb->SetInnerSize(CellSize, CellSize);
    cb->SetConstraintCount(CellsPerPage / 2);
    cb->SetOnePageCount(CellsPerPage);
    // Endless paging lets the scroll position run past the first and last page, which is why
    // CurrentPage has to wrap its result.
    cb->SetInfinity(true);
    cb->SetHorizontal(true);
    cb->SetOrigin(engine::TextAnchor::UpperCenter);
    cb->SetInnerSpace(layout.spaceX, layout.spaceY);
    cb->SetInnerPadding(layout.paddingSide, layout.paddingSide, 0, layout.paddingBottom);
    cb->SetUiSpacing(50.0f, 0.0f);
    cb->SetAutoClickByPress(10, 5);
    cb->DisableBg(true);
    engine::GameObject* view = cb->Show();
    // Taken from the list once it has been shown; without a scroller, CurrentPage answers 1.
    sc = cb->FindScrollController();
    RemoveClipping(view);
    maxPage = cb->dataCount();

    TextBuilder label("", false);
    label.SetName("PageText");
    label.SetParent(parent);
    label.SetAnchor(1.0f, 0.0f);
    label.SetPivot(1.0f, 0.0f);
    label.SetPosition(-10.0f, 10.0f);
    label.SetSize(200.0f, 50.0f);
    label.SetFontSize(kPageFontSize);
    label.SetAlignment(engine::TextAnchor::LowerRight);
    label.SetColor(AppUtil::textColor);
    if (engine::GameObject* made = label.Show()) pageText = made->GetComponent<engine::Text>();
}

void ShopScene::BuyListActivator::SetData(const Rows& rows) {
    // Before CreateCounter there is no list to fill, and the rows are dropped.
    if (!cb) return;
    cb->SetData(Rows(rows), true);
    // The page total is refreshed before the current page is shown, so both halves of the counter
    // belong to the new rows.
    maxPage = cb->dataCount();
    page = CurrentPage();
    ShowPageText();
}

void ShopScene::BuyListActivator::ShowPageText() {
    if (engine::Text* text = pageText.get()) text->SetText(PageText(page, maxPage));
}

int ShopScene::BuyListActivator::CurrentPage() const {
    if (!cb) return 1;
    const int pages = cb->dataCount();
    const ScrollController* scroller = sc.get();
    if (pages <= 0 || !scroller) return 1;
    // The page under the view's centre: endless paging runs past both ends.
    const int nearest = CollectionPages::NearestPage(scroller, cb->isHorizontal, cb->uiSize, cb->uiSpacing,
                                                     cb->viewPadding.value_or(engine::RectOffset()));
    // The remainder keeps the sign in C++, so pages is added before the second one. With 3 pages,
    // nearest -1 gives page 3 and nearest 3 gives page 1.
    return (nearest % pages + pages) % pages + 1;
}

void ShopScene::BuyListActivator::Activate() {
    ListActivator::Activate();
    // A second Activate without a Deactivate would otherwise leave two loops writing the same
    // counter.
    if (cancelSource) cancelSource->Cancel();
    cancelSource = std::make_shared<engine::CancellationTokenSource>();
    CheckPageAsync(cancelSource->Token()).Forget();
}

void ShopScene::BuyListActivator::Deactivate() {
    // The loop works on this object directly, so it has to be cancelled before the activator goes
    // away.
    if (cancelSource) cancelSource->Cancel();
    cancelSource.reset();
    ListActivator::Deactivate();
}

void ShopScene::BuyListActivator::RewindList() {
    if (ScrollController* scroller = sc.get()) {
        // Movement is stopped first, or the remaining speed would carry the list away from the
        // start again.
        scroller->StopMovement();
        scroller->SetContentPosition({0.0f, 0.0f});
    }
}

engine::Task<void> ShopScene::BuyListActivator::CheckPageAsync(engine::CancellationToken token) {
    try {
        engine::Task<void> first = engine::NextFrame(engine::FramePhase::Update, token);
        co_await first;
        page = 1;
        ShowPageText();
        // The settling test uses this Ref, so a destroyed scroller counts as standing still and
        // ends that wait.
        const engine::Ref<ScrollController> scroller = sc;
        // There is no exit inside the loop: cancelling the token makes a wait throw, and the empty
        // catch ends the task quietly.
        while (true) {
            const int shown = CurrentPage();
            std::function<bool()> turned = [this, shown] { return CurrentPage() != shown; };
            engine::Task<void> turn = engine::WaitUntil(turned, engine::FramePhase::PreLateUpdate, token);
            co_await turn;
            page = CurrentPage();
            std::function<bool()> moving = [scroller] {
                const ScrollController* s = scroller.get();
                return s && (s->velocity().sqrMagnitude() > 0.0f || s->IsSnapMoving);
            };
            engine::Task<void> settle = engine::WaitWhile(moving, engine::FramePhase::PreLateUpdate, token);
            co_await settle;
            ShowPageText();
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace LocalApplication
