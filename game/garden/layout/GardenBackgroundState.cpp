#include "game/garden/layout/GardenBackgroundState.h"

namespace LocalApplication {

void GardenBackgroundState::Enter() { BackgroundState::Enter(); }
const std::map<bool, std::string>& GardenBackgroundState::tabImages() const {
    static const std::map<bool, std::string> images{{true, "layout_garden_tab_01"}, {false, "layout_garden_tab_02"}};
    return images;
}
void GardenBackgroundState::OpenTab(bool) {}
const BackgroundState::ListPtr& GardenBackgroundState::backgroundList() {
    static const ListPtr list;
    return list;
}
const std::vector<BackgroundState::ListPtr>& GardenBackgroundState::partsLists() {
    static const std::vector<ListPtr> lists;
    return lists;
}

}  // namespace LocalApplication
