// The creature album's select and swap modes and their selection marks.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "engine/ui/RectTransform.h"
#include "game/photo/album/rows/AlbumChoiceWindow.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumDialogs.h"
#include "game/photo/album/views/AlbumButton.h"

namespace LocalApplication {

namespace {

constexpr const char* kSelectSprite = "photo_sentaku";
constexpr const char* kSwapSprite = "photo_irekae";
constexpr const char* kCancelSprite = "icon_kyanseru";
constexpr const char* kDeleteSprite = "photo_delete";
constexpr const char* kMoveSprite = "photo_move";

// The mode's buttons stand 100 apart: each is fitted into that square.
constexpr float kModeButtonBox = 100.0f;

template <typename F>
engine::GameObject* CornerButton(engine::GameObject* parent, const char* sprite, engine::Vector2 pivot,
                                 engine::Vector2 position, F action) {
    return ShowAlbumButton(parent ? parent->transform() : nullptr, sprite, {0.0f, 0.0f}, pivot, position,
                           std::move(action), kModeButtonBox);
}

}  // namespace

// One run of a mode. The view owns it through mode_, while mark flows and dialog callbacks hold it
// weakly, so replacing or resetting mode_ is what tells them that their run is over.
struct CharaAlbum::Mode {
    bool swap = false;
    // Photo indices in tap order, without duplicates. In swap mode it holds only the first of the
    // two photos.
    std::vector<int> selected;
};

CharaAlbum::~CharaAlbum() {
    // selectAction is static and captures this, so it must not outlive the view. It is cleared
    // only when this view has a mode, because another owner may have set it.
    if (mode_) PhotoContent::selectAction = nullptr;
}

// Reads the shared action, not mode_, so it is also true while another owner's action is set.
bool CharaAlbum::InMode() const { return static_cast<bool>(PhotoContent::selectAction); }

// The pointer leads into the current Mode and is good only until that mode ends or is replaced.
const std::vector<int>* CharaAlbum::selectingIndices() const { return mode_ ? &mode_->selected : nullptr; }

bool CharaAlbum::IsSelected(int index) const {
    return mode_ && std::find(mode_->selected.begin(), mode_->selected.end(), index) != mode_->selected.end();
}

void CharaAlbum::MakeModeButtons() {
    engine::GameObject* group = StretchedChild("ModeButton", root());
    if (!group) return;
    modeButton_ = group;
    CornerButton(group, kSelectSprite, {0.0f, 0.5f}, {140.0f, 50.0f}, [this] { StartSelectMode(); });
    CornerButton(group, kSwapSprite, {0.0f, 0.5f}, {260.0f, 50.0f}, [this] { StartSwapMode(); });
}

// Removes a group left from an earlier mode first, so starting one mode over another leaves a
// single set of buttons. The mode buttons stay hidden until EndSelectMode.
engine::GameObject* CharaAlbum::MakeCollectGroup() {
    if (engine::GameObject* old = collectButton_.get()) engine::Object::Destroy(old);
    engine::GameObject* group = StretchedChild("CollectButton", root());
    collectButton_ = group;
    if (engine::GameObject* modes = modeButton_.get()) modes->SetActive(false);
    CornerButton(group, kCancelSprite, {0.0f, 0.0f}, {10.0f, 10.0f}, [this] { Back(); });
    return group;
}

void CharaAlbum::StartSelectMode() {
    if (IsClosed()) return;
    // A new Mode, not a cleared one: the weak pointers of an earlier run expire, and its mark
    // flows end by themselves.
    mode_ = std::make_shared<Mode>();
    PhotoContent::selectAction = [this](PhotoContent& cell) { SelectTap(cell); };
    engine::GameObject* group = MakeCollectGroup();
    CornerButton(group, kDeleteSprite, {0.0f, 0.0f}, {170.0f, 10.0f}, [this] { DeleteSelected(); });
    CornerButton(group, kMoveSprite, {0.0f, 0.0f}, {270.0f, 10.0f}, [this] { MoveSelected(); });
}

void CharaAlbum::StartSwapMode() {
    if (IsClosed()) return;
    mode_ = std::make_shared<Mode>();
    mode_->swap = true;
    mode_->selected.reserve(1);
    PhotoContent::selectAction = [this](PhotoContent& cell) { SwapTap(cell); };
    MakeCollectGroup();
}

// The common end of both modes, used by the swap, delete and move paths. It also runs when nothing
// is selected, so an empty delete or move simply leaves the mode.
void CharaAlbum::EndSelectMode() {
    mode_.reset();
    PhotoContent::selectAction = nullptr;
    if (engine::GameObject* modes = modeButton_.get()) modes->SetActive(true);
    if (engine::GameObject* group = collectButton_.get()) engine::Object::Destroy(group);
    collectButton_ = nullptr;
    // The marks' flows notice at their next check; the marks go now.
    for (PhotoContent* cell : Cells()) cell->SetSelecting(false);
}

// Toggles the index. On removal the mark is not touched here: the index's MarkAsync flow finds it
// gone at its next check and takes the mark off.
void CharaAlbum::SelectTap(PhotoContent& cell) {
    if (!mode_) return;
    std::vector<int>& selected = mode_->selected;
    const auto at = std::find(selected.begin(), selected.end(), cell.index());
    if (at != selected.end()) {
        selected.erase(at);
        return;
    }
    // The index goes in before the flow starts, since the flow ends as soon as it does not find
    // its index in the list.
    selected.push_back(cell.index());
    MarkAsync(cell.index(), engine::Ref<PhotoContent>(&cell), mode_).Forget();
}

// The first tap only remembers an index, the second swaps and ends the mode, whether or not the
// store agreed. Tapping 2 and then 5 calls SwapPhoto with 5 and 2.
void CharaAlbum::SwapTap(PhotoContent& cell) {
    if (!mode_) return;
    if (mode_->selected.empty()) {
        mode_->selected.push_back(cell.index());
        MarkAsync(cell.index(), engine::Ref<PhotoContent>(&cell), mode_).Forget();
        return;
    }
    const int selected = mode_->selected.front();
    AlbumManager* store = AlbumManager::Instance();
    if (store && store->SwapPhoto(CharaId, cell.index(), selected, true)) {
        // The list is read again before the cells refresh, because a cell takes its photo from the
        // open view's list when it is bound.
        GetPhotoList();
        cell.Refresh();
        if (PhotoContent* other = CellOf(selected)) other->Refresh();
    }
    EndSelectMode();
}

void CharaAlbum::DeleteSelected() {
    if (!mode_ || mode_->selected.empty()) {
        EndSelectMode();
        return;
    }
    const std::weak_ptr<Mode> mode = mode_;
    AlbumDialogs::ConfirmDelete([this, mode] {
        // The mode is this view's: alive only while the view and its mode are.
        const std::shared_ptr<Mode> active = mode.lock();
        if (!active) return;
        std::vector<int> indices = active->selected;
        // Highest first, as each removal shifts the later photos down. With 1 and 4 selected,
        // removing 4 leaves 1 in place; the other way round, 4 would by then name the photo that
        // was at 5.
        std::sort(indices.begin(), indices.end(), std::greater<>());
        if (AlbumManager* store = AlbumManager::Instance()) {
            for (int index : indices) store->RemovePhoto(CharaId, index, true);
        }
        EndSelectMode();
        OrganizeList();
    });
}

// Room is checked for the whole selection before the first move, so false means that nothing was
// moved.
bool CharaAlbum::MoveSelectionTo(int targetId) {
    AlbumManager* store = AlbumManager::Instance();
    if (!mode_ || !store || !store->CanAddAlbum(targetId, static_cast<int>(mode_->selected.size()))) return false;
    std::vector<int> indices = mode_->selected;
    std::sort(indices.begin(), indices.end());
    // Each move takes one photo out before the next selected one, so the
    // k-th now sits k places earlier.
    for (std::size_t k = 0; k < indices.size(); ++k) {
        // Selected 2, 5 and 7 are moved as 2, 4 and 5.
        store->MovePhoto(CharaId, indices[k] - static_cast<int>(k), targetId, true);
    }
    OrganizeList();
    return true;
}

void CharaAlbum::MoveSelected() {
    if (!mode_ || mode_->selected.empty()) {
        EndSelectMode();
        return;
    }
    const std::weak_ptr<Mode> mode = mode_;
    // The row action has to close a panel that Open returns only after the action was built. Both
    // share this holder, which is filled below.
    auto window = std::make_shared<engine::Ref<engine::GameObject>>();
    engine::GameObject* panel = AlbumChoiceWindow::Open(CharaId, [this, mode, window](AlbumSelectContent& row) {
        if (!mode.lock()) return;
        const AlbumChoice choice = row.choice();
        // ShowFull answers everything but a completed move: an empty choice, a row that is not
        // such an album, or a target without enough room.
        if (choice && choice->IsCharaAlbum() && MoveSelectionTo(choice->AlbumId())) {
            AlbumDialogs::ShowMoved(*choice);
        } else {
            AlbumDialogs::ShowFull();
        }
        EndSelectMode();
        if (engine::GameObject* open = window->get()) engine::Object::Destroy(open);
    });
    *window = panel;
}

// Keeps the mark of one selected index on whichever cell currently shows it, as cells can be bound
// to other indices. It ends when the index is deselected, the mode is gone or the list object is
// destroyed.
engine::Task<void> CharaAlbum::MarkAsync(int index, engine::Ref<PhotoContent> tapped, std::weak_ptr<Mode> mode) {
    engine::GameObject* shown = list();
    if (!shown) co_return;
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(shown);
    std::vector<engine::Ref<PhotoContent>> cells;
    // Inactive cells are collected too, because one of them may later be activated for this index.
    for (PhotoContent* cell : shown->GetComponentsInChildren<PhotoContent>(true)) cells.emplace_back(cell);
    auto showing = [cells, index]() -> PhotoContent* {
        for (const engine::Ref<PhotoContent>& ref : cells) {
            PhotoContent* cell = ref.get();
            if (cell && cell->gameObject()->activeInHierarchy() && cell->photoData && cell->index() == index) return cell;
        }
        return nullptr;
    };
    auto selected = [mode, index] {
        const std::shared_ptr<Mode> active = mode.lock();
        return active && std::find(active->selected.begin(), active->selected.end(), index) != active->selected.end();
    };
    engine::Ref<PhotoContent> marked = tapped;
    if (PhotoContent* cell = marked.get()) cell->SetSelecting(true);
    while (true) {
        // The lambda refers to locals of this coroutine, which stay alive while it is suspended.
        auto changed = [&selected, &showing, &marked] { return !selected() || showing() != marked.get(); };
        co_await engine::WaitUntil(changed, engine::FramePhase::PreLateUpdate, token);
        if (PhotoContent* cell = marked.get()) cell->SetSelecting(false);
        if (!selected()) co_return;
        // Null while no cell shows the index. The flow then keeps waiting and marks the next cell
        // bound to it, so a selection scrolled out of view gets its mark back.
        marked = showing();
        if (PhotoContent* cell = marked.get()) cell->SetSelecting(true);
    }
}

}  // namespace LocalApplication
