/*
 * Opens rooms in the headless world and checks what they show and where they lead: the arrows, the
 * plus button with its help mark, the recorded creature and its spot, and the way back to the
 * garden. What a room displays follows from HedgehogScene::roomNumber and the save, so a test
 * writes the save first and calls OpenRoom second. A load brings a new scene object, which has to
 * be fetched again.
 */
#include "game/garden/room/RoomScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/scenes/TitleScene.h"
#include "game/data/layouts/RoomSettings.h"
#include "game/data/master/BackgroundOds.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/garden/room/RoomSceneWorld.h"

namespace LocalApplication::roomtest {
namespace {

class RoomSceneTest : public RoomSceneWorld {};

// Five rooms: the arrows step over the ends; a second press while the room
// reloads is ignored.
TEST_F(RoomSceneTest, TheArrowsWrapOverTheRooms) {
    // The sum wraps modulo 5: -1 becomes 4, 5 becomes 0, and 4 + 2 = 6 becomes 1. Were the second
    // press taken, the first row would end in room 3.
    const struct {
        int from, change, to;
    } cases[] = {{0, -1, 4}, {4, 1, 0}, {4, 2, 1}, {1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.change);
        RoomScene* scene = OpenRoom(c.from);
        ASSERT_NE(scene, nullptr);
        const auto loads = switches.size();
        scene->ChangeRoom(c.change);
        scene->ChangeRoom(c.change);
        EXPECT_EQ(HedgehogScene::roomNumber, c.to);
        // The longer list proves that a switch took place; isLoading alone says only that none is
        // under way.
        ASSERT_TRUE(FramesUntil([&] { return switches.size() > loads && !SceneLoader::isLoading(); }));
        EXPECT_EQ(Active(), StagioScene::Room);
        ASSERT_NE(Util::GetMain<RoomScene>(), nullptr);
        // Asked of the new scene object, since the local pointer still means the one from before
        // the reload.
        EXPECT_EQ(Util::GetMain<RoomScene>()->roomSelect->roomNumber(), c.to);
    }
}

TEST_F(RoomSceneTest, ARoomWithOneRoomHidesTheArrows) {
    Save().Data()->Rooms.resize(1);
    RoomScene* scene = OpenRoom(0);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->roomChangeButtons->activeSelf());
}

// The help mark: made at the sprite's canvas size, replaced at the same
// scale by a second call, gone once the second room lesson was read.
TEST_F(RoomSceneTest, ThePlusButtonsHelpMarkKeepsItsScaleUntilTheSecondLessonWasRead) {
    RoomScene* scene = OpenRoom(1);
    ASSERT_NE(scene, nullptr);
    engine::Transform* plus = scene->plusButton->transform();
    EXPECT_TRUE(scene->plusButton->activeSelf());
    EXPECT_FALSE(scene->feedBox->activeSelf());
    EXPECT_EQ(plus->position(), RoomScene::CharaPosition());
    ASSERT_EQ(plus->childCount(), 1);
    engine::GameObject* mark = plus->GetChild(0)->gameObject();
    EXPECT_EQ(mark->transform()->localPosition(), RoomScene::kHelpMarkPosition);
    EXPECT_EQ(mark->GetComponent<engine::SortingGroup>()->sortingOrder(), RoomScene::kHelpMarkSortingOrder);
    ASSERT_NE(mark->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
    EXPECT_EQ(mark->GetComponent<engine::SpriteRenderer>()->sprite()->name(), HedgehogScene::kHelpMarkSprite);
    // Drawn at the size the canvas would show the sprite.
    const engine::Vector3 canvasSize =
        UIUtil::SpriteScaleToUguiScale(mark->GetComponent<engine::SpriteRenderer>()->sprite().get());
    EXPECT_NEAR(mark->transform()->lossyScale().x, canvasSize.x, 1e-4f);
    EXPECT_NEAR(mark->transform()->lossyScale().y, canvasSize.y, 1e-4f);

    // Unequal in x and y, so that swapped axes or a mark remade at a uniform scale would show.
    const engine::Vector3 scale{0.4f, 0.3f, 1.0f};
    mark->transform()->SetLocalScale(scale);
    scene->SetPlusButton();
    // Counted without a frame in between: the old mark has to leave its parent at once, not when
    // its destruction takes effect.
    ASSERT_EQ(plus->childCount(), 1);
    EXPECT_NE(plus->GetChild(0)->gameObject(), mark);
    EXPECT_EQ(plus->GetChild(0)->localScale(), scale);

    Save().SetProgressFlag(ProgressId::RoomTutorial2, true, true);
    scene->SetPlusButton();
    EXPECT_EQ(plus->childCount(), 0);
    Frame();
    EXPECT_TRUE(scene->plusButton->activeSelf());
}

// What the save says of a room decides what it shows; nothing it can say
// stops the room from opening.
TEST_F(RoomSceneTest, TheRoomShowsTheCreatureItsRecordNames) {
    UseFakeRoomCreatures();
    const auto own = OwnCreature();
    ASSERT_NE(own, nullptr);
    Save().SetRoomChara(2, own, true);
    // A copy, so that the shifted dataId does not reach the key used for room 2.
    auto gone = std::make_shared<Save::CharaHash>(*own);
    gone->dataId += 100;  // no record
    Save().SetRoomChara(3, gone, true);

    // Room 2 has a creature, 3 names one without a record, 0 is empty and 7 lies beyond the five
    // rooms; the last three must look alike.
    const struct {
        int room;
        bool creature;
    } cases[] = {{2, true}, {3, false}, {0, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        RoomScene* scene = OpenRoom(c.room);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->feedBox->activeSelf(), c.creature);
        EXPECT_EQ(scene->plusButton->activeSelf(), !c.creature);
        EXPECT_EQ(static_cast<bool>(scene->chara), c.creature);
        if (c.creature) {
            auto* fake = dynamic_cast<FakeNormalChara*>(scene->chara.get());
            ASSERT_NE(fake, nullptr);
            EXPECT_EQ(fake->wanderings, 1);
            EXPECT_EQ(*fake->key, *own);
            EXPECT_EQ(fake->wanderingAt, RoomScene::CharaPosition());
        }
    }
    // Opening room 3 changes the save by clearing the entry, while room 2 keeps its creature
    // through the later openings.
    EXPECT_EQ(Save().GetRoomChara(3), nullptr) << "a creature without its record leaves the room";
    ASSERT_NE(Save().GetRoomChara(2), nullptr);
    EXPECT_EQ(*Save().GetRoomChara(2), *own);
}

// The spot is the wall family's; a wall the tables lack, or a room without
// a record, reads as wall 1000.
TEST_F(RoomSceneTest, TheCreaturesSpotFollowsTheWallsFamily) {
    const RoomSettings& settings = RoomSettings::instance();
    const int family = BackgroundOds::GetData(1000)->PartsKind();
    // The row is searched rather than named by id, so the test needs only some room wall of a
    // second family in the tables.
    const BackgroundOds* other = BackgroundOds::GetData([family](const BackgroundOds& row) {
        return row.BgType() == BackgroundOds::BgRoomWall && row.PartsKind() != family;
    });
    ASSERT_NE(other, nullptr);
    ASSERT_NE(settings.GetCharaPosition(other->PartsKind()), settings.GetCharaPosition(family))
        << "the content gives the families different spots";

    // The wall is written to room 0 in each round; the last row sets roomNumber to 9, which has no
    // record, and must still get the spot of wall 1000.
    const struct {
        int room;
        int wall;
        int family;
    } cases[] = {{0, 0, family}, {0, 1999, family}, {0, other->Id(), other->PartsKind()}, {9, 0, family}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room << " " << c.wall);
        Save().SetRoomBackground(0, 1, c.wall, true);
        HedgehogScene::roomNumber = c.room;
        EXPECT_EQ(RoomScene::CharaPosition(), settings.GetCharaPosition(c.family));
    }
}

TEST_F(RoomSceneTest, TheGardenButtonLeavesOnceAndLayoutModeStaysShut) {
    RoomScene* scene = OpenRoom(0);
    ASSERT_NE(scene, nullptr);
    // Taken back before the room's next step entered it.
    RoomScene::SetLayoutMode(true);
    // The status exists right after the call, before a frame has run, and switching off must
    // remove it just as directly.
    EXPECT_NE(HedgehogScene::layoutStatus, nullptr);
    RoomScene::SetLayoutMode(false);
    EXPECT_EQ(HedgehogScene::layoutStatus, nullptr);
    EXPECT_FALSE(HedgehogScene::isLayoutMode());

    scene->GardenButton();
    scene->GardenButton();
    ASSERT_TRUE(FramesUntil([] { return Active() == StagioScene::Garden; }));
    // Counted over the whole log of switches: a second accepted press would list the garden twice.
    EXPECT_EQ(std::count(switches.begin(), switches.end(), StagioScene::Garden), 1);
}

TEST_F(RoomSceneTest, TheTitleResetsTheRoomsCamera) {
    // beforeCameraMove is static and outlives the room's scene, so the title has to clear its
    // Changed flag.
    RoomScene::beforeCameraMove.Set({1.0f, 2.0f}, 2);
    TitleScene::ResetCaches();
    EXPECT_FALSE(RoomScene::beforeCameraMove.Changed);
}

}  // namespace
}  // namespace LocalApplication::roomtest
