/*
 * Shows the label list in an album row window and gives the shared row class a different tap
 * action while the window is up. OpenAsync builds the window and rows, swaps AlbumSelectContent's
 * static action, waits for the panel to be destroyed, and then hands the earlier action back. The
 * action is static, so the swap and the return belong together.
 */
#include "game/photo/album/scene/LabelSettingList.h"

#include <memory>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "game/photo/album/rows/AlbumRowWindow.h"
#include "game/photo/album/scene/LabelEditWindow.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication {

namespace {

// Every pooled row gets the mark once; rows keep it as they are re-bound.
void AddPencils(engine::RectTransform* window) {
    for (AlbumSelectContent* row : window->gameObject()->GetComponentsInChildren<AlbumSelectContent>(true)) {
        ImageBuilder pencil(LabelSettingList::kPencilSprite, false);
        pencil.SetName("Pencil");
        pencil.SetSizeBySprite();
        pencil.SetAnchor(1.0f, 0.5f);
        pencil.SetPivot(0.5f, 0.5f);
        pencil.SetPosition(-50.0f, 0.0f);
        // The mark ignores raycasts, so a tap on it reaches the row beneath.
        pencil.NonRaycastTarget(true);
        pencil.SetParent(row->transform());
        pencil.Show();
    }
}

}  // namespace

engine::Task<void> LabelSettingList::OpenAsync() {
    const engine::Vector2 size{600.0f, AlbumRowWindow::SafeAreaHeight() - 230.0f};
    engine::RectTransform* window = AlbumRowWindow::Open(kWindowSprite, size);
    // Leaves before the shared row settings are touched, so there is nothing to put back.
    if (!window) co_return;
    const engine::Ref<engine::GameObject> panel(AlbumRowWindow::PanelOf(window));
    AlbumRowWindow::RowAction previous = AlbumSelectContent::clickAction;
    AlbumSelectContent::disableCount = true;
    std::shared_ptr<AlbumRowWindow::RowList> list =
        AlbumRowWindow::ShowRows(window, LabelChoices(false), size - engine::Vector2(80.0f, 50.0f), {-20.0f, 0.0f},
                                 size.x - 100.0f, 5.0f);
    AddPencils(window);
    // The tap action sits in a static, so it gets a weak reference and cannot keep the list alive;
    // the local strong one is dropped before the long wait.
    const std::weak_ptr<AlbumRowWindow::RowList> weak = list;
    list.reset();
    AlbumSelectContent::clickAction = [weak](AlbumSelectContent& row) { LabelEditWindow::Open(row.choice(), weak); };

    engine::Task<void> closed = engine::WaitUntilDestroy(panel.get());
    co_await closed;
    // A frame more, so that the tap that closed the list has run its course
    // under the list's own settings.
    co_await engine::NextFrame();
    AlbumSelectContent::clickAction = std::move(previous);
    AlbumSelectContent::disableCount = false;
}

}  // namespace LocalApplication
