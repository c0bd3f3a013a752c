/*
 * Feeds the shared background screen with what a room needs: its lists, its cell icons and its
 * test for the row in use. Opening a tab first sets the icon function that the cells share, then
 * hands the lists and the test to ChangeTab. The background tab works by room kind, while the
 * parts tab gathers its lists from the parts table. Leaving the screen clears the icon function
 * again.
 */
#include "game/garden/layout/RoomBackgroundState.h"

#include <algorithm>

#include "game/data/master/BackgroundOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/garden/layout/BackgroundList.h"
#include "game/garden/layout/RoomPartsList.h"
#include "game/garden/scenery/BackgroundContent.h"

namespace LocalApplication {

const BackgroundState::ListPtr& RoomBackgroundState::roomList() {
    static const ListPtr list = std::make_shared<BackgroundList>(BackgroundOds::BgRoomWall);
    return list;
}

const std::vector<BackgroundState::ListPtr>& RoomBackgroundState::backgroundLists() {
    static const std::vector<ListPtr> lists{
        std::make_shared<RoomPartsList>(RoomPartsList::TypeBackgroundWall),
        std::make_shared<RoomPartsList>(RoomPartsList::TypeBackgroundFloor),
    };
    return lists;
}

// Starts from a copy of the two shared lists, so the appended ones never pile up there. Rows of
// this kind with types 3, 1, 3 add two lists, 3 then 1.
std::vector<BackgroundState::ListPtr> RoomBackgroundState::PartsTabLists() {
    std::vector<ListPtr> lists = backgroundLists();
    const int kind = RoomPartsList::RoomKind();
    std::vector<int> types;
    for (const RoomPartsOds& row : RoomPartsOds::Table()) {
        if (row.PartsKind() != kind) continue;
        if (std::find(types.begin(), types.end(), row.PartsType()) != types.end()) continue;
        types.push_back(row.PartsType());
        lists.push_back(std::make_shared<RoomPartsList>(row.PartsType()));
    }
    return lists;
}

std::optional<SpriteName> RoomBackgroundState::RoomIcon(const IBackgroundOds& row) {
    const auto* background = dynamic_cast<const BackgroundOds*>(&row);
    if (background && background->BgType() == BackgroundOds::BgRoomWall) {
        return SpriteName{"", "room_" + std::to_string(background->PartsKind())};
    }
    return row.ItemIcon();
}

// Compares kinds, not ids, so a wall matches a background in use with another id. An unknown id
// matches nothing.
bool RoomBackgroundState::RoomComparer(const IBackgroundOds& row, int id) {
    const auto* background = dynamic_cast<const BackgroundOds*>(&row);
    const BackgroundOds* inUse = BackgroundOds::GetData(id);
    return background && inUse && background->PartsKind() == inUse->PartsKind();
}

const std::map<bool, std::string>& RoomBackgroundState::tabImages() const {
    static const std::map<bool, std::string> images{{true, "layout_room_tab_01"}, {false, "layout_room_tab_02"}};
    return images;
}

void RoomBackgroundState::Enter() { BackgroundState::Enter(); }

void RoomBackgroundState::Exit() {
    BackgroundState::Exit();
    // The function is static and would otherwise outlast this screen.
    BackgroundContent::iconFunc = nullptr;
}

void RoomBackgroundState::OpenTab(bool isBackground) {
    if (isBackground) {
        // Set before ChangeTab, so cells filled from there on already use it.
        BackgroundContent::iconFunc = &RoomIcon;
        ChangeTab(roomList(), true, &RoomComparer);
        return;
    }
    BackgroundContent::iconFunc = nullptr;
    ChangeTab(PartsTabLists(), false, nullptr);
}

}  // namespace LocalApplication
