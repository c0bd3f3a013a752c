/*
 * Sets up a room's floor, redraws it from the save and moves the room to another family. The atlas
 * has to be loaded before a floor is drawn, because ChangeStyle(int) takes the sprite from it.
 * ChangeWall therefore replaces the atlas first, then stores and draws the new family's default
 * floor, and last moves the feed box and the creature.
 */
#include "game/garden/scenery/RoomBackground.h"

#include "game/core/AssetBundleList.h"
#include "game/core/CameraUtil.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilScene.h"
#include "game/data/layouts/RoomSettings.h"
#include "game/garden/scenery/IRoomStage.h"
#include "game/garden/scenery/SceneryChoices.h"
#include "game/garden/stage/CameraController.h"

namespace LocalApplication {

const BackgroundOds* RoomBackground::GetWallOds() { return SceneryChoices::RoomWall(); }

int RoomBackground::GetDefault(const BackgroundOds* wallOds) {
    const BackgroundOds* floor = SceneryChoices::DefaultFloor(SceneryChoices::Family(wallOds));
    return floor ? floor->Id() : 0;
}

std::shared_ptr<engine::SpriteAtlas> RoomBackground::FamilyAtlas(int family) {
    return AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas,
                                                          atlasPath + std::to_string(family));
}

std::string RoomBackground::FloorSpriteName(int floorId) {
    // The remainder is taken by 1000, so 2005 gives 5, padded to 05, while 2123 would keep three
    // digits.
    return "floor_" + Util::ZeroPadded(floorId % 1000, 2);
}

LocalApplication::Season RoomBackground::Season() const {
    return data ? data->Season() : LocalApplication::Season::AllYear;
}

void RoomBackground::Start() {
    // RoomWall::Start may have prepared the floor already; the mark keeps the set-up from running
    // twice, whichever component starts first.
    if (!prepared_) Prepare();
}

void RoomBackground::Prepare() {
    prepared_ = true;
    groundBounds = cameraBounds;
    if (auto* controller = CameraUtil::GetCameraComponent<CameraController>()) {
        controller->SetGroundWidth(cameraBounds.size().x);
    }
    const BackgroundOds* wall = GetWallOds();
    atlas = FamilyAtlas(SceneryChoices::Family(wall));
    if (auto* stage = Util::GetMain<IRoomStage>()) {
        stage->SetDishPosition(RoomSettings::instance().GetDishPosition(SceneryChoices::Family(wall)));
    }
    ChangeStyle();
}

void RoomBackground::ChangeStyle() {
    const int family = SceneryChoices::Family(GetWallOds());
    // A stored floor of another family gives null here, since its picture would be looked up in
    // the wrong atlas. The default is then drawn but not stored.
    const BackgroundOds* floor = SceneryChoices::FamilyFloor(SceneryChoices::RoomSlot(BackgroundType), family);
    ChangeStyle(floor ? floor->Id() : GetDefault(GetWallOds()));
}

void RoomBackground::ChangeStyle(int floorId) {
    if (bgRenderer) bgRenderer->SetSprite(atlas ? atlas->GetSprite(FloorSpriteName(floorId)) : nullptr);
    data = BackgroundOds::GetData(floorId);
}

void RoomBackground::ChangeWall(const BackgroundOds* wallOds) {
    const int family = SceneryChoices::Family(wallOds);
    // The floor's family stands for the room's. After Prepare it normally matches the wall
    // already, so the wall's first draw leaves the stored floor alone. Without a floor row the
    // switch goes ahead.
    if (data && data->PartsKind() == family) return;
    atlas = FamilyAtlas(family);
    const int floor = GetDefault(wallOds);
    // Stored as well as drawn, so that a later ChangeStyle() reads the same floor back.
    SceneryChoices::SetRoomSlot(BackgroundType, floor);
    ChangeStyle(floor);
    if (auto* stage = Util::GetMain<IRoomStage>()) {
        stage->SetDishPosition(RoomSettings::instance().GetDishPosition(family));
        stage->SetCharactorPosition(RoomSettings::instance().GetCharaPosition(family));
    }
}

}  // namespace LocalApplication
