/*
 * Lets the player pick a label for a photo cell and stores it on confirmation. Open creates one
 * shared Choice: row taps write it, the check mark's flow follows it, and the confirm button
 * passes it to Confirm. Until then neither the cell nor the store changes. The later callbacks
 * hold the cell and the panel through Refs and test them, since either may be gone by then.
 */
#include "game/photo/album/views/LabelChoiceWindow.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/rows/AlbumChoices.h"
#include "game/photo/album/rows/AlbumRowWindow.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/photo/album/views/PhotoContent.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication {

namespace {

// A null label and the no-label entry give the same id, so a photo without label has its mark on
// the no-label row.
int IdOf(const std::shared_ptr<Save::LabelData>& label) { return label ? label->LabelId : Save::LabelData::NoLabel; }

// The row whose label is the choice (the no-label row for none).
bool ShowsChoice(const AlbumSelectContent& row, int choiceId) {
    // The cast also gives null for an empty choice or one of another kind, and such rows never
    // match.
    const auto* label = dynamic_cast<const LabelSelector*>(row.choice().get());
    return label && label->label() && label->label()->LabelId == choiceId && row.gameObject()->activeInHierarchy();
}

}  // namespace

engine::RectTransform* LabelChoiceWindow::Open(PhotoContent& cell) {
    const engine::Vector2 size{WindowWidth, AlbumRowWindow::SafeAreaHeight() - 300.0f};
    engine::RectTransform* window = AlbumRowWindow::Open(WindowSprite, size);
    if (!window) return nullptr;
    engine::GameObject* content = window->parent() ? window->parent()->gameObject() : nullptr;

    auto choice = std::make_shared<Choice>();
    choice->label = cell.labelData;
    // A row tap only changes the shared choice; the window stays open until the confirm button
    // closes it.
    AlbumRowWindow::ReplaceClickAction(window, [choice](AlbumSelectContent& row) {
        if (const auto* label = dynamic_cast<const LabelSelector*>(row.choice().get())) choice->label = label->label();
    }, false);

    const std::shared_ptr<AlbumRowWindow::RowList> rows =
        AlbumRowWindow::ShowRows(window, LabelChoices(true), size - engine::Vector2(100.0f, 50.0f), {-20.0f, 0.0f},
                                 size.x - 120.0f, 20.0f);

    ImageBuilder check(CheckSprite, false);
    check.SetName("ChoiceMark");
    check.SetParent(window);
    check.SetSize(50.0f, 50.0f);
    check.NonRaycastTarget(true);
    // Hidden until PlaceMarkAsync has found the row it belongs to.
    check.SetActive(false);
    engine::GameObject* mark = check.Show();
    if (rows && rows->go) PlaceMarkAsync(rows->go, mark, choice).Forget();

    const engine::Ref<PhotoContent> target(&cell);
    const engine::Ref<engine::GameObject> panel(AlbumRowWindow::PanelOf(window));
    ButtonBuilder confirm;
    confirm.SetParent(content);
    confirm.SetImage(ConfirmSprite);
    confirm.SetSizeBySprite();
    confirm.SetOrigin(engine::TextAnchor::LowerRight);
    confirm.SetPosition(-10.0f, 10.0f);
    // The panel is closed even when the cell is gone or Confirm finds nothing to change.
    confirm.SetAction([target, choice, panel] {
        if (PhotoContent* c = target.get()) Confirm(*c, choice->label);
        if (engine::GameObject* root = panel.get()) engine::Object::Destroy(root);
    });
    confirm.Show();

    SaveDataManager* save = SaveDataManager::Instance();
    if (save && !save->IsProgressFlag(SaveDataManager::ProgressId::BestShotTutorial)) {
        AppUtil::ShowTutorialDialogsAsync(content ? content->transform() : nullptr, TutorialIds::BestShotTutorial(),
                                          SaveDataManager::ProgressId::BestShotTutorial)
            .Forget();
    }
    return window;
}

void LabelChoiceWindow::Confirm(PhotoContent& cell, const std::shared_ptr<Save::LabelData>& choice) {
    // By id; no label and the no-label entry differ, so choosing the entry
    // for a photo without label still writes.
    if (AlbumLabel::Equals(choice.get(), cell.labelData.get())) return;
    // Set before CheckLabel, which draws the cell's frame and the open viewer's label button from
    // labelData.
    cell.labelData = choice;
    if (AlbumManager* store = AlbumManager::Instance()) store->SetLabel(PhotoContent::AlbumId(), cell.index(), IdOf(choice), true);
    cell.CheckLabel();
}

// Moves the one check mark to the row that shows the current choice, after a tap as well as when
// rows are rebound. The parameters are taken by value because the coroutine outlives the call; the
// token ends it with the list.
engine::Task<void> LabelChoiceWindow::PlaceMarkAsync(engine::Ref<engine::GameObject> list, engine::Ref<engine::GameObject> mark,
                                                     std::shared_ptr<Choice> choice) {
    if (!list || !mark) co_return;
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(list.get());
    auto showing = [list, choice]() -> AlbumSelectContent* {
        engine::GameObject* rows = list.get();
        if (!rows) return nullptr;
        const int id = IdOf(choice->label);
        // Rows are looked up anew at each check, so rows activated or rebound since the last one
        // are seen.
        for (AlbumSelectContent* row : rows->GetComponentsInChildren<AlbumSelectContent>(false)) {
            if (ShowsChoice(*row, id)) return row;
        }
        return nullptr;
    };
    engine::Ref<AlbumSelectContent> placed;
    while (true) {
        AlbumSelectContent* row = showing();
        engine::GameObject* check = mark.get();
        // The mark is a child of the row it was last placed on and goes with that row if it is
        // destroyed.
        if (!check) co_return;
        if (row) {
            auto* rt = static_cast<engine::RectTransform*>(check->transform());
            // As a child of the row the mark scrolls with it, 100 to the right of the row's left
            // edge and vertically centred.
            rt->SetParent(row->transform(), false);
            rt->SetAnchorMin({0.0f, 0.5f});
            rt->SetAnchorMax({0.0f, 0.5f});
            rt->SetAnchoredPosition({100.0f, 0.0f});
            check->SetActive(true);
        } else {
            check->SetActive(false);
        }
        // Stored even when null: with no row showing the choice, the wait then lasts until one
        // does.
        placed = row;
        auto moved = [&showing, &placed] { return showing() != placed.get(); };
        co_await engine::WaitUntil(moved, engine::FramePhase::PreLateUpdate, token);
    }
}

}  // namespace LocalApplication
