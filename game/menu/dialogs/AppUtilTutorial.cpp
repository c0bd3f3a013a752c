#include "game/menu/dialogs/AppUtilTutorial.h"

#include <optional>
#include <utility>

#include "game/data/master/TutorialOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/TutorialWindow.h"

namespace LocalApplication::AppUtil {
namespace {

bool showingTutorialDialog = false;

// Up while a window flow runs, down however it ends (read, cancelled, or
// its flow dropped with the world).
class ShowingMark {
public:
    ShowingMark() { showingTutorialDialog = true; }
    ~ShowingMark() { showingTutorialDialog = false; }
    ShowingMark(const ShowingMark&) = delete;
    ShowingMark& operator=(const ShowingMark&) = delete;
};

// Rows the table lacks are left out rather than shown empty.
std::vector<const TutorialOds*> RowsOf(const std::vector<int>& ids) {
    std::vector<const TutorialOds*> rows;
    for (int id : ids) {
        if (const TutorialOds* row = TutorialOds::GetData(id)) rows.push_back(row);
    }
    return rows;
}

// The parent is used before the first wait only, while the caller's pointer
// still holds.
engine::Task<void> ShowRowsAsync(engine::Transform* parent, std::vector<const TutorialOds*> rows,
                                 TutorialWindow::Layout layout, int flagId) {
    ShowingMark mark;
    if (rows.empty()) co_return;
    TutorialWindow window(parent, *rows.front(), layout);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) window.ShowRow(*rows[i]);
        // A named task: it must outlive its await.
        engine::Task<void> read = window.WaitClickAsync();
        co_await read;
    }
    window.Close();
    if (flagId >= 0) SaveDataManager::Instance()->SetProgressFlag(flagId, true, true);
}

}  // namespace

bool IsFinishedTutorial() { return SaveDataManager::Instance()->IsFinishedTutorial(); }

bool IsExpandTutorial() {
    SaveDataManager* save = SaveDataManager::Instance();
    return save->IsProgressFlag(SaveDataManager::ProgressId::ExpandGarden) &&
           !save->IsProgressFlag(SaveDataManager::ProgressId::RoomTutorial);
}

bool IsShowingTutorialDialog() { return showingTutorialDialog; }

engine::Task<void> ShowTutorialDialogAsync(int dataId, int flagId) {
    return ShowTutorialDialogAsync(nullptr, dataId, flagId);
}

engine::Task<void> ShowTutorialDialogAsync(engine::Transform* parent, int dataId, int flagId) {
    return ShowRowsAsync(parent, RowsOf({dataId}), TutorialWindow::kSingle, flagId);
}

engine::Task<void> ShowTutorialDialogsAsync(std::vector<int> dataIds, int flagId) {
    return ShowTutorialDialogsAsync(nullptr, std::move(dataIds), flagId);
}

engine::Task<void> ShowTutorialDialogsAsync(engine::Transform* parent, std::vector<int> dataIds, int flagId) {
    return ShowRowsAsync(parent, RowsOf(dataIds), TutorialWindow::kSequence, flagId);
}

}  // namespace LocalApplication::AppUtil
