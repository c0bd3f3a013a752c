#include "game/garden/layout/RoomBackgroundState.h"

namespace LocalApplication {

void RoomBackgroundState::Enter() { BackgroundState::Enter(); }
void RoomBackgroundState::Exit() { BackgroundState::Exit(); }
const std::map<bool, std::string>& RoomBackgroundState::tabImages() const {
    static const std::map<bool, std::string> images{{true, "layout_room_tab_01"}, {false, "layout_room_tab_02"}};
    return images;
}
void RoomBackgroundState::OpenTab(bool) {}
const BackgroundState::ListPtr& RoomBackgroundState::roomList() {
    static const ListPtr list;
    return list;
}
const std::vector<BackgroundState::ListPtr>& RoomBackgroundState::backgroundLists() {
    static const std::vector<ListPtr> lists;
    return lists;
}
std::vector<BackgroundState::ListPtr> RoomBackgroundState::PartsTabLists() { return {}; }
std::optional<SpriteName> RoomBackgroundState::RoomIcon(const IBackgroundOds& row) { return row.ItemIcon(); }
bool RoomBackgroundState::RoomComparer(const IBackgroundOds&, int) { return false; }

}  // namespace LocalApplication
