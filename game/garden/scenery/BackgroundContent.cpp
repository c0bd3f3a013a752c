#include "game/garden/scenery/BackgroundContent.h"

#include "game/garden/scenery/BackgroundContentHelper.h"
#include "game/garden/scenery/IBackground.h"

namespace LocalApplication {

std::optional<SpriteName> BackgroundContent::itemIcon() const {
    if (key == nullptr) return std::nullopt;
    if (iconFunc) return iconFunc(*key);
    return key->ItemIcon();
}

void BackgroundContent::InitContent() {}
void BackgroundContent::ChangeContent() {}
bool BackgroundContent::IsSelecting() const { return false; }
void BackgroundContent::Select() {}
void BackgroundContent::Buy() {}
engine::Task<void> BackgroundContent::ChangeAsync(IBackground* background) {
    Change(background);
    co_return;
}
void BackgroundContent::Change(IBackground* background) {
    if (background != nullptr) background->ChangeStyle();
}
engine::Task<void> BackgroundContent::ExpandGardenAsync() { co_return; }
engine::Task<void> BackgroundContent::CheckNew() { co_return; }
void BackgroundContent::CancelTask() {}
int BackgroundContent::GetRoomWallKind() { return kDefaultWall; }
std::string BackgroundContent::GetPriceString(int price) { return price <= 0 ? "-" : std::to_string(price); }
void BackgroundContent::OnDestroy() { CancelTask(); }

}  // namespace LocalApplication
