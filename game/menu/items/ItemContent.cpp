#include "game/menu/items/ItemContent.h"

namespace LocalApplication {

void ItemContent::OpenDetail() {}
void ItemContent::ChangeContent() {}
void ItemContent::OnDestroy() {}
void ItemContent::CancelNewMark() {}
engine::Task<void> ItemContent::ShowNewMark(engine::CancellationToken) { co_return; }

}  // namespace LocalApplication
