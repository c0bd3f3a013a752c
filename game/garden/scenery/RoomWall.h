#pragma once
// A room's wall, and the keeper of the room's part slots: a wall of another
// family switches the floor to that family and makes part slots until there
// are as many as the family has part types (slots are never removed; those
// beyond the family's count find no part and hide).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/ISeasonable.h"
#include "game/garden/scenery/IBackground.h"
#include "game/garden/scenery/RoomBackground.h"
#include "game/garden/scenery/RoomParts.h"

namespace LocalApplication {

class RoomWall : public engine::Behaviour, public IBackground, public ISeasonable {
public:
    // The wall's slot in a room record.
    static constexpr int BackgroundType = 1;

    // Set by the scene.
    engine::Ref<engine::SpriteRenderer> wallRenderer;
    engine::Ref<RoomBackground> background;

    // The wall row drawn now.
    const BackgroundOds* wallOds = nullptr;
    const std::vector<engine::Ref<RoomParts>>& partsList() const { return partsList_; }

    // "wall_" + the id's last digits, at least two (wall_12 for 1012).
    static std::string WallSpriteName(int wallId);

    // Redraws the wall and every part slot from the save.
    void ChangeStyle() override;
    LocalApplication::Season Season() const override;

protected:
    void Start() override;

private:
    std::vector<engine::Ref<RoomParts>> partsList_;
};

}  // namespace LocalApplication
