/*
 * Checks what a room shows for the ids in its save slots and how a change of wall affects the
 * rest. The fixture puts a recording stage on the main object, picks room 0, and Show builds the
 * room and runs one frame before anything is compared. Changes then go through the save first and
 * the wall's ChangeStyle second, because the wall leads: its family decides the default floor, the
 * number of part slots and the positions passed to the stage. Unusable ids are shown as defaults
 * without altering the save.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/UtilScene.h"
#include "game/data/layouts/RoomSettings.h"
#include "game/garden/scenery/IRoomStage.h"
#include "game/garden/scenery/RoomBackgroundBuilder.h"
#include "game/garden/scenery/SceneryChoices.h"
#include "game/garden/scenery/SceneryWorld.h"

namespace LocalApplication::scenerytest {
namespace {

// The room scene's side: it only remembers where it was told to put things.
class FakeRoomStage : public engine::Behaviour, public IRoomStage {
public:
    void SetDishPosition(engine::Vector3 position) override { dish = position; }
    void SetCharactorPosition(engine::Vector3 position) override { chara = position; }
    // Empty means that the stage was never told a position, which a plain vector could not tell
    // apart from being told the origin.
    std::optional<engine::Vector3> dish, chara;
};

std::string SpriteOf(const engine::Ref<engine::SpriteRenderer>& renderer) {
    return renderer && renderer->sprite() ? renderer->sprite()->name() : "";
}

class RoomSceneryTest : public SceneryWorld {
protected:
    void SetUp() override {
        SceneryWorld::SetUp();
        engine::GameObject* main = engine::GameObject::Create("Main");
        main->SetTag(Util::kMainTag);
        // The stage sits on the object tagged as main and is there before a room is built, so the
        // first positions sent are recorded.
        stage = main->AddComponent<FakeRoomStage>();
        HedgehogScene::roomNumber = 0;
    }

    // The room as the scene shows it after its first frame.
    RoomBackgroundObjects Show() {
        const RoomBackgroundObjects room = RoomBackgroundBuilder::Build();
        Frames(1);
        return room;
    }
    // Inactive slots read as "hidden" instead of their sprite name, so a sprite left over on a
    // hidden slot does not count as shown.
    static std::string PartSprite(const RoomWall* wall, std::size_t slot) {
        const auto& part = wall->partsList()[slot];
        return part->gameObject()->activeSelf() ? SpriteOf(part->sprite) : "hidden";
    }

    FakeRoomStage* stage = nullptr;
};

TEST_F(RoomSceneryTest, ANewRoomShowsWall1000AndItsFamilysDefaults) {
    const RoomBackgroundObjects room = Show();
    ASSERT_TRUE(room.wall->wallOds);
    EXPECT_EQ(room.wall->wallOds->Id(), 1000);
    EXPECT_EQ(SpriteOf(room.wall->wallRenderer), "wall_00");
    ASSERT_TRUE(room.floor->data);
    EXPECT_EQ(room.floor->data->Id(), 2000);
    EXPECT_EQ(SpriteOf(room.floor->bgRenderer), "floor_00");
    // Family 1 has three part types; only the first has a default part.
    ASSERT_EQ(room.wall->partsList().size(), 3u);
    EXPECT_EQ(PartSprite(room.wall, 0), "room_parts_0000");
    EXPECT_EQ(PartSprite(room.wall, 1), "hidden");
    EXPECT_EQ(PartSprite(room.wall, 2), "hidden");
    // Index and save slot differ by two, since floor and wall take slots 0 and 1: the third part,
    // index 2, reads slot 4.
    EXPECT_EQ(room.wall->partsList()[2]->backgroundType(), 4);
    // Floor, wall, then the parts, under one parent.
    EXPECT_EQ(room.floor->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(room.wall->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(stage->dish, RoomSettings::instance().GetDishPosition(1));
    EXPECT_FALSE(stage->chara.has_value());
    EXPECT_FLOAT_EQ(camera->groundWidth(), RoomBackgroundBuilder::kGroundSize.x);
    EXPECT_EQ(room.floor->groundBounds.size().z, RoomBackgroundBuilder::kGroundSize.z);
}

TEST_F(RoomSceneryTest, AWallOfTheSameFamilyChangesOnlyTheWall) {
    save()->SetRoomBackground(0, 0, 2001, false);
    const RoomBackgroundObjects room = Show();
    EXPECT_EQ(SpriteOf(room.floor->bgRenderer), "floor_01");
    // Forgets the position sent while building, so the last check can show that a wall of the same
    // family sends none.
    stage->dish.reset();

    save()->SetRoomBackground(0, RoomWall::BackgroundType, 1001, false);
    room.wall->ChangeStyle();
    EXPECT_EQ(SpriteOf(room.wall->wallRenderer), "wall_01");
    EXPECT_EQ(SpriteOf(room.floor->bgRenderer), "floor_01");
    EXPECT_EQ(save()->GetRoomBackground(0, 0), 2001);
    EXPECT_EQ(PartSprite(room.wall, 0), "room_parts_0000");
    EXPECT_FALSE(stage->dish.has_value());
}

// Wall 1002 belongs to family 2. The floor 2001 chosen for family 1 is replaced by 2002, and both
// dish and character get that family's positions.
TEST_F(RoomSceneryTest, AWallOfAnotherFamilyResetsTheFloorAndHidesTheSurplusSlot) {
    save()->SetRoomBackground(0, 0, 2001, false);
    const RoomBackgroundObjects room = Show();

    // As the decorating screen does it: the slots first, then the restyle.
    save()->ResetRoomParts(0, SceneryChoices::PartsSlotCount(2), false);
    save()->SetRoomBackground(0, RoomWall::BackgroundType, 1002, false);
    room.wall->ChangeStyle();
    EXPECT_EQ(SpriteOf(room.wall->wallRenderer), "wall_02");
    ASSERT_TRUE(room.floor->data);
    EXPECT_EQ(room.floor->data->Id(), 2002);
    EXPECT_EQ(SpriteOf(room.floor->bgRenderer), "floor_02");
    // The getter returns a stored 0 as 0, as the last test here shows, so reading 2002 means that
    // the default floor has now been written to the save.
    EXPECT_EQ(save()->GetRoomBackground(0, 0), 2002);
    // Family 2 has two part types: the third slot stays, hidden.
    ASSERT_EQ(room.wall->partsList().size(), 3u);
    EXPECT_EQ(PartSprite(room.wall, 0), "room_parts_0000");
    // The default parts of both families use the sprite name room_parts_0000, so only the row's
    // id, 20000, proves that the part changed family.
    EXPECT_EQ(room.wall->partsList()[0]->data()->Id(), 20000);
    EXPECT_EQ(PartSprite(room.wall, 2), "hidden");
    EXPECT_EQ(stage->dish, RoomSettings::instance().GetDishPosition(2));
    EXPECT_EQ(stage->chara, RoomSettings::instance().GetCharaPosition(2));
}

// One case holds a usable part as a control; the others each hold one bad value. The third part
// slot plays no role, and part1 is index 1 of the wall's list.
TEST_F(RoomSceneryTest, IdsTheTablesDoNotKnowReadAsTheirDefaults) {
    struct Case {
        const char* what;
        int room;
        int floor, wall, part1;
        int shownWall, shownFloor;
        const char* part1Sprite;
    };
    const Case cases[] = {
        {"a stored part of the slot", 0, 0, 0, 10001, 1000, 2000, "room_parts_0001"},
        {"no wall row", 0, 0, 1500, 0, 1000, 2000, "hidden"},
        {"a floor id in the wall slot", 0, 0, 2001, 0, 1000, 2000, "hidden"},
        {"another family's floor", 0, 2002, 0, 0, 1000, 2000, "hidden"},
        {"no floor row", 0, 2999, 0, 0, 1000, 2000, "hidden"},
        {"another family's part", 0, 0, 0, 20001, 1000, 2000, "hidden"},
        {"another slot's part", 0, 0, 0, 10002, 1000, 2000, "hidden"},
        {"a room outside 0..4", 7, 0, 0, 0, 1000, 2000, "hidden"},
    };
    // Sizes room 0's slots for family 1 before the cases write to them.
    save()->ResetRoomParts(0, SceneryChoices::PartsSlotCount(1), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save()->SetRoomBackground(0, 0, c.floor, false);
        save()->SetRoomBackground(0, 1, c.wall, false);
        // Save slot 3 is the second part. 10001 fits it, 20001 belongs to family 2, and 10002
        // belongs to another slot.
        save()->SetRoomBackground(0, 3, c.part1, false);
        HedgehogScene::roomNumber = c.room;
        const RoomBackgroundObjects room = Show();
        EXPECT_EQ(room.wall->wallOds->Id(), c.shownWall);
        EXPECT_EQ(room.floor->data->Id(), c.shownFloor);
        EXPECT_EQ(PartSprite(room.wall, 1), c.part1Sprite);
        // Reading never writes.
        EXPECT_EQ(save()->GetRoomBackground(0, 0), c.floor);
        EXPECT_EQ(save()->GetRoomBackground(0, 1), c.wall);
        // The room is removed and a frame passes before the next one is built, so two rooms never
        // stand in the scene together.
        engine::Object::Destroy(room.root);
        Frames(1);
    }
}

}  // namespace
}  // namespace LocalApplication::scenerytest
