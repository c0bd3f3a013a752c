/*
 * Draws the wall and leads the redraw of the floor and part slots that depend on it. ChangeStyle
 * reads the wall row again; on the first draw or a change of family it lets the floor switch and
 * adds missing slots, then passes the floor's atlas to the slots.
 */
#include "game/garden/scenery/RoomWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UtilNumber.h"
#include "game/garden/scenery/SceneryChoices.h"

namespace LocalApplication {

std::string RoomWall::WallSpriteName(int wallId) {
    return "wall_" + Util::ZeroPadded(wallId % 1000, 2);
}

LocalApplication::Season RoomWall::Season() const {
    return wallOds ? wallOds->Season() : LocalApplication::Season::AllYear;
}

void RoomWall::Start() {
    // The floor's set-up comes first: the wall draws from its atlas.
    if (background && !background->prepared()) background->Prepare();
    ChangeStyle();
}

void RoomWall::ChangeStyle() {
    const BackgroundOds* previous = wallOds;
    wallOds = SceneryChoices::RoomWall();
    const int family = SceneryChoices::Family(wallOds);
    // The first draw has to enter here whatever the family, or no part slots would be made.
    if (!previous || SceneryChoices::Family(previous) != family) {
        if (background) background->ChangeWall(wallOds);
        const int count = SceneryChoices::PartsSlotCount(family);
        engine::Transform* parent = transform()->parent();
        // With two slots made and a family of three part types, only RoomParts2 is added. New
        // slots must come after Floor and Wall among the children, as their index is their slot.
        while (static_cast<int>(partsList_.size()) < count) {
            engine::GameObject* go = engine::GameObject::Create("RoomParts" + std::to_string(partsList_.size()), parent);
            partsList_.emplace_back(go->AddComponent<RoomParts>());
        }
    }
    // Read only after ChangeWall, which may have replaced the floor's atlas.
    const auto atlas = background ? background->atlas : nullptr;
    if (wallRenderer) {
        wallRenderer->SetSprite(atlas && wallOds ? atlas->GetSprite(WallSpriteName(wallOds->Id())) : nullptr);
    }
    for (const auto& part : partsList_) {
        if (part) part->ChangeStyle(atlas);
    }
}

}  // namespace LocalApplication
