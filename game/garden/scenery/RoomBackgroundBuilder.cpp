/*
 * Creates the room's object tree and connects the floor and wall components to their renderers and
 * to each other. No sprite is chosen here; the components do that when they start. The floor is
 * created before the wall because RoomParts works out its slot from the order of the parent's
 * children.
 */
#include "game/garden/scenery/RoomBackgroundBuilder.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/scenery/SceneryScale.h"
#include "game/garden/stage/StageSceneParts.h"

namespace LocalApplication {

RoomBackgroundObjects RoomBackgroundBuilder::Build() {
    RoomBackgroundObjects built;
    built.root = engine::GameObject::Create("BackGround");
    built.root->SetTag(GardenBackground::kTag);

    const engine::Bounds ground(kGroundCenter, kGroundSize);
    engine::GameObject* room = engine::GameObject::Create("Room", built.root);
    // The back edge is the centre plus half the depth: -1.2 + 7.6 / 2 = 2.6.
    room->transform()->SetLocalPosition({0.0f, 0.0f, ground.max().z});
    room->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    // A picture 7.5 units wide becomes 7.5 * 11 / 7.5 = 11 units, the width of the ground.
    room->transform()->SetLocalScale(engine::Vector3::one() * kScenerySpriteScale);

    engine::GameObject* floor = engine::GameObject::Create("Floor", room);
    auto* floorRenderer = floor->AddComponent<engine::SpriteRenderer>();
    floorRenderer->SetSortingOrder(kFloorOrder);
    built.floor = floor->AddComponent<RoomBackground>();
    built.floor->bgRenderer = floorRenderer;
    built.floor->cameraBounds = ground;

    engine::GameObject* wall = engine::GameObject::Create("Wall", room);
    auto* wallRenderer = wall->AddComponent<engine::SpriteRenderer>();
    wallRenderer->SetSortingOrder(kWallOrder);
    built.wall = wall->AddComponent<RoomWall>();
    built.wall->wallRenderer = wallRenderer;
    // The wall gets its atlas through this link; without it, it would draw no sprite.
    built.wall->background = built.floor;
    return built;
}

}  // namespace LocalApplication
