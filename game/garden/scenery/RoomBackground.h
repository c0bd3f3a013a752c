#pragma once
// A room's floor, and the owner of the room's ground and of its family's
// sprite atlas ("Room" + family), which the wall and the parts draw from.
// It reads the room on show (HedgehogScene::roomNumber). A room has no
// navigation mesh: its creature does not wander.
#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/BackgroundOds.h"
#include "game/garden/scenery/Background.h"

namespace LocalApplication {

class RoomBackground : public Background {
public:
    static constexpr const char* atlasPath = "Room";

    // Set by the scene.
    engine::Ref<engine::SpriteRenderer> bgRenderer;
    engine::Bounds cameraBounds;

    // The current family's atlas; null while the bundle lacks it.
    std::shared_ptr<engine::SpriteAtlas> atlas;
    // The floor row drawn now.
    const BackgroundOds* data = nullptr;

    // The wall row of the room on show (wall 1000 when unset or unknown).
    static const BackgroundOds* GetWallOds();
    // The first default floor of the wall's family, in id order; 0 when
    // the family has none.
    static int GetDefault(const BackgroundOds* wallOds);
    static std::shared_ptr<engine::SpriteAtlas> FamilyAtlas(int family);
    // "floor_" + the id's last two digits (floor_05 for 2005).
    static std::string FloorSpriteName(int floorId);

    // Floor from the save (the family's default when unset or unknown).
    void ChangeStyle() override;
    void ChangeStyle(int floorId);
    // Switches the room to the wall's family when it differs from the
    // floor's: the family's atlas, its default floor (stored), and the
    // feed box and creature at the family's spots.
    void ChangeWall(const BackgroundOds* wallOds);

    // The floor row's season; all year without one.
    LocalApplication::Season Season() const override;

    // The floor's set-up: ground, camera width, atlas, feed box, floor. The
    // scene builder calls it once the renderer is set (else it runs at
    // Start, still before the wall's first draw).
    void Prepare();
    bool prepared() const { return prepared_; }

protected:
    void Start() override;

private:
    bool prepared_ = false;
};

}  // namespace LocalApplication
