#pragma once
// One part slot of a room, made by the wall under the room's parent: its
// slot follows from its place among the parent's children (floor 0, wall
// 1, then the parts), so nothing else may stand between them. It draws the
// part stored for its slot, else the slot's default part of the wall's
// family, and hides without either.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/ISeasonable.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/garden/scenery/IBackground.h"

namespace LocalApplication {

class RoomBackground;

class RoomParts : public engine::Behaviour, public IBackground, public ISeasonable {
public:
    // The art draws each part as one picture, not as an overlay of the
    // whole wall, so each slot has its spot, left to right, in the wall's
    // units (slots past the table share the last). A part standing on its
    // foot (pivot at the bottom) stands on the floor line; any other hangs
    // on the wall at kHangingY.
    static constexpr float kSlotX[] = {-2.6f, 0.0f, 2.6f};
    static constexpr float kHangingY = 4.2f;

    engine::Ref<engine::SpriteRenderer> sprite;

    // The slot in the room record, and the part slot (that minus 2).
    int backgroundType() const;
    int partsType() const { return backgroundType() - 2; }
    // The row drawn now; null while hidden.
    const RoomPartsOds* data() const { return data_; }
    LocalApplication::Season Season() const override { return season_; }
    void SetSeason(LocalApplication::Season season) { season_ = season; }

    // "room_parts_" + the id's last four digits (room_parts_0012).
    static std::string SpriteName(int partsId);

    // Redraws with the room's current atlas.
    void ChangeStyle() override;
    void ChangeStyle(const std::shared_ptr<engine::SpriteAtlas>& atlas);

protected:
    void Awake() override;

private:
    RoomBackground* FindBackground();

    engine::Ref<RoomBackground> background_;
    const RoomPartsOds* data_ = nullptr;
    LocalApplication::Season season_;
};

}  // namespace LocalApplication
