#include "game/menu/items/ItemContent.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilSize.h"
#include "game/data/master/IItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilItemDetail.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/menu/items/NewMarkWatch.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

namespace {

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

// The grid's visible area: the viewport of the scroll view the cell is in.
engine::Rect VisibleArea(const engine::Ref<engine::RectTransform>& cell) {
    engine::RectTransform* rect = cell.get();
    engine::ScrollRect* scroll = rect ? rect->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
    engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    if (!viewport && scroll) viewport = dynamic_cast<engine::RectTransform*>(scroll->transform());
    return NewMarkWatch::ScreenRect(viewport);
}

}  // namespace

void ItemContent::ChangeContent() {
    if (!key) return;
    if (engine::Image* icon = image.get()) {
        const std::optional<SpriteName> name = key->ItemIcon();
        std::shared_ptr<engine::Sprite> sprite = name ? MasterSprite(*name) : nullptr;
        icon->SetSprite(sprite);
        auto* rt = dynamic_cast<engine::RectTransform*>(icon->transform());
        if (rt && sprite) rt->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), iconSize));
    }
    if (engine::Text* text = countText.get()) {
        const int count = Store().GetItemCount(key->ItemId());
        text->SetText("\u00d7" + engine::CultureInfo::CurrentCulture().FormatNumber(static_cast<double>(count), 0));
    }

    CancelNewMark();
    if (engine::GameObject* mark = newImage.get()) mark->SetActive(false);
    if (Store().IsNewItem(key)) {
        cancelSource.emplace();
        ShowNewMark(cancelSource->Token()).Forget();
    }
}

engine::Task<void> ItemContent::ShowNewMark(engine::CancellationToken token) {
    const int itemId = key->ItemId();
    const engine::Ref<engine::RectTransform> cell(dynamic_cast<engine::RectTransform*>(transform()));
    auto area = [cell] { return VisibleArea(cell); };
    auto cleared = [itemId] { Store().DeleteNewItem(itemId, true); };
    co_await NewMarkWatch::Run(cell, newImage, area, cleared, token);
}

void ItemContent::CancelNewMark() {
    if (cancelSource) {
        cancelSource->Cancel();
        cancelSource.reset();
    }
}

void ItemContent::OnDestroy() { CancelNewMark(); }

void ItemContent::OpenDetail() {
    if (!key) return;
    if (engine::GameObject* mark = newImage.get(); mark && mark->activeSelf()) {
        mark->SetActive(false);
        CancelNewMark();
    }
    SoundManager::Instance()->PlaySe("se01_sentaku");
    AppUtil::OpenItemDetail(key, countText.get());
}

}  // namespace LocalApplication
