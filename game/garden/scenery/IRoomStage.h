#pragma once
// What a room's scenery asks of the room scene (on the object tagged "Main"):
// where the feed box stands, and where the room's creature (or the plus
// button of an empty room) stands, both given by the room family; and the
// selector's wall icon again after the background cells chose a wall.
#include "engine/core/Vector3.h"

namespace LocalApplication {

class IRoomStage {
public:
    virtual ~IRoomStage() = default;
    virtual void SetDishPosition(engine::Vector3 position) = 0;
    virtual void SetCharactorPosition(engine::Vector3 position) = 0;
    // A stage without a wall selector has nothing to redraw.
    virtual void ChangeRoomThumbnail() {}
};

}  // namespace LocalApplication
