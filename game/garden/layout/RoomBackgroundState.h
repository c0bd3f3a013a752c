#pragma once
// A room's background screen: every room kind (by its wall) on the
// background tab; on the parts tab the walls and floors of the room's kind
// and one list per kind of room part it has.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/SpriteName.h"
#include "game/garden/layout/BackgroundState.h"

namespace LocalApplication {

class RoomBackgroundState : public BackgroundState {
public:
    void Enter() override;
    void Exit() override;
    const std::map<bool, std::string>& tabImages() const override;
    void OpenTab(bool isBackground) override;

    // The room walls, one per room kind.
    static const ListPtr& roomList();
    // The wall and floor lists of the room's kind.
    static const std::vector<ListPtr>& backgroundLists();
    // The parts tab's lists: walls, floors, then one list per part type of
    // the room's kind, in table order of each type's first row.
    static std::vector<ListPtr> PartsTabLists();

    // A wall's cell shows its room kind ("room_<kind>"); others their icon.
    static std::optional<SpriteName> RoomIcon(const IBackgroundOds& row);
    // A row is in use when it is a background of the same room kind as the
    // background with the id in use.
    static bool RoomComparer(const IBackgroundOds& row, int id);
};

}  // namespace LocalApplication
