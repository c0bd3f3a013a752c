/*
 * Binds a held row to its grid cell and opens the row's detail on a tap. Each bind redraws icon
 * and count from the save data and restarts the watch over the new mark; a tap on a marked cell or
 * the cell's destruction cancels that watch through cancelSource.
 */
#include "game/menu/items/ItemContent.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/data/master/IItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilItemDetail.h"
#include "game/menu/items/ItemCellParts.h"
#include "game/menu/items/NewMarkWatch.h"

namespace LocalApplication {

namespace {

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

// The grid's visible area: the viewport of the scroll view the cell is in.
engine::Rect VisibleArea(const engine::Ref<engine::RectTransform>& cell) {
    engine::RectTransform* rect = cell.get();
    engine::ScrollRect* scroll = rect ? rect->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
    engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    // Without a viewport the scroll view's own rect serves as the visible area.
    if (!viewport && scroll) viewport = dynamic_cast<engine::RectTransform*>(scroll->transform());
    return NewMarkWatch::ScreenRect(viewport);
}

}  // namespace

void ItemContent::ChangeContent() {
    if (!key) return;
    ItemCellParts::ShowIcon(image.get(), *key);
    if (engine::Text* text = countText.get())
        text->SetText(ItemCellParts::CountText(Store().GetItemCount(key->ItemId())));
    const engine::Ref<engine::RectTransform> cell(dynamic_cast<engine::RectTransform*>(transform()));
    // The callback holds a Ref and looks the cell up at each call, because the cell may be
    // destroyed while the watch still runs.
    NewMarkWatch::Restart(cancelSource, cell.get(), newImage.get(), *key, [cell] { return VisibleArea(cell); });
}

void ItemContent::CancelNewMark() { NewMarkWatch::Cancel(cancelSource); }

void ItemContent::OnDestroy() { CancelNewMark(); }

void ItemContent::OpenDetail() {
    if (!key) return;
    // Opening the detail counts as having seen the row: a visible mark is hidden and its watch
    // stopped.
    if (engine::GameObject* mark = newImage.get(); mark && mark->activeSelf()) {
        mark->SetActive(false);
        CancelNewMark();
    }
    SoundManager::Instance()->PlaySe("se01_sentaku");
    AppUtil::OpenItemDetail(key, countText.get());
}

}  // namespace LocalApplication
