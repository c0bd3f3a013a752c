/*
 * Ties each cell's new mark to a coroutine that polls once per frame. Restart ends the cell's
 * previous wait and launches Run detached, so the token source held by the caller is the only
 * handle for stopping it.
 */
#include "game/menu/items/NewMarkWatch.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/IItemOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication::NewMarkWatch {

engine::Rect ScreenRect(const engine::RectTransform* rect) {
    // A null rect gives an empty Rect. Corners 0 and 2 serve as the minimum and maximum, being
    // diagonal opposites.
    if (!rect) return {};
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

namespace {

bool Overlapping(const engine::Ref<engine::RectTransform>& cell, const std::function<engine::Rect()>& area) {
    const engine::RectTransform* rect = cell.get();
    return rect && rect->gameObject()->activeInHierarchy() && ScreenRect(rect).Overlaps(area());
}

}  // namespace

engine::Task<void> Run(engine::Ref<engine::RectTransform> cell, engine::Ref<engine::GameObject> mark,
                       std::function<engine::Rect()> area, std::function<void()> onShown,
                       engine::CancellationToken token) {
    // Without an area function there is nothing to test, so the mark stays as it was.
    if (!area) co_return;
    while (cell && !Overlapping(cell, area)) co_await engine::Yield(engine::FramePhase::PostLateUpdate, token);
    if (!cell) co_return;
    if (engine::GameObject* shown = mark.get()) shown->SetActive(true);
    if (onShown) onShown();
    while (cell && Overlapping(cell, area)) co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
    if (engine::GameObject* shown = mark.get()) shown->SetActive(false);
}

void Cancel(std::optional<engine::CancellationTokenSource>& source) {
    if (!source) return;
    source->Cancel();
    source.reset();
}

void Restart(std::optional<engine::CancellationTokenSource>& source, engine::RectTransform* cell,
             engine::GameObject* mark, const IItemOds& item, std::function<engine::Rect()> area) {
    Cancel(source);
    // Hidden here because a cancelled Run leaves at its wait and never reaches its own final
    // hiding.
    if (mark) mark->SetActive(false);
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store->IsNewItem(&item)) return;
    // The id is copied because the callback runs frames later, when the item reference may no
    // longer be valid.
    const int itemId = item.ItemId();
    source.emplace();
    Run(cell, mark, std::move(area), [itemId] { SaveDataManager::Instance()->DeleteNewItem(itemId, true); },
        source->Token())
        .Forget();
}

}  // namespace LocalApplication::NewMarkWatch
