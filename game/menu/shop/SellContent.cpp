#include "game/menu/shop/SellContent.h"

namespace LocalApplication {

bool SellContent::IsLocking() const { return false; }
void SellContent::SetSelected(bool) {}
void SellContent::UpdateCount() {}
void SellContent::Click() {}
bool SellContent::IsTutorialDragOnly() { return false; }
void SellContent::ChangeContent() {}
bool SellContent::StartDrag(engine::PointerEventData&) { return false; }
void SellContent::OnDestroy() {}
void SellContent::CancelNewMark() {}
engine::Task<void> SellContent::ShowNewMark(engine::CancellationToken) { co_return; }
engine::Task<void> SellContent::DragCopy(engine::Ref<engine::RectTransform>) { co_return; }
engine::Task<void> SellContent::WatchLock(engine::Ref<engine::GameObject>) { co_return; }

}  // namespace LocalApplication
