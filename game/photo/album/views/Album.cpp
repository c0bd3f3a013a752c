/*
 * Runs the life of an album view: building, paging, refreshing and closing it. A static slot keeps
 * the current view alive, and MakeCurrent closes the previous one before filling it. Open loads
 * the photos through the subclass, then builds the grid and the page indicator. The grid holds
 * indices into the photo list rather than photos, and Item and CellOf work by those indices. A
 * watch task follows the scroll and rewrites the shown page; it holds the grid only weakly, and
 * Close cancels it.
 */
#include "game/photo/album/views/Album.h"

#include <algorithm>
#include <cmath>

#include "engine/async/WaitUntil.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConst.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/photo/album/PhotoRecord.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/lists/CollectionPages.h"
#include "game/ui/lists/ScrollController.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {

namespace {

// ChangeArg addresses these slots by number: 0 is the shown page, 1 the page count.
constexpr const char* kPageFormat = "{0}/{1}\n{2}";
constexpr const char* kPageWord = "ページ";

std::shared_ptr<Album>& CurrentSlot() {
    static std::shared_ptr<Album> current;
    return current;
}

}  // namespace

// Empty until assigned; calling an empty std::function throws, so test it before the call.
std::function<void(std::shared_ptr<Album> album)> Album::changeAlbum;

Album::Album() = default;

Album::~Album() {
    if (pageWatch_) pageWatch_->Cancel();
    if (engine::GameObject* view = parent_.get()) engine::Object::Destroy(view);
}

Album* Album::CurrentAlbum() { return CurrentSlot().get(); }

// Passing the view that is already current closes nothing. The local copy of the old pointer keeps
// that view alive while its Close empties the slot.
void Album::MakeCurrent(std::shared_ptr<Album> album) {
    // The old view goes first: its cells unmark their photos before the new
    // view's cells mark theirs.
    if (std::shared_ptr<Album> old = CurrentSlot(); old && old != album) old->Close();
    CurrentSlot() = std::move(album);
}

engine::GameObject* Album::StretchedChild(const char* name, engine::GameObject* parent) {
    engine::GameObject* made = UIUtil::CreateEmpty(name, parent ? parent->transform() : nullptr);
    auto* rt = made ? dynamic_cast<engine::RectTransform*>(made->transform()) : nullptr;
    if (!rt) return made;
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return made;
}

std::string Album::TwoDigits(int value) {
    // 7 becomes "07", 12 stays "12", and 123 keeps its three digits.
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

void Album::Open() {
    // Under the safe area's UI root, so that dialogs opened later lie above.
    engine::GameObject* view = StretchedChild("Album", nullptr);
    if (!view) return;
    parent_ = view;
    // The order matters: ExistingIndices finds no list until GetPhotoList has run, and the page
    // text needs the grid for its count.
    GetPhotoList();
    BuildGrid();
    CreateAlbumName();
    BuildPageText();
    CreateUI();
    pageWatch_.emplace();
    WatchPageAsync(grid_, pageText_, pageWatch_->Token()).Forget();
}

void Album::Back() { Close(); }

void Album::Close() {
    // The slot may hold the last reference: keep this alive to the end.
    std::shared_ptr<Album> keep;
    // Moving the pointer out also empties the slot; a view that is no longer current leaves the
    // slot alone.
    if (CurrentSlot().get() == this) keep = std::move(CurrentSlot());
    if (pageWatch_) pageWatch_->Cancel();
    pageWatch_.reset();
    grid_.reset();
    if (engine::GameObject* view = parent_.get()) engine::Object::Destroy(view);
    parent_ = nullptr;
    list_ = nullptr;
    pageText_ = nullptr;
    DropPhotoList();
}

bool Album::IsClosed() const { return photoList() == nullptr; }

void Album::OrganizeList() {
    GetPhotoList();
    if (grid_) grid_->SetData(AllIndices(), true);
    // Only the count is rewritten here; the shown page is the watch task's to change.
    WritePageCount();
}

std::shared_ptr<Save::PhotoData> Album::Item(int index) const {
    const PhotoList* photos = photoList();
    // A closed view and an index outside the list both give null; an entry within range may itself
    // be null.
    if (!photos || index < 0 || index >= static_cast<int>(photos->size())) return nullptr;
    return (*photos)[static_cast<std::size_t>(index)];
}

std::vector<int> Album::ExistingIndices() const {
    std::vector<int> indices;
    if (const PhotoList* photos = photoList()) {
        for (std::size_t i = 0; i < photos->size(); ++i) {
            // Keeps positions in the full list, not a renumbered run: if entry 1 of three lacks
            // its file, the result is {0, 2}, and Item still finds the right photos.
            if ((*photos)[i] && PhotoRecord::exists(*(*photos)[i])) indices.push_back(static_cast<int>(i));
        }
    }
    return indices;
}

std::vector<int> Album::AllIndices() const {
    std::vector<int> indices;
    if (const PhotoList* photos = photoList()) {
        for (std::size_t i = 0; i < photos->size(); ++i) indices.push_back(static_cast<int>(i));
    }
    return indices;
}

void Album::BuildGrid() {
    engine::GameObject* view = parent_.get();
    if (!view) return;
    const float width = Util::GetMainCanvasSize().x;
    // A canvas 800 wide gives a grid of 650; one of 700 would give 550 and is raised to 560.
    const float gridWidth = std::max(width - 150.0f, MinGridWidth);
    engine::Object::Template cell = [](engine::Transform* parent) {
        return Util::Instantiate(PrefabId::PhotoContent, parent);
    };
    grid_ = std::make_shared<Grid>(cell, 0, ExistingIndices());
    grid_->SetParent(view);
    grid_->SetSize(gridWidth, GridHeight);
    grid_->SetUiSize(gridWidth, GridHeight);
    grid_->SetUiSpacing((width - gridWidth) * 0.8f, 0.0f);
    grid_->SetHorizontal(true);
    grid_->SetConstraintCount(2);
    grid_->SetOnePageCount(GameConst::AlbumOnePage);
    grid_->SetInnerSize(CellWidth, CellHeight);
    grid_->SetInnerSpace(CellSpaceX, CellSpaceY);
    // What two cells and the gap between them leave of the width goes to padding, in whole units:
    // 650 - 510 is 140, and the narrowest grid leaves 50.
    grid_->SetInnerPadding(static_cast<int>(std::floor(gridWidth - (2.0f * CellWidth + CellSpaceX))), 0);
    grid_->SetInfinity(true);
    grid_->DisableBg(true);
    engine::GameObject* shown = grid_->Show();
    list_ = shown;
    // Cells stand out of the grid's edge (pins, marks): nothing clips them.
    if (shown) {
        for (engine::RectMask2D* mask : shown->GetComponentsInChildren<engine::RectMask2D>(true)) mask->SetEnabled(false);
    }
}

void Album::BuildPageText() {
    TextBuilder label(kPageFormat, false);
    label.AddTextArg("01", false);
    label.AddTextArg(TwoDigits(PageCount()), false);
    label.AddTextArg(kPageWord, true);
    label.SetParent(parent_.get());
    label.SetAnchor(1.0f, 0.0f);
    label.SetPivot(1.0f, 0.0f);
    label.SetPosition(-10.0f, 10.0f);
    label.SetSize(200.0f, 80.0f);
    label.SetFontSize(PageFontSize);
    label.SetAlignment(engine::TextAnchor::LowerRight);
    label.SetColor(engine::Color::white());
    label.SetOutline(OutlineType::RichOutline, UiColors::textColor, 2.0f);
    pageText_ = label.Show<LocalizationText>();
}

void Album::WritePageCount() {
    if (LocalizationText* text = pageText_.get()) text->ChangeArg(TextBuilder::MakeText(TwoDigits(PageCount()), false), 1);
}

// An empty or missing grid still counts as one page, so the indicator does not read "00".
int Album::PageCount() const { return grid_ ? std::max(grid_->dataCount(), 1) : 1; }

int Album::ShownPage() const { return grid_ ? ShownPage(*grid_) : 1; }

int Album::ShownPage(const Grid& grid) {
    const int pages = grid.dataCount();
    const ScrollController* sc = grid.FindScrollController();
    if (pages <= 0 || !sc) return 1;
    // Endless paging runs past both ends: the page under the view's centre.
    const int nearest = CollectionPages::NearestPage(sc, grid.isHorizontal, grid.uiSize, grid.uiSpacing,
                                                     grid.viewPadding.value_or(engine::RectOffset()));
    // The remainder is made non-negative before it becomes a page from 1: with 3 pages, -1 stays
    // -1, then turns into 2 and so page 3, while 3 wraps to page 1.
    return (nearest % pages + pages) % pages + 1;
}

std::vector<PhotoContent*> Album::Cells() const {
    std::vector<PhotoContent*> cells;
    if (engine::GameObject* shown = list_.get()) {
        for (PhotoContent* cell : shown->GetComponentsInChildren<PhotoContent>(false)) {
            // Cells with no photo bound are left out, so a blank one cannot answer for an index in
            // CellOf.
            if (cell->photoData) cells.push_back(cell);
        }
    }
    return cells;
}

PhotoContent* Album::CellOf(int index) const {
    for (PhotoContent* cell : Cells()) {
        if (cell->index() == index) return cell;
    }
    return nullptr;
}

engine::Task<void> Album::WatchPageAsync(std::weak_ptr<Grid> weakGrid, engine::Ref<LocalizationText> label,
                                         engine::CancellationToken token) {
    // No strong hold on the grid across a wait: closing the view drops it.
    ScrollController* sc = nullptr;
    if (const std::shared_ptr<Grid> grid = weakGrid.lock()) sc = grid->FindScrollController();
    if (!sc) co_return;
    const engine::Ref<ScrollController> scroller(sc);
    int page = 1;
    while (true) {
        if (LocalizationText* text = label.get()) text->ChangeArg(TextBuilder::MakeText(TwoDigits(page), false), 0);
        const int shown = page;
        // A vanished grid also ends the wait; the lock after it tells the two cases apart.
        auto turned = [weakGrid, shown] {
            const std::shared_ptr<Grid> cells = weakGrid.lock();
            return !cells || ShownPage(*cells) != shown;
        };
        co_await engine::WaitUntil(turned, engine::FramePhase::PreLateUpdate, token);
        if (const std::shared_ptr<Grid> cells = weakGrid.lock()) {
            // Read at the turn, written once the scroll rests; should the view have moved on by
            // then, the next wait's condition already holds and the loop goes round again.
            page = ShownPage(*cells);
        } else {
            co_return;
        }
        auto moving = [scroller] {
            const ScrollController* s = scroller.get();
            // The threshold is on the squared speed, so 1e-10 means a speed of 0.00001; a snap
            // counts as moving even below it. With the scroller gone this is false and the wait
            // ends.
            return s && (s->velocity().sqrMagnitude() >= 1e-10f || s->IsSnapMoving);
        };
        co_await engine::WaitWhile(moving, engine::FramePhase::PreLateUpdate, token);
    }
}

}  // namespace LocalApplication
